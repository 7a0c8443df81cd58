// Every arrangement of the three names, with every kind of entry under each, and every button:
// the reports are checked by what must hold of all of them, not by their wording, and their
// advice is followed as a player would follow it.

#include "advice.h"
#include "catalogs.h"
#include "catalogtemplate.h"
#include "failurereport.h"
#include "gamefolder.h"
#include "language.h"
#include "mainwindow.h"
#include "statewords.h"
#include "translation.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

using namespace switching;
using description::FailureReport;
namespace step = advice::step;
namespace then = advice::then;

namespace {

namespace fs = std::filesystem;

// Capitals: the set under the name spelled "Sound", "Sound1" or "Sound2". Twins: the set under
// the name itself and an empty folder under the name spelled with a capital; CapitalTwins the
// other way round. FileLink: a link to a file.
enum class Kind {
    Missing,
    Set,
    OtherSet,
    Empty,
    File,
    FolderLink,
    Link,
    EmptyLink,
    FileLink,
    Capitals,
    Twins,
    CapitalTwins,
};

#ifdef _WIN32
// Making symbolic links takes a right that players do not have, and names differ only in case
// for the file system alone.
constexpr std::array kinds{Kind::Missing, Kind::Set, Kind::OtherSet, Kind::Empty, Kind::File};
#else
constexpr std::array kinds{Kind::Missing,  Kind::Set,        Kind::OtherSet,    Kind::Empty,
                           Kind::File,     Kind::FolderLink, Kind::Link,        Kind::EmptyLink,
                           Kind::FileLink,
#ifdef __linux__
                           Kind::Capitals, Kind::Twins,      Kind::CapitalTwins
#endif
};
#endif

constexpr std::array names{FolderName::Sound, FolderName::Sound1, FolderName::Sound2};
constexpr std::array buttons{Switch::DisableAllSounds, Switch::EnableOnlyPlimoSound,
                             Switch::RestoreAll};

using Arrangement = std::array<Kind, 3>;

Kind kindAt(const Arrangement &arrangement, FolderName name)
{
    return arrangement.at(static_cast<std::size_t>(name));
}

std::string literal(FolderName name)
{
    return std::string(folderLiteral(name));
}

std::string capitalised(FolderName name)
{
    std::string spelled = literal(name);
    spelled.front() = 'S';
    return spelled;
}

// The set that belongs under a name on the switches' own cycle, and the other one.
std::string setFor(FolderName name, bool other)
{
    const bool full = name != FolderName::Sound1;
    return full != other ? "full" : "plimo";
}

void lay(const GameFolder &game, const Arrangement &arrangement)
{
    for (const FolderName name : names) {
        const std::string entry = literal(name);
        switch (kindAt(arrangement, name)) {
        case Kind::Missing:
            break;
        case Kind::Set:
        case Kind::OtherSet:
            game.add(entry, setFor(name, kindAt(arrangement, name) == Kind::OtherSet));
            break;
        case Kind::Empty:
            game.add(entry, "empty");
            break;
        case Kind::File:
            game.add(entry, "file");
            break;
        case Kind::FolderLink:
            game.add(entry, "folderlink");
            break;
        case Kind::Link:
            game.add(entry, "link");
            break;
        case Kind::EmptyLink: {
            const fs::path elsewhere = game.path().parent_path() / ("empty " + entry);
            fs::create_directories(elsewhere);
            fs::create_directory_symlink(elsewhere, game.path() / entry);
            break;
        }
        case Kind::FileLink: {
            const fs::path elsewhere = game.path().parent_path() / ("file " + entry);
            std::ofstream(elsewhere) << "not a folder";
            fs::create_symlink(elsewhere, game.path() / entry);
            break;
        }
        case Kind::Capitals:
            game.add(capitalised(name), setFor(name, false));
            break;
        case Kind::Twins:
            game.add(entry, setFor(name, false));
            game.add(capitalised(name), "empty");
            break;
        case Kind::CapitalTwins:
            game.add(capitalised(name), setFor(name, false));
            game.add(entry, "empty");
            break;
        }
    }
}

bool isFolderKind(Kind kind)
{
    return kind != Kind::Missing && kind != Kind::File && kind != Kind::Link &&
           kind != Kind::FileLink;
}

bool isTwins(Kind kind)
{
    return kind == Kind::Twins || kind == Kind::CapitalTwins;
}

// What the game could play: a folder, or a link to one, with something in it.
bool holdsSet(Kind kind)
{
    return kind == Kind::Set || kind == Kind::OtherSet || kind == Kind::FolderLink ||
           kind == Kind::Capitals;
}

// What can leave the game folder without a loss: no folder, or an empty one.
bool isStray(Kind kind)
{
    return kind == Kind::Empty || kind == Kind::EmptyLink || kind == Kind::File ||
           kind == Kind::Link || kind == Kind::FileLink;
}

// How the state sentence must call each kind.
std::string spoken(Kind kind)
{
    switch (kind) {
    case Kind::Set:
    case Kind::OtherSet:
    case Kind::Capitals:
        return "a folder";
    case Kind::Empty:
        return "an empty folder";
    case Kind::FolderLink:
        return "a link to a folder";
    case Kind::EmptyLink:
        return "a link to an empty folder";
    case Kind::File:
        return "a file";
    case Kind::Link:
        return "a link to nothing";
    case Kind::FileLink:
        return "a link to a file";
    case Kind::Twins:
    case Kind::CapitalTwins:
        return "more than one entry";
    case Kind::Missing:
        break;
    }
    return {};
}

// A name as the report must spell it: as the disk does.
std::string quoted(FolderName name, Kind kind)
{
    return '"' + (kind == Kind::Capitals ? capitalised(name) : literal(name)) + '"';
}

// Each of two entries for one name is said with what it is.
std::string spoken(FolderName name, Kind kind)
{
    if (!isTwins(kind))
        return spoken(kind);
    const std::string capital = kind == Kind::Twins ? "an empty folder" : "a folder";
    const std::string own = kind == Kind::Twins ? "a folder" : "an empty folder";
    return spoken(kind) + " (\"" + capitalised(name) + "\" is " + capital + " and \"" +
           literal(name) + "\" is " + own + ")";
}

std::string describe(const Arrangement &arrangement, Switch clicked)
{
    static constexpr std::array kindNames{"missing",  "set",        "other set", "empty",
                                          "file",     "folderlink", "link",      "emptylink",
                                          "filelink", "capitals",   "twins",     "capital twins"};
    static constexpr std::array buttonNames{"disable all", "plimo only", "restore all"};
    std::string text;
    for (const FolderName name : names)
        text += literal(name) + "=" +
                kindNames.at(static_cast<std::size_t>(kindAt(arrangement, name))) + " ";
    return text + "/ " + buttonNames.at(static_cast<std::size_t>(clicked));
}

// The arrangement of the cycle that names with sets in them make, by the test's own reading:
// where the two names of one of the three hold sets and the third holds nothing.
std::optional<SoundArrangement::Known> cycleArrangement(const std::array<bool, 3> &set,
                                                        const std::array<bool, 3> &missing)
{
    if (set[0] && set[1] && missing[2])
        return SoundArrangement::Known::Normal;
    if (missing[0] && set[1] && set[2])
        return SoundArrangement::Known::Silent;
    if (set[0] && missing[1] && set[2])
        return SoundArrangement::Known::PlimoOnly;
    return std::nullopt;
}

std::optional<SoundArrangement::Known> cycleArrangement(const Arrangement &arrangement)
{
    std::array<bool, 3> set{};
    std::array<bool, 3> missing{};
    for (std::size_t i = 0; i < arrangement.size(); ++i) {
        set.at(i) = holdsSet(arrangement.at(i));
        missing.at(i) = arrangement.at(i) == Kind::Missing;
    }
    return cycleArrangement(set, missing);
}

// Lower case, as the game compares names.
std::string folded(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// The same, read off the disk: under each name, in whatever case, one entry at most, which
// holds a set where it is a folder, or a link to one, with something in it.
std::optional<SoundArrangement::Known> cycleArrangement(const GameFolder &game)
{
    std::array<bool, 3> set{};
    std::array<bool, 3> missing{true, true, true};
    for (const fs::directory_entry &entry : fs::directory_iterator(game.path())) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (folded(entry.path().filename().string()) != literal(names.at(i)))
                continue;
            if (!missing.at(i))
                return std::nullopt;
            missing.at(i) = false;
            set.at(i) = entry.is_directory() && !fs::is_empty(entry.path());
        }
    }
    return cycleArrangement(set, missing);
}

