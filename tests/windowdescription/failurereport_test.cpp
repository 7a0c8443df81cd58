#include "failurereport.h"
#include "gamefolder.h"

#include <doctest/doctest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef _WIN32
#include "windowserrorcategory.h"
#include <windows.h>
#endif

using namespace switching;
using description::failureReport;
using description::FailureReport;

namespace {

constexpr RenameStep soundToSound2{FolderName::Sound, FolderName::Sound2};
constexpr RenameStep sound1ToSound{FolderName::Sound1, FolderName::Sound};
constexpr RenameStep soundToSound1{FolderName::Sound, FolderName::Sound1};
constexpr RenameStep sound2ToSound{FolderName::Sound2, FolderName::Sound};

using enum EntryKind;
const SoundArrangement normal{Folder, Folder, Absent};
const SoundArrangement silent{Absent, Folder, Folder};
const SoundArrangement itemOnly{Folder, Absent, Folder};

StepFailure failed(RenameStep step, std::errc error)
{
    return {step, std::make_error_code(error)};
}

// Both names of the step, the system's words and the number.
std::string technical(const StepFailure &failure)
{
    return "Renaming \"" + std::string(folderLiteral(failure.step.from)) + "\" to \"" +
           std::string(folderLiteral(failure.step.to)) + "\" failed: " + failure.error.message() +
           " (error " + std::to_string(failure.error.value()) + ").";
}

// A system whose descriptions hold the inserts of a format string, as Windows' texts do.
class InsertsCategory : public std::error_category
{
public:
    [[nodiscard]] const char *name() const noexcept override { return "inserts"; }
    [[nodiscard]] std::string message(int) const override { return "The file %1 is used by %2"; }
};

} // namespace

TEST_CASE("the report says where the sounds are and what to do next")
{
    using enum std::errc;
    struct Row
    {
        const char *name;
        SoundArrangement found;
        Switch clicked;
        StepFailure failure;
        std::vector<std::string> phrases;
    };
    const std::vector<Row> rows = {
        {"restore all when silent",
         silent,
         Switch::RestoreAll,
         failed(soundToSound1, no_such_file_or_directory),
         {"Nothing was changed. All sounds are off", R"(parked in "sound2")",
          R"(Click "Enable only plimo sound" first, then "Restore all".)"}},
        {"disable all twice",
         silent,
         Switch::DisableAllSounds,
         failed(soundToSound2, no_such_file_or_directory),
         {"All sounds are off: ", "All sounds are off already"}},
        {"plimo only when normal",
         normal,
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, file_exists),
         {"Every sound is on: ", R"(Click "Disable all sounds" first, then "Enable only)"}},
        {"restore all when normal",
         normal,
         Switch::RestoreAll,
         failed(soundToSound1, file_exists),
         {"Every sound is on: ", "nothing to restore"}},
        {"disable all when plimo only",
         itemOnly,
         Switch::DisableAllSounds,
         failed(soundToSound2, file_exists),
         {"Only plimos are heard: ", R"(click "Restore all" to hear every sound again)"}},
        {"no plimo set",
         {Folder, Absent, Absent},
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, no_such_file_or_directory),
         {R"(holds "sound" (a folder), and no "sound1" or "sound2".)",
          R"("sound1" is missing, and this program never makes it)"}},
        {"only sound2 left",
         {Absent, Absent, Folder},
         Switch::RestoreAll,
         failed(soundToSound1, no_such_file_or_directory),
         {R"(holds "sound2" (a folder), and no "sound" or "sound1".)",
          R"(Rename "sound2" back to "sound" to hear every sound again)"}},
        {"a file in the way",
         {Folder, Absent, File},
         Switch::DisableAllSounds,
         failed(soundToSound2, file_exists),
         {R"(holds "sound" (a folder) and "sound2" (a file), and no "sound1".)",
          R"(The "sound2" there is a file, not a sound set, and it is in the way: move it or)"}},
        {"a link in the way",
         {Link, Folder, Absent},
         Switch::DisableAllSounds,
         failed(soundToSound2, no_such_file_or_directory),
         {R"(The "sound" there is a link)"}},
        {"busy",
         normal,
         Switch::DisableAllSounds,
         failed(soundToSound2, device_or_resource_busy),
         {"Every sound is on: ", "perhaps the game, is using files in the game folder: close "}},
        {"text file busy",
         itemOnly,
         Switch::RestoreAll,
         failed(soundToSound1, text_file_busy),
         {"is using files in the game folder"}},
        {"no right",
         normal,
         Switch::DisableAllSounds,
         failed(soundToSound2, permission_denied),
         {"The game folder cannot be changed: you may not have the right"}},
        {"not permitted",
         normal,
         Switch::DisableAllSounds,
         failed(soundToSound2, operation_not_permitted),
         {"The game folder cannot be changed"}},
        {"read-only drive",
         silent,
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, read_only_file_system),
         {"All sounds are off: ", "or it is on a read-only drive."}},
