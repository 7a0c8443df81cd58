#include "appfolder.h"
#include "failurereport.h"
#include "gamefolder.h"
#include "mainwindow.h"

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
const SoundArrangement plimoOnly{Folder, Absent, Folder};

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
         {"Nothing was changed. All sounds are off", R"(kept in "sound2")",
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
         plimoOnly,
         Switch::DisableAllSounds,
         failed(soundToSound2, file_exists),
         {"Nothing was changed. Only plimos are heard: ",
          R"(Click "Restore all" first, then "Disable all sounds".)"}},
        {"no plimo set",
         {Folder, Absent, Absent},
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, no_such_file_or_directory),
         {R"(In the game folder, "sound" is a folder; there is no "sound1" or "sound2". The )"
          R"(game plays whatever "sound" holds.)",
          R"(There is no "sound1" with the plimo-only set, and this program never makes one. )"
          R"(Put a folder "sound1" that holds only the plimo sound into the game folder, then )"
          R"(click "Enable only plimo sound" again.)"}},
        {"only sound2 left",
         {Absent, Absent, Folder},
         Switch::RestoreAll,
         failed(soundToSound1, no_such_file_or_directory),
         {R"(In the game folder, "sound2" is a folder; there is no "sound" or "sound1". The )"
          R"(game plays no sound.)",
          R"(to hear what "sound2" holds, rename "sound2" to "sound".)"}},
        {"a file in the way",
         {Folder, Absent, File},
         Switch::DisableAllSounds,
         failed(soundToSound2, file_exists),
         {R"(In the game folder, "sound" is a folder and "sound2" is a file; there is no )"
          R"("sound1". The game plays whatever "sound" holds.)",
          R"(There is already a file "sound2". Move it out of the game folder. Then click )"
          R"("Disable all sounds" again.)"}},
        {"a link to a folder is a folder",
         {LinkToFolder, Folder, Absent},
         Switch::EnableOnlyPlimoSound,
         failed(sound1ToSound, file_exists),
         {"Every sound is on: ", R"(Click "Disable all sounds" first)"}},
        {"all three taken by folders",
         {Folder, Folder, Folder},
         Switch::RestoreAll,
         failed(soundToSound1, file_exists),
         {R"(There is already a folder "sound1". Rename it to a name of your own, such as )"
          R"("sound1 kept". Then click "Restore all" again.)"}},
        {"something mounted",
         normal,
         Switch::DisableAllSounds,
         failed(soundToSound2, device_or_resource_busy),
         {"Every sound is on: ", R"(A drive or a shared folder is mounted on "sound" or )"
                                 R"("sound2", and a folder with something mounted on it cannot )"
                                 R"(be renamed: unmount it, then try again.)"}},
        {"text file busy",
         plimoOnly,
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
        CAPTURE(std::string(row.name));
        const FailureReport report =
            failureReport(row.clicked, outcome::NothingChanged{row.failure}, row.found, "game");
        for (const std::string &phrase : row.phrases) {
            INFO(phrase);
            CHECK(report.summary.find(phrase) != std::string::npos);
        }
        INFO(report.summary);
        // Only a report that warns says that nothing changed; one that informs has no need.
        CHECK(report.summary.starts_with("Nothing was changed. ") == !report.alreadyDone);
        CHECK(report.details == technical(row.failure) + "\nGame folder: game");
        CHECK(report.gameFolder == "game");
        CHECK(report.summary.find("delete") == std::string::npos);
    }
}

#ifdef _WIN32
TEST_CASE("access denied to a folder that only an administrator may change offers elevation")
{
    struct Row
    {
        const char *name;
        DWORD error;
        RenameRights rights;
        description::NextStep::Action action;
    };
    const std::initializer_list<Row> rows = {
        {"protected folder", ERROR_ACCESS_DENIED, RenameRights::AdministratorOnly,
         description::NextStep::Action::StartAsAdministrator},
        {"the user's own folder", ERROR_ACCESS_DENIED, RenameRights::Allowed,
         description::NextStep::Action::Other},
        // Files held open are no matter of rights: elevation would not help.
        {"in use, in a protected folder", ERROR_SHARING_VIOLATION, RenameRights::AdministratorOnly,
         description::NextStep::Action::Other},
    };
    for (const Row &row : rows) {
        CAPTURE(std::string(row.name));
        const StepFailure failure{soundToSound2,
                                  {static_cast<int>(row.error), WindowsErrorCategory::instance()}};
        const FailureReport report = failureReport(
            Switch::DisableAllSounds, outcome::NothingChanged{failure}, normal, "game", row.rights);
        CHECK(report.next.action == row.action);
        if (row.action != description::NextStep::Action::StartAsAdministrator)
            continue;
        CHECK(report.summary.ends_with(report.next.text));
        CHECK(report.next.text.find(description::startAsAdministratorCaption) != std::string::npos);
        CHECK(report.next.text.find(R"(click "Disable all sounds" again)") != std::string::npos);
        CHECK_FALSE(report.alreadyDone);
    }
}
#endif