// Where the click was meant to lead: silence, for "Disable all sounds", whatever the other
// names hold; the arrangement of the cycle for the two others.
bool whereWanted(const GameFolder &game, Switch clicked)
{
    if (clicked == Switch::DisableAllSounds) {
        for (const fs::directory_entry &entry : fs::directory_iterator(game.path())) {
            if (folded(entry.path().filename().string()) == "sound")
                return false;
        }
        return true;
    }
    return cycleArrangement(game) == (clicked == Switch::EnableOnlyPlimoSound
                                          ? SoundArrangement::Known::PlimoOnly
                                          : SoundArrangement::Known::Normal);
}

struct Counts
{
    int clicks = 0;
    int failing = 0;
    int misleading = 0;
    int wrongState = 0;
    int roleOverEmpty = 0;
    int wrongBlame = 0;
    int changedWhenRefused = 0;
    int loops = 0;
    int folderTakenOut = 0;
    int setRenamedAway = 0;
    int notWhereWanted = 0;
    int saysDelete = 0;
    int renamedWhatIsNoFolder = 0;
    int setLost = 0;
};

std::optional<FailureReport> click(const GameFolder &game, Switch which)
{
    return description::failureReport(which, SwitchRun{game.path(), perform(which, game.path())});
}

// The sentence must name each entry by its kind as it is on disk, or, on the switches' own
// arrangements, the sets by their roles.
bool stateIsTrue(const std::string &summary, const Arrangement &arrangement)
{
    const bool twins = std::any_of(arrangement.begin(), arrangement.end(), isTwins);
    if (const auto known = cycleArrangement(arrangement); known && !twins) {
        switch (*known) {
        case SoundArrangement::Known::Normal:
            return summary.find("Every sound is on: ") != std::string::npos;
        case SoundArrangement::Known::Silent:
            return summary.find("All sounds are off: ") != std::string::npos;
        case SoundArrangement::Known::PlimoOnly:
            return summary.find("Only plimos are heard: ") != std::string::npos;
        case SoundArrangement::Known::Other:
            break;
        }
    }
    if (std::all_of(arrangement.begin(), arrangement.end(),
                    [](Kind kind) { return kind == Kind::Missing; }))
        return summary.find("holds none of") != std::string::npos;
    const std::size_t none = summary.find("there is no ");
    static constexpr std::array ends{",", " and", ";", "."};
    for (const FolderName name : names) {
        const Kind kind = kindAt(arrangement, name);
        const std::string spelled = quoted(name, kind);
        if (kind == Kind::Missing) {
            if (none == std::string::npos || summary.find(spelled, none) == std::string::npos)
                return false;
        } else if (std::none_of(ends.begin(), ends.end(), [&](const char *end) {
                       return summary.find(spelled + " is " + spoken(name, kind) + end) !=
                              std::string::npos;
                   })) {
            return false;
        }
    }
    const Kind sound = kindAt(arrangement, FolderName::Sound);
    if (holdsSet(sound))
        return summary.find("The game plays whatever the folder " +
                            quoted(FolderName::Sound, sound) + " holds") != std::string::npos;
    if (sound == Kind::Empty || sound == Kind::EmptyLink)
        return summary.find("The game finds nothing in the folder \"sound\"") != std::string::npos;
    if (isTwins(sound))
        return summary.find("The game may take any of them") != std::string::npos;
    return summary.find("plays no sound") != std::string::npos;
}

