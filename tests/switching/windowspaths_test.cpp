// The paths the Windows program hands the system: every form a game folder can be named by,
// made verbatim by the program's own grammar.

#ifdef _WIN32

#include "gamefolder.h"
#include "switches.h"
#include "windowsstrings.h"

#include <doctest/doctest.h>

#include <string>

TEST_CASE("every form of path is made verbatim, or left as the system must take it")
{
    struct Row
    {
        const wchar_t *given;
        const wchar_t *verbatim;
    };
    const std::initializer_list<Row> rows = {
        {LR"(C:\Games\Plimo)", LR"(\\?\C:\Games\Plimo)"},
        {LR"(c:/Games/Plimo/./old/../sound)", LR"(\\?\c:\Games\Plimo\sound)"},
        {LR"(C:\)", LR"(\\?\C:\)"},
        {LR"(C:\..\Games)", LR"(\\?\C:\Games)"},
        {LR"(\\nas\games\Plimo\sound)", LR"(\\?\UNC\nas\games\Plimo\sound)"},
        {LR"(//nas/games/Plimo/sound)", LR"(\\?\UNC\nas\games\Plimo\sound)"},
        {LR"(\\nas\games\..\..\Plimo)", LR"(\\?\UNC\nas\games\Plimo)"},
        {LR"(\\nas\games)", LR"(\\?\UNC\nas\games)"},
        {LR"(\\?\C:\Games\Plimo\sound)", LR"(\\?\C:\Games\Plimo\sound)"},
        {LR"(\\?\UNC\nas\games\sound)", LR"(\\?\UNC\nas\games\sound)"},
        {LR"(\\.\C:\Games\sound)", LR"(\\.\C:\Games\sound)"},
        {LR"(\??\C:\Games\sound)", LR"(\??\C:\Games\sound)"},
        {LR"(Games\sound)", LR"(Games\sound)"},
        {LR"(\Games\sound)", LR"(\Games\sound)"},
        {LR"(C:Games\sound)", LR"(C:Games\sound)"},
    };
    for (const Row &row : rows) {
        CAPTURE(switching::utf8FromWide(row.given));
        CHECK(switching::verbatimPath(std::filesystem::path(row.given)) == row.verbatim);
    }
}

TEST_CASE("a game folder named verbatim switches")
{
    GameFolder game;
    game.lay(GameFolder::normal);
    const std::filesystem::path verbatim(switching::verbatimPath(game.path()));
    REQUIRE(verbatim.native().starts_with(LR"(\\?\)"));

    CHECK(switching::succeeded(switching::disableAllSounds(verbatim)));
    CHECK(game.state() == GameFolder::silent);
    CHECK(switching::succeeded(switching::enableOnlyPlimoSound(verbatim)));
    CHECK(switching::succeeded(switching::restoreAll(verbatim)));
    CHECK(game.state() == GameFolder::normal);
}

#endif
