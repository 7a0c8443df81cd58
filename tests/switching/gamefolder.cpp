/*
 * Builds a throwaway game folder from a line of name=kind words and reads a folder back as such a
 * line, so that a test can compare the two as plain text. A set is a folder holding nothing but a
 * marker file, whose text is the kind; it therefore stays recognisable after its folder is
 * renamed.
 */
#include "gamefolder.h"

#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view markerName = "set.txt";

std::string readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path &path, std::string_view text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string describe(const fs::directory_entry &entry)
{
    // Links must be tested first, because is_directory() follows them and would report a linked
    // folder as a real one. exists() follows them too, so false here means the target is gone.
    if (entry.is_symlink()) {
        if (!fs::exists(entry.path()))
            return "link";
        return fs::is_directory(entry.path()) ? "folderlink" : "filelink";
    }
    if (!entry.is_directory())
        return "file";
    std::set<std::string> names;
    for (const auto &child : fs::directory_iterator(entry.path()))
        names.insert(child.path().filename().string());
    if (names.empty())
        return "empty";
    // One more entry beside the marker makes the folder "mixed", whatever the marker says.
    if (names == std::set<std::string>{std::string(markerName)})
        return readFile(entry.path() / markerName);
    return "mixed";
}

} // namespace

GameFolder::GameFolder(std::u8string_view leafName)
{
    std::random_device random;
    // The random number keeps folders with the same leaf name apart when several exist at once.
    root_ = fs::temp_directory_path() / ("plimo-test-" + std::to_string(random()));
    path_ = root_ / fs::path(leafName);
    fs::create_directories(path_);
}

GameFolder::~GameFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void GameFolder::lay(std::string_view arrangement) const
{
    std::istringstream words{std::string(arrangement)};
    for (std::string word; words >> word;) {
        // "sound1=plimo" splits into "sound1" and "plimo". Words before a faulty one are already
        // on disk when this throws.
        const auto equals = word.find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument("entry without a kind: " + word);
        add(std::string_view(word).substr(0, equals), std::string_view(word).substr(equals + 1));
    }
}

void GameFolder::add(std::string_view name, std::string_view kind) const
{
    const fs::path entry = path_ / name;
    if (kind == "full" || kind == "plimo") {
        fs::create_directory(entry);
        writeFile(entry / markerName, kind);
    } else if (kind == "empty") {
        fs::create_directory(entry);
    } else if (kind == "file") {
        writeFile(entry, "not a folder");
    } else if (kind == "link") {
        fs::create_directory_symlink(path_ / "nowhere", entry);
    } else if (kind == "folderlink") {
        // The target lies beside path_, so it stays out of the folder's state yet is removed with
        // root_.
        const fs::path elsewhere = root_ / "elsewhere" / name;
        fs::create_directories(elsewhere);
        writeFile(elsewhere / markerName, "kept elsewhere");
        fs::create_directory_symlink(elsewhere, entry);
    } else if (kind == "filelink") {
        const fs::path elsewhere = root_ / "elsewhere" / name;
        fs::create_directories(elsewhere.parent_path());
        writeFile(elsewhere, "a file kept elsewhere");
        fs::create_symlink(elsewhere, entry);
    } else {
        throw std::invalid_argument("unknown kind: " + std::string(kind));
    }
}

std::string GameFolder::stateOf(const fs::path &folder)
{
    // Directory order is unspecified, so the map sorts by name: "sound1=plimo sound=full" reads
    // back as "sound=full sound1=plimo". Expected texts must use that order.
    std::map<std::string, std::string> entries;
    for (const auto &entry : fs::directory_iterator(folder))
        entries[entry.path().filename().string()] = describe(entry);
    std::string text;
    for (const auto &[name, kind] : entries)
        text.append(text.empty() ? "" : " ").append(name).append("=").append(kind);
    return text;
}