// A sentence of roles names a set under each name of its role; an empty folder holds none.
bool roleOverWhatHoldsNoSet(const std::string &summary, const Arrangement &arrangement)
{
    const auto over = [&](const char *phrase, FolderName first, FolderName second) {
        return summary.find(phrase) != std::string::npos &&
               (!holdsSet(kindAt(arrangement, first)) || !holdsSet(kindAt(arrangement, second)));
    };
    return over("Every sound is on: ", FolderName::Sound, FolderName::Sound1) ||
           over("All sounds are off: ", FolderName::Sound1, FolderName::Sound2) ||
           over("Only plimos are heard: ", FolderName::Sound, FolderName::Sound2);
}

bool blameIsTrue(const FailureReport &report, const SwitchOutcome &outcome,
                 const Arrangement &arrangement, Switch clicked)
{
    const auto kindOf = [&](FolderName name) { return kindAt(arrangement, name); };
    if (const auto *refused = std::get_if<outcome::NotAFolder>(&outcome)) {
        const std::vector<FolderName> renamed = namesRenamedBy(clicked);
        return report.advice.blamed == refused->name &&
               std::find(renamed.begin(), renamed.end(), refused->name) != renamed.end() &&
               kindOf(refused->name) != Kind::Missing && !isFolderKind(kindOf(refused->name));
    }
    if (const auto *twice = std::get_if<outcome::SameNameTwice>(&outcome))
        return report.advice.blamed == twice->name && isTwins(kindOf(twice->name));
    const StepFailure *failure = nullptr;
    if (const auto *unchanged = std::get_if<outcome::NothingChanged>(&outcome))
        failure = &unchanged->failure;
    else if (const auto *putBack = std::get_if<outcome::FirstStepPutBack>(&outcome))
        failure = &putBack->failure;
    const std::optional<FolderName> blamed = report.advice.blamed;
    if (failure == nullptr || !blamed)
        return failure != nullptr;
    // The old name to blame is missing, the new one is taken.
    if (*blamed == failure->step.from)
        return kindOf(failure->step.from) == Kind::Missing;
    if (*blamed == failure->step.to)
        return kindOf(failure->step.to) != Kind::Missing;
    return false;
}