#ifdef _WIN32
        {"Windows: sharing violation",
         normal,
         Switch::DisableAllSounds,
         StepFailure{soundToSound2, {ERROR_SHARING_VIOLATION, WindowsErrorCategory::instance()}},
         {"is using files in the game folder: close it"}},
        {"Windows: access denied",
         normal,
         Switch::DisableAllSounds,
         StepFailure{soundToSound2, {ERROR_ACCESS_DENIED, WindowsErrorCategory::instance()}},
         {"is using files in the game folder, or you may not change that folder"}},
#endif
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        const FailureReport report =
            failureReport(row.clicked, outcome::NothingChanged{row.failure}, row.found, "game");
        for (const std::string &phrase : row.phrases) {
            INFO(phrase);
            CHECK(report.summary.find(phrase) != std::string::npos);
        }
        INFO(report.summary);
        CHECK(report.summary.starts_with("Nothing was changed. "));
        CHECK(report.details == technical(row.failure));
        CHECK(report.gameFolder == "game");
    }
}

TEST_CASE("the report of a switch that stopped halfway names both failures")
{
    const StepFailure taken = failed(sound2ToSound, std::errc::file_exists);
    const StepFailure putBack = failed(sound1ToSound, std::errc::file_exists);

    const FailureReport report =
        failureReport(Switch::RestoreAll, outcome::PutBackFailed{taken, putBack},
                      SoundArrangement{File, Folder, Folder});

    CHECK(report.summary.starts_with("The switch stopped halfway"));
    CHECK(report.summary.find(R"(holds "sound" (a file), "sound1" (a folder) and "sound2" (a)") !=
          std::string::npos);
    CHECK(report.summary.find(R"(The "sound" there is a file)") != std::string::npos);
    CHECK(report.details == technical(taken) + " " + technical(putBack));
}

TEST_CASE("a folder that cannot be found, and a system text with format inserts")
{
    static const InsertsCategory inserts;
    const FailureReport report = failureReport(
        Switch::DisableAllSounds, outcome::AppFolderNotFound{{7, inserts}}, std::nullopt);

    CHECK(report.summary.starts_with("Nothing was renamed: the program cannot tell which folder"));
    CHECK(report.details ==
          "The folder that holds this program could not be found: The file %1 is used by %2 "
          "(error 7).");
    CHECK(report.gameFolder.empty());
    CHECK(failureReport(Switch::RestoreAll, outcome::Done{}, normal) == FailureReport{});
}

// A second copy of the program changes the folders between the two steps of "Restore all":
// the report describes what is on the disk, not what the first copy expected.
TEST_CASE("the report is checked against the disk")
{
    GameFolder game;
    game.lay(GameFolder::itemOnly);
    int queries = 0;
    const AppFolderQuery racing = [&](std::error_code &error) {
        // The third query is the second step's first.
        if (++queries == 3)
            REQUIRE(succeeded(enableOnlyPlimoSound(game.query())));
        return game.query()(error);
    };

    const SwitchOutcome outcome = restoreAll(racing);
    const FailureReport report = failureReport(Switch::RestoreAll, outcome, racing);

    REQUIRE(std::holds_alternative<outcome::PutBackFailed>(outcome));
    CHECK(game.state() == GameFolder::itemOnly);
    INFO(report.summary);
    CHECK(report.summary.find("Only plimos are heard: ") != std::string::npos);
    // Clicked again now, "Restore all" works.
    CHECK(report.summary.find("Try again") != std::string::npos);
    CHECK(report.gameFolder == game.path());
}

#ifndef _WIN32

// The C library describes its errors in the locale's encoding; a French Latin-1 locale, made
// for this test, gives "accordée" in Latin-1, which the report must show in UTF-8.
TEST_CASE("the system's words in a locale that is not UTF-8")
{
    GameFolder locales(u8"locales");
    const std::string made = "localedef -i fr_FR -f ISO-8859-1 '" +
                             (locales.path() / "fr_FR.ISO-8859-1").string() + "' 2>&1";
    REQUIRE(std::system(made.c_str()) == 0);
    REQUIRE(::setenv("LOCPATH", locales.path().c_str(), 1) == 0);
    REQUIRE(::unsetenv("LANGUAGE") == 0);
    REQUIRE(std::setlocale(LC_ALL, "fr_FR.ISO-8859-1") != nullptr);

    const FailureReport report = failureReport(
        Switch::DisableAllSounds,
        outcome::NothingChanged{failed(soundToSound2, std::errc::permission_denied)}, normal);

    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
    CHECK(report.details == "Renaming \"sound\" to \"sound2\" failed: Permission non accordée "
                            "(error 13).");
}

#endif
