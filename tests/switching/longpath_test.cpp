#include <doctest/doctest.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A folder deeper than the 4096 bytes the kernel will spell out for a path. It is reached
// and filled through folder descriptors, since no path names it.
class DeepFolder
{
public:
    explicit DeepFolder(std::size_t depth)
        : root_(makeRoot())
        , folder_(::open(root_.c_str(), O_DIRECTORY))
    {
        const std::string segment(200, 'd');
        for (std::size_t length = root_.native().size(); length <= depth;
             length += segment.size() + 1) {
            REQUIRE(::mkdirat(folder_, segment.c_str(), 0700) == 0);
            const int next = ::openat(folder_, segment.c_str(), O_DIRECTORY);
            ::close(folder_);
            folder_ = next;
        }
    }

    ~DeepFolder()
    {
        ::close(folder_);
        // rm walks the tree by descriptors, which std::filesystem::remove_all cannot here.
        const std::string command = "rm -rf '" + root_.string() + "'";
        if (std::system(command.c_str()) != 0)
            MESSAGE("could not remove ", root_.string());
    }

    DeepFolder(const DeepFolder &) = delete;
    DeepFolder &operator=(const DeepFolder &) = delete;
    DeepFolder(DeepFolder &&) = delete;
    DeepFolder &operator=(DeepFolder &&) = delete;

    void makeFolder(const char *name) const { REQUIRE(::mkdirat(folder_, name, 0700) == 0); }

    [[nodiscard]] bool has(const char *name) const
    {
        struct stat entry = {};
        return ::fstatat(folder_, name, &entry, AT_SYMLINK_NOFOLLOW) == 0;
    }

    void copyIn(const std::filesystem::path &from, const char *name) const
    {
        const int in = ::open(from.c_str(), O_RDONLY);
        const int out = ::openat(folder_, name, O_WRONLY | O_CREAT | O_TRUNC, 0700);
        REQUIRE(in >= 0);
        REQUIRE(out >= 0);
        std::array<char, 65536> buffer{};
        for (ssize_t got = 0; (got = ::read(in, buffer.data(), buffer.size())) > 0;)
            REQUIRE(::write(out, buffer.data(), static_cast<std::size_t>(got)) == got);
        ::close(in);
        ::close(out);
    }

    // Runs a program of the folder from inside it; gives its output and exit status.
    [[nodiscard]] std::pair<std::string, int> run(const char *name) const
    {
        std::array<int, 2> pipes{};
        REQUIRE(::pipe(pipes.data()) == 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(pipes[1], STDOUT_FILENO);
            if (::fchdir(folder_) == 0)
                ::execl((std::string("./") + name).c_str(), name, nullptr);
            ::_exit(127);
        }
        ::close(pipes[1]);
        std::string output;
        std::array<char, 4096> buffer{};
        for (ssize_t got = 0; (got = ::read(pipes[0], buffer.data(), buffer.size())) > 0;)
            output.append(buffer.data(), static_cast<std::size_t>(got));
        ::close(pipes[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

private:
    static std::filesystem::path makeRoot()
    {
        std::filesystem::path root = std::filesystem::temp_directory_path() /
                                     ("plimo-long-" + std::to_string(std::random_device()()));
        std::filesystem::create_directory(root);
        return root;
    }

    std::filesystem::path root_;
    int folder_ = -1;
};

} // namespace

TEST_CASE("a program whose folder is too deep to be named renames nothing and says why")
{
    const DeepFolder game(4100);
    game.makeFolder("sound");
    game.makeFolder("sound1");
    game.copyIn(APPFOLDER_PROBE, "ZaredariroZada0.1");

    // The program starts in its own folder, so falling back to the working folder would
    // rename the sets right here.
    const auto outcome = game.run("ZaredariroZada0.1");
    const std::string &report = outcome.first;
    const int status = outcome.second;

    INFO(report);
    CHECK(status == 1);
    // Starting it again would fail the same way: the report says what helps.
    CHECK(report.find("Nothing was renamed: the path of the folder this program is in is longer "
                      "than the 4095\u00a0characters the system can handle. Move the game to a "
                      "folder with a shorter path") == 0);
    CHECK(report.find("The folder that holds this program could not be found") !=
          std::string::npos);
    CHECK(game.has("sound"));
    CHECK(game.has("sound1"));
    CHECK_FALSE(game.has("sound2"));
}