// Where moving out a single stray entry leaves two sets on the cycle's own names, the buttons
// alone lead anywhere on the cycle: renaming a set out of their reach is never needed there.
bool aStrayWouldDo(const Arrangement &arrangement)
{
    for (std::size_t i = 0; i < arrangement.size(); ++i) {
        if (!isStray(arrangement.at(i)))
            continue;
        Arrangement without = arrangement;
        without.at(i) = Kind::Missing;
        if (cycleArrangement(without))
            return true;
    }
    return false;
}

// Where an entry that holds no set stands under a name the click renames or renames to, or
// beside a set under the same name, that entry is what goes: a set renamed out of the buttons'
// reach is never needed then.
bool aStrayInTheWay(const Arrangement &arrangement, Switch clicked)
{
    std::vector<FolderName> touched = namesRenamedBy(clicked);
    touched.push_back(clicked == Switch::DisableAllSounds ? FolderName::Sound2 : FolderName::Sound);
    if (clicked == Switch::RestoreAll)
        touched.push_back(FolderName::Sound1);
    return std::any_of(touched.begin(), touched.end(), [&](FolderName name) {
        return isStray(kindAt(arrangement, name)) || isTwins(kindAt(arrangement, name));
    });
}

bool renamesASetAway(const advice::Advice &advice, const Arrangement &arrangement)
{
    const auto *rename = std::get_if<step::Rename>(&advice.next);
    if (rename == nullptr || rename->to)
        return false;
    const Kind kind = kindAt(arrangement, rename->entry.name);
    return holdsSet(kind) || isTwins(kind);
}

