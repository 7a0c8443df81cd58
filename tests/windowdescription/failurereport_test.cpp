#include "failurereport.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

using namespace switching;

namespace {

// The system describes its errors in the user's language; the report quotes it.
std::string reason(std::errc error)
{
    const std::error_code code = std::make_error_code(error);
    return code.message() + " (error " + std::to_string(code.value()) + ")";
}

constexpr RenameStep soundToSound2{FolderName::Sound, FolderName::Sound2};
constexpr RenameStep sound2ToSound{FolderName::Sound2, FolderName::Sound};
constexpr RenameStep sound1ToSound{FolderName::Sound1, FolderName::Sound};

} // namespace

TEST_CASE("what the player reads")
{
    using enum std::errc;
    const StepFailure takenName{soundToSound2, std::make_error_code(file_exists)};
    const StepFailure missingSet{sound2ToSound, std::make_error_code(no_such_file_or_directory)};
    const StepFailure putBack{sound1ToSound, std::make_error_code(permission_denied)};

    struct Row
    {
        const char *name;
        SwitchOutcome outcome;
        std::string report;
    };
    const std::vector<Row> rows = {
        {"one step", outcome::NothingChanged{takenName},
         R"(The folder "sound" could not be renamed to "sound2": )" + reason(file_exists) +
             ".\n\nNothing was changed."},
        {"put back", outcome::FirstStepPutBack{missingSet, sound1ToSound},
         R"(The folder "sound2" could not be renamed to "sound": )" +
             reason(no_such_file_or_directory) +
             ".\n\nThe folder renamed before it has its old name again, so nothing was changed."},
        {"putting back failed", outcome::PutBackFailed{missingSet, putBack},
         R"(The folder "sound2" could not be renamed to "sound": )" +
             reason(no_such_file_or_directory) + ".\n\n" +
             R"(Putting "sound1" back to "sound" failed as well: )" + reason(permission_denied) +
             R"(. The folder that was "sound" is now named "sound1".)"},
        {"no folder", outcome::AppFolderNotFound{std::make_error_code(filename_too_long)},
         "The folder that holds this program could not be found: " + reason(filename_too_long) +
             ".\n\nNo folder was renamed."},
        {"done", outcome::Done{}, ""},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(description::failureReport(row.outcome) == row.report);
    }
}