TEST_CASE("a report informs where what was asked for is so already, and warns elsewhere")
{
    using enum std::errc;
    struct Row
    {
        SoundArrangement found = normal;
        Switch clicked = Switch::DisableAllSounds;
        StepFailure failure;
        bool alreadyDone = false;
    };
    const std::initializer_list<Row> rows = {
        {silent, Switch::DisableAllSounds, failed(soundToSound2, no_such_file_or_directory), true},
        {{Absent, Absent, Folder},
         Switch::DisableAllSounds,
         failed(soundToSound2, no_such_file_or_directory),
         true},
        {plimoOnly, Switch::EnableOnlyPlimoSound, failed(sound1ToSound, no_such_file_or_directory),
         true},
        {normal, Switch::RestoreAll, failed(soundToSound1, file_exists), true},
        {normal, Switch::EnableOnlyPlimoSound, failed(sound1ToSound, file_exists), false},
        {silent, Switch::RestoreAll, failed(soundToSound1, no_such_file_or_directory), false},
        {plimoOnly, Switch::DisableAllSounds, failed(soundToSound2, file_exists), false},
        {normal, Switch::DisableAllSounds, failed(soundToSound2, permission_denied), false},
    };
    for (const Row &row : rows) {
        const FailureReport report =
            failureReport(row.clicked, outcome::NothingChanged{row.failure}, row.found);
        CAPTURE(report.summary);
        CHECK(report.alreadyDone == row.alreadyDone);
    }
}

TEST_CASE("the report of a switch that stopped halfway names both failures and what undoes it")
{
    const StepFailure missing = failed(sound2ToSound, std::errc::no_such_file_or_directory);
    const StepFailure putBack = failed(sound1ToSound, std::errc::file_exists);

    const FailureReport report =
        failureReport(Switch::RestoreAll, outcome::PutBackFailed{missing, putBack},
                      SoundArrangement{File, Folder, Absent});

    INFO(report.summary);
    // Not what the folders were before, which is unknown, only what the disk shows now.
    CHECK(report.summary ==
          "The switch stopped halfway: \"sound\" was renamed to \"sound1\" and could not be "
          "renamed back. In the game folder, \"sound\" is a file and \"sound1\" is a folder; "
          "there is no \"sound2\". The game finds no sound folder and plays no sound.\n\n"
          "There is already a file \"sound\". Move it out of the game folder. Then rename "
          "\"sound1\" back to \"sound\".");
    CHECK(report.blamed == FolderName::Sound);
    CHECK(report.details == technical(missing) + " " + technical(putBack));
}

TEST_CASE("a folder that cannot be found")
{
    SUBCASE("a system text with format inserts goes in as it is")
    {
        static const InsertsCategory inserts;
        const FailureReport report = failureReport(
            Switch::DisableAllSounds, outcome::AppFolderNotFound{{7, inserts}}, std::nullopt);

        CHECK(report.summary == "Nothing was renamed: the system could not tell which folder "
                                "this program is in: The file %1 is used by %2.");
        CHECK(report.details ==
              "The folder that holds this program could not be found: The file %1 is used by %2 "
              "(error 7).");
        CHECK(report.gameFolder.empty());
    }
    SUBCASE("too deep: starting again would not help, a shorter path does")
    {
        const FailureReport report = failureReport(
            Switch::RestoreAll,
            outcome::AppFolderNotFound{std::make_error_code(std::errc::filename_too_long)},
            std::nullopt);

        INFO(report.summary);
        CHECK(report.summary.find("longer than the " + std::to_string(longestProgramPath()) +
                                  " characters the system can name. Move the game to a folder "
                                  "with a shorter path") != std::string::npos);
        CHECK(report.summary.find("Start it again") == std::string::npos);
    }
    CHECK(failureReport(Switch::RestoreAll, outcome::Done{}, normal) == FailureReport{});
}

// A second copy of the program changes the folders between the two steps of "Restore all":
// the report describes what is on the disk, not what the first copy expected.
TEST_CASE("the report is checked against the disk")
{
    GameFolder game;
    game.lay(GameFolder::plimoOnly);
    const SwitchOutcome outcome = detail::restoreAllWith(
        game.path(), [&game] { REQUIRE(succeeded(enableOnlyPlimoSound(game.path()))); });

    const std::optional<FailureReport> report =
        failureReport(Switch::RestoreAll, SwitchRun{game.path(), outcome});

    REQUIRE(std::holds_alternative<outcome::PutBackFailed>(outcome));
    REQUIRE(report);
    CHECK(game.state() == GameFolder::plimoOnly);
    INFO(report->summary);
    CHECK(report->summary.find(R"("sound" is a folder and "sound2" is a folder; there is no )"
                               R"("sound1")") != std::string::npos);
    // Nothing to undo is left: the report does not contradict itself.
    CHECK(report->summary.find("already") == std::string::npos);
    CHECK(report->gameFolder == game.path());
    CHECK(report->details.ends_with("\nGame folder: " + game.path().string()));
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