// The sets in the game folder, by what they hold: none may leave it.
std::multiset<std::string> setsIn(const GameFolder &game)
{
    std::multiset<std::string> sets;
    std::istringstream entries(game.state());
    for (std::string entry; entries >> entry;) {
        const std::string kind = entry.substr(entry.find('=') + 1);
        if (kind == "full" || kind == "plimo")
            sets.insert(kind);
    }
    return sets;
}

// Follows reports as a player would: does what the next step says and clicks what it says,
// following every report that comes up on the way, but never one seen before.
class Player
{
public:
    Player(const GameFolder &game, Counts &counts)
        : game_(game)
        , counts_(counts)
    {}

    // False when the advice could not be followed, or led round in a circle.
    bool follow(const FailureReport &report, Switch clicked)
    {
        if (!seen_.insert(report.summary).second || ++steps_ > 8) {
            ++counts_.loops;
            FAIL_CHECK("following the next steps leads back to a report seen before");
            return false;
        }
        // What was asked for is so: nothing is left to follow.
        if (report.advice.alreadyDone)
            return true;
        const SoundArrangement found = SoundArrangement::lookAt(game_.path());
        const auto entryPath = [&](advice::Entry entry) {
            const std::vector<std::string> spellings = found.sameNameEntries(entry.name);
            return game_.path() / (entry.spelling < spellings.size()
                                       ? spellings[entry.spelling]
                                       : found.nameOnDisk(entry.name));
        };
        const bool done = std::visit(
            [&](const auto &next) {
                using Step = std::decay_t<decltype(next)>;
                if constexpr (std::is_same_v<Step, step::Rename>) {
                    const fs::path entry = entryPath(next.entry);
                    const fs::path to =
                        game_.path() /
                        (next.to ? literal(*next.to) : entry.filename().string() + " kept");
                    if (!fs::exists(fs::symlink_status(entry)) ||
                        fs::exists(fs::symlink_status(to))) {
                        FAIL_CHECK("the rename advised cannot be made: " << entry << " to " << to);
                        return false;
                    }
                    fs::rename(entry, to);
                } else if constexpr (std::is_same_v<Step, step::MoveOut>) {
                    const fs::path entry = entryPath(next.entry);
                    if (!movable(entry)) {
                        ++counts_.folderTakenOut;
                        FAIL_CHECK("the next step takes a folder with something in it out of the "
                                   "game folder");
                        return false;
                    }
                    fs::rename(entry, game_.path().parent_path() /
                                          ("moved out " + std::to_string(steps_)));
                } else if constexpr (std::is_same_v<Step, step::PutIn>) {
                    if (fs::exists(fs::symlink_status(game_.path() / literal(next.name)))) {
                        FAIL_CHECK("a folder to put in is there already");
                        return false;
                    }
                    game_.add(literal(next.name), "plimo");
                }
                return true;
            },
            report.advice.next);
        if (!done)
            return false;
        // Only the steps within the game folder, and the clicks, can be followed here.
        if (!std::holds_alternative<step::Rename>(report.advice.next) &&
            !std::holds_alternative<step::MoveOut>(report.advice.next) &&
            !std::holds_alternative<step::PutIn>(report.advice.next) &&
            !std::holds_alternative<step::Click>(report.advice.next))
            return true;
        std::vector<Switch> clicks;
        if (const auto *click = std::get_if<step::Click>(&report.advice.next))
            clicks.push_back(click->button);
        const advice::Then &after = advice::thenOf(report.advice.next);
        if (const auto *first = std::get_if<then::ClickFirst>(&after))
            clicks.push_back(first->button);
        if (std::holds_alternative<then::ClickAgain>(after) ||
            std::holds_alternative<then::ClickFirst>(after))
            clicks.push_back(clicked);
        if (const auto *back = std::get_if<then::RenameBack>(&after)) {
            const fs::path from = game_.path() / found.nameOnDisk(back->from);
            const fs::path to = game_.path() / literal(back->to);
            if (!fs::exists(fs::symlink_status(from)) || fs::exists(fs::symlink_status(to))) {
                FAIL_CHECK("the rename back advised cannot be made");
                return false;
            }
            fs::rename(from, to);
        }
        for (const Switch button : clicks) {
            if (const std::optional<FailureReport> again = click(game_, button)) {
                if (!follow(*again, button))
                    return false;
            }
        }
        return true;
    }

private:
    [[nodiscard]] bool movable(const fs::path &entry) const
    {
        const fs::file_status status = fs::symlink_status(entry);
        if (fs::is_symlink(status))
            return true;
        return !fs::is_directory(status) || fs::is_empty(entry);
    }

