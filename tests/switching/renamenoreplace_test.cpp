/*
 * Checks that moving "sound" to "sound2" leaves anything already at the new name alone and reports
 * the right error. The POSIX cases go through renameNoReplaceWith, which takes its system calls as
 * arguments, so refuse can make the atomic rename fail and force the fallback on a filesystem that
 * would have accepted it. They compare the returned error and then the whole state() of the game
 * folder, which also shows an entry lost or overwritten behind a correct error. The Windows case
 * calls renameNoReplace itself on a path longer than MAX_PATH.
 */
#include "gamefolder.h"
#include "renamenoreplace.h"

#include <doctest/doctest.h>

#include <cerrno>
#include <functional>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#endif

#ifndef _WIN32

using switching::detail::renameNoReplaceWith;

namespace {

// The error is a template argument, so each instance is an ordinary function with the two path
// arguments of a rename or link call and fails without touching the disk.
template <int Error> int refuse(const char *, const char *)
{
    // The reason travels in errno, as with a real system call; the return value says just that the
    // call failed.
    errno = Error;
    return -1;
}

struct Row
{
    const char *name;
    std::string_view before;
    std::string_view after;
    // Empty means the rename must succeed. A value is a portable condition, so it matches
    // whichever system error code maps to it.
    std::optional<std::errc> expected;
};

} // namespace

// Filesystems without an atomic no-replace rename answer with one of these errors; the
// fallback must then keep the same promise: nothing at the new name is replaced.
TEST_CASE("the fallback for filesystems that refuse the atomic rename")
{
    const std::initializer_list<std::pair<const char *, switching::detail::PathCall>> refusals = {
        {"EINVAL", refuse<EINVAL>}, {"ENOSYS", refuse<ENOSYS>}, {"ENOTSUP", refuse<ENOTSUP>}};
    using enum std::errc;
    // In the first row the set moves, "sound=full" becoming "sound2=full". In the others before
    // and after are equal, because a refused rename must move nothing.
    const std::initializer_list<Row> rows = {
        {"free name", "sound=full", "sound2=full", {}},
        {"empty folder", "sound=full sound2=empty", "sound=full sound2=empty", file_exists},
        {"file", "sound=full sound2=file", "sound=full sound2=file", file_exists},
        {"broken link", "sound=full sound2=link", "sound=full sound2=link", file_exists},
        {"missing old name", "sound1=plimo", "sound1=plimo", no_such_file_or_directory},
    };

    for (const auto &refusal : refusals) {
        for (const Row &row : rows) {
            INFO(std::string(refusal.first), ", ", std::string(row.name));
            // A new folder for each pairing of refusal and row: a rename that succeeded would
            // otherwise leave its "sound2" in the way of the next.
            GameFolder game;
            game.lay(row.before);
            const std::error_code error = renameNoReplaceWith(
                {refusal.second}, game.path() / "sound", game.path() / "sound2");
            if (row.expected)
                CHECK(error == *row.expected);
            else
                CHECK_FALSE(error);
            CHECK(game.state() == row.after);
        }
    }
}

// Another program puts something at the new name after the fallback has looked and before it
// renames.
TEST_CASE("the fallback replaces nothing that appears at the new name after its look")
{
    struct RaceRow
    {
        const char *name;
        std::string_view before;
        const char *planted; // what appears at "sound2" after the look, if anything
        // With refuse<EPERM> here the file must still arrive at "sound2", so a filesystem without
        // hard links does not stop the rename.
        switching::detail::PathCall hardLink;
        std::string_view after;
        bool renamed;
    };
    using enum std::errc;
    const std::initializer_list<RaceRow> rows = {
        {"a file, a file appears", "sound=file", "file", nullptr, "sound=file sound2=file", false},
        {"a link, a file appears", "sound=link", "file", nullptr, "sound=link sound2=file", false},
        {"a folder, a file appears", "sound=full", "file", nullptr, "sound=full sound2=file",
         false},
        {"a folder, a link appears", "sound=full", "link", nullptr, "sound=full sound2=link",
         false},
        {"a file, nothing appears", "sound=file", nullptr, nullptr, "sound2=file", true},
        {"a link, nothing appears", "sound=link", nullptr, nullptr, "sound2=link", true},
        {"a file where hard links are refused", "sound=file", nullptr, refuse<EPERM>, "sound2=file",
         true},
    };
    for (const RaceRow &row : rows) {
        INFO(std::string(row.name));
        GameFolder game;
        game.lay(row.before);
        // Runs between the fallback's look and its rename. It captures the row and the folder by
        // reference, which holds because the call ends within the same iteration.
        const std::function<void()> plant = [&] {
            if (row.planted != nullptr)
                game.add("sound2", row.planted);
        };

        const std::error_code error = renameNoReplaceWith(
            {refuse<ENOSYS>, row.hardLink, plant}, game.path() / "sound", game.path() / "sound2");

        // The negation binds first, so this compares success with the expected success; which
        // error was given is left open.
        CHECK(!error == row.renamed);
        CHECK(game.state() == row.after);
    }
}

TEST_CASE("other errors of the atomic rename are passed on without a second try")
{
    GameFolder game;
    game.lay("sound=full");

    // EACCES is not one of the refusals that lead to the fallback. "sound2" is free here, so a
    // second try would succeed and show up as "sound2=full".
    const std::error_code error =
        renameNoReplaceWith({refuse<EACCES>}, game.path() / "sound", game.path() / "sound2");

    CHECK(error == std::errc::permission_denied);
    CHECK(game.state() == "sound=full");
}

#endif

#ifdef _WIN32

// Past MAX_PATH a game folder is still found and its sets still renamed.
TEST_CASE("a game folder deeper than MAX_PATH")
{
    GameFolder game;
    std::filesystem::path deep = game.path();
    const std::wstring segment(60, L'd');
    // Six levels of 60 characters and a separator add 366 characters, which passes the 260 of
    // MAX_PATH however short the temporary folder's own path is.
    for (int level = 0; level < 6; ++level) {
        deep /= segment;
        // Windows takes a path with this prefix literally, so dots must be resolved and slashes
        // turned into backslashes beforehand.
        const std::wstring verbatim =
            LR"(\\?\)" + deep.lexically_normal().make_preferred().wstring();
        REQUIRE(CreateDirectoryW(verbatim.c_str(), nullptr));
    }
    REQUIRE(deep.native().size() > MAX_PATH);
    const std::wstring sound = LR"(\\?\)" + (deep / "sound").make_preferred().wstring();
    REQUIRE(CreateDirectoryW(sound.c_str(), nullptr));

    CHECK_FALSE(switching::renameNoReplace(deep / "sound", deep / "sound2"));
    CHECK(GetFileAttributesW((LR"(\\?\)" + (deep / "sound2").make_preferred().wstring()).c_str()) !=
          INVALID_FILE_ATTRIBUTES);
    // The first call has used up the old name, so the same call again must report it missing, at
    // this length too.
    CHECK(switching::renameNoReplace(deep / "sound", deep / "sound2") ==
          std::errc::no_such_file_or_directory);
}

#endif