    const GameFolder &game_;
    Counts &counts_;
    std::set<std::string> seen_;
    int steps_ = 0;
};

void checkClick(const Arrangement &arrangement, Switch clicked, Counts &counts)
{
    CAPTURE(describe(arrangement, clicked));
    GameFolder game;
    lay(game, arrangement);
    const std::string before = game.state();
    ++counts.clicks;

    const SwitchOutcome outcome = perform(clicked, game.path());
    const std::string after = game.state();
    if (succeeded(outcome)) {
        for (const FolderName name : namesRenamedBy(clicked)) {
            const Kind kind = kindAt(arrangement, name);
            if (kind != Kind::Missing && !isFolderKind(kind)) {
                ++counts.renamedWhatIsNoFolder;
                FAIL_CHECK("a click renamed what is not a folder");
            }
        }
        return;
    }
    ++counts.failing;
    const std::optional<FailureReport> report =
        description::failureReport(clicked, SwitchRun{game.path(), outcome});
    REQUIRE(report);
    CAPTURE(report->summary);

    const Counts was = counts;
    if (after != before) {
        ++counts.changedWhenRefused;
        FAIL_CHECK("a click that failed changed the game folder: " << after);
    }
    if (!stateIsTrue(report->summary, arrangement)) {
        ++counts.wrongState;
        FAIL_CHECK("the state sentence does not say what the disk holds");
    }
    if (roleOverWhatHoldsNoSet(report->summary, arrangement)) {
        ++counts.roleOverEmpty;
        FAIL_CHECK("a sentence of roles is said over a name that holds no set");
    }
    if (!blameIsTrue(*report, outcome, arrangement, clicked)) {
        ++counts.wrongBlame;
        FAIL_CHECK("the name blamed is not one whose state made the step fail");
    }
    if (report->summary.find("delete") != std::string::npos) {
        ++counts.saysDelete;
        FAIL_CHECK("the report says delete");
    }
    if (renamesASetAway(report->advice, arrangement) &&
        (aStrayWouldDo(arrangement) || aStrayInTheWay(arrangement, clicked))) {
        ++counts.setRenamedAway;
        FAIL_CHECK("a set is renamed out of the buttons' reach where moving out a stray entry "
                   "would do");
    }
    const std::multiset<std::string> setsBefore = setsIn(game);
    Player player(game, counts);
    const bool followed = player.follow(*report, clicked);
    const std::multiset<std::string> setsAfter = setsIn(game);
    if (!std::includes(setsAfter.begin(), setsAfter.end(), setsBefore.begin(), setsBefore.end())) {
        ++counts.setLost;
        FAIL_CHECK("following the advice took a set out of the game folder: " << game.state());
    }
    // With two sets under the three names, the cycle's own arrangements can all be reached.
    const auto sets = std::count_if(arrangement.begin(), arrangement.end(),
                                    [](Kind kind) { return holdsSet(kind) || isTwins(kind); });
    if (followed && sets == 2 && !whereWanted(game, clicked)) {
        ++counts.notWhereWanted;
        FAIL_CHECK(
            "following the advice does not lead where the click was meant to: " << game.state());
    }
    const auto total = [](const Counts &c) {
        return c.wrongState + c.roleOverEmpty + c.wrongBlame + c.changedWhenRefused + c.loops +
               c.folderTakenOut + c.setRenamedAway + c.notWhereWanted + c.saysDelete + c.setLost;
    };
    if (total(counts) != total(was))
        ++counts.misleading;
}

} // namespace

TEST_CASE("every arrangement of entries under the three names, with every button")
{
    Counts counts;
    for (const Kind sound : kinds)
        for (const Kind sound1 : kinds)
            for (const Kind sound2 : kinds)
                for (const Switch clicked : buttons)
                    checkClick({sound, sound1, sound2}, clicked, counts);

    MESSAGE(counts.clicks << " clicks, " << counts.failing << " failing, " << counts.misleading
                          << " misleading: wrong state " << counts.wrongState
                          << ", roles over no set " << counts.roleOverEmpty << ", wrong blame "
                          << counts.wrongBlame << ", changed though failed "
                          << counts.changedWhenRefused << ", loops " << counts.loops
                          << ", folders taken out " << counts.folderTakenOut
                          << ", sets renamed away " << counts.setRenamedAway
                          << ", not where wanted " << counts.notWhereWanted << ", says delete "
                          << counts.saysDelete << ", renamed what is no folder "
                          << counts.renamedWhatIsNoFolder << ", sets lost " << counts.setLost);
}

// The same table in every language the program carries, each click made once and its report
// worded in each language: what must hold whatever the words. Every report is worded in that
// language, with no sentence left in English that the catalog translates; no placeholder is
// left unfilled; the game folder is named; a button the player is sent to is quoted by its
// English caption, as the window shows it; and no word for "delete" is used.
namespace {

// The English of every text of the template, in the pieces between its placeholders that no
// translation of the catalog holds too: a report that holds one holds an English sentence,
// one the catalog lacks or one the program did not look up.
std::vector<std::string> englishPieces(const std::vector<std::string> &english,
                                       const description::Catalog &catalog)
{
    static const std::regex placeholder(R"(%[0-9]+\$s)");
    std::vector<std::string> pieces;
    for (const std::string &text : english) {
        for (auto it = std::sregex_token_iterator(text.begin(), text.end(), placeholder, -1);
             it != std::sregex_token_iterator(); ++it) {
            const std::string piece = it->str();
            if (piece.size() < 12)
                continue;
            const bool translatedToo =
                std::any_of(catalog.entries.begin(), catalog.entries.end(),
                            [&](const description::Translation &entry) {
                                return entry.translated.find(piece) != std::string_view::npos;
                            });
            if (!translatedToo)
                pieces.push_back(piece);
        }
    }
    return pieces;
}

// A button by its caption, quoted as the report's language quotes it.
std::string quotedCaption(Switch button)
{
    return description::quoted(button);
}

struct LanguageCounts
{
    int reports = 0;
    int unworded = 0;
    int placeholderLeft = 0;
    int folderUnnamed = 0;
    int buttonNotQuoted = 0;
    int saysDelete = 0;
};

// Lowercase, as the words stand in the middle of a sentence.
constexpr std::array deleteWords{
    "delete", "lösch",  "supprim", "efface", "elimin", "borra",  "suprim", "exclu", "apag", "удали",
    "удалё",  "удален", "удаля",   "стер",   "usun",   "skasow", "删除",   "削除",  "消去"};

void checkReport(const description::Catalog &catalog, const std::vector<std::string> &pieces,
                 const GameFolder &game, Switch clicked, const FailureReport &report,
                 LanguageCounts &counts)
{
    CAPTURE(catalog.language);
    CAPTURE(report.summary);
    CAPTURE(report.details);
    ++counts.reports;
    const std::string all = report.summary + "\n" + report.details;
    if (report.summary.empty() || report.details.empty()) {
        ++counts.unworded;
        FAIL_CHECK("a report says nothing");
    }
    for (const std::string &piece : pieces) {
        if (all.find(piece) != std::string::npos) {
            ++counts.unworded;
            FAIL_CHECK("a sentence is left in English: " << piece);
        }
    }
    static const std::regex placeholder(R"(%[0-9]+\$s)");
    if (std::regex_search(all, placeholder)) {
        ++counts.placeholderLeft;
        FAIL_CHECK("a placeholder is left unfilled");
    }
    const std::u8string folder = game.path().u8string();
    if (report.details.find(std::string(folder.begin(), folder.end())) == std::string::npos) {
        ++counts.folderUnnamed;
        FAIL_CHECK("the report does not name the game folder");
    }
    // The buttons the next step names: the one to click, or after a change to the folder the
    // one that leads on and the one clicked, clicked again.
    const advice::NextStep &next = report.advice.next;
    const advice::Then &after = advice::thenOf(next);
    const bool changes = std::holds_alternative<step::Rename>(next) ||
                         std::holds_alternative<step::MoveOut>(next) ||
                         std::holds_alternative<step::PutIn>(next);
    std::vector<Switch> sentTo;
    if (const auto *click = std::get_if<step::Click>(&next))
        sentTo.push_back(click->button);
    if ((changes && std::holds_alternative<then::ClickAgain>(after)) ||
        std::holds_alternative<step::CloseProgram>(next) ||
        std::holds_alternative<step::StartAsAdministrator>(next))
        sentTo.push_back(clicked);
    if (const auto *first = std::get_if<then::ClickFirst>(&after); changes && first != nullptr)
        sentTo.push_back(first->button);
    for (const Switch button : sentTo) {
        if (report.summary.find(quotedCaption(button)) == std::string::npos) {
            ++counts.buttonNotQuoted;
            FAIL_CHECK("a button the report sends the player to is not quoted in English: "
                       << quotedCaption(button));
        }
    }
    std::string lower = all;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char *word : deleteWords) {
        if (lower.find(word) != std::string::npos) {
            ++counts.saysDelete;
            FAIL_CHECK("the report says " << word);
        }
    }
}

// Back to English whatever the table found.
struct English
{
    English() = default;
    English(const English &) = delete;
    English &operator=(const English &) = delete;
    English(English &&) = delete;
    English &operator=(English &&) = delete;
    ~English() { description::setReportLanguage(description::englishLanguage); }
};

} // namespace

TEST_CASE("every arrangement of entries under the three names, with every button, in every "
          "language")
{
    const English afterwards;
    const std::vector<std::string> english = catalogTemplateTexts();
    std::vector<std::vector<std::string>> pieces;
    for (const description::Catalog &catalog : description::catalogs())
        pieces.push_back(englishPieces(english, catalog));
    REQUIRE(description::catalogs().size() >= 8);
    LanguageCounts counts;
    const GameFolder game;
    for (const Kind sound : kinds)
        for (const Kind sound1 : kinds)
            for (const Kind sound2 : kinds)
                for (const Switch clicked : buttons) {
                    CAPTURE(describe({sound, sound1, sound2}, clicked));
                    // One game folder for the whole table, emptied and laid out anew for each
                    // click: names in capitals left by the last one would change this one.
                    const std::vector<fs::directory_entry> left(fs::directory_iterator(game.path()),
                                                                fs::directory_iterator{});
                    for (const fs::directory_entry &entry : left)
                        fs::remove_all(entry.path());
                    lay(game, {sound, sound1, sound2});
                    const SwitchRun run{game.path(), perform(clicked, game.path())};
                    for (std::size_t i = 0; i < description::catalogs().size(); ++i) {
                        const description::Catalog &catalog = description::catalogs()[i];
                        REQUIRE(description::setReportLanguage(catalog.language));
                        if (const std::optional<FailureReport> report =
                                description::failureReport(clicked, run))
                            checkReport(catalog, pieces[i], game, clicked, *report, counts);
                    }
                }
    MESSAGE(counts.reports << " reports in " << description::catalogs().size()
                           << " languages; unworded " << counts.unworded << ", placeholders left "
                           << counts.placeholderLeft << ", folder unnamed " << counts.folderUnnamed
                           << ", button not quoted in English " << counts.buttonNotQuoted
                           << ", says delete " << counts.saysDelete);
    CHECK(counts.reports > 0);
}
