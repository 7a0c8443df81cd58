#include "failurereport.h"

#include "soundfolders.h"

#include <type_traits>

namespace description {

namespace {

std::string quoted(switching::FolderName name)
{
    return '"' + std::string(switching::folderLiteral(name)) + '"';
}

std::string reason(const std::error_code &error)
{
    return error.message() + " (error " + std::to_string(error.value()) + ")";
}

std::string stepFailure(const switching::StepFailure &failure)
{
    return "The folder " + quoted(failure.step.from) + " could not be renamed to " +
           quoted(failure.step.to) + ": " + reason(failure.error) + ".";
}

std::string paragraphs(const std::string &what, const std::string &where)
{
    return what + "\n\n" + where;
}

} // namespace

std::string failureReport(const switching::SwitchOutcome &outcome)
{
    using namespace switching::outcome;
    return std::visit(
        [](const auto &result) -> std::string {
            using Result = std::decay_t<decltype(result)>;
            if constexpr (std::is_same_v<Result, Done>) {
                return {};
            } else if constexpr (std::is_same_v<Result, AppFolderNotFound>) {
                return paragraphs("The folder that holds this program could not be found: " +
                                      reason(result.error) + ".",
                                  "No folder was renamed.");
            } else if constexpr (std::is_same_v<Result, NothingChanged>) {
                return paragraphs(stepFailure(result.failure), "Nothing was changed.");
            } else if constexpr (std::is_same_v<Result, FirstStepPutBack>) {
                return paragraphs(stepFailure(result.failure),
                                  "The folder renamed before it has its old name again, so "
                                  "nothing was changed.");
            } else {
                static_assert(std::is_same_v<Result, PutBackFailed>);
                const switching::RenameStep &putBack = result.putBack.step;
                return paragraphs(stepFailure(result.failure),
                                  "Putting " + quoted(putBack.from) + " back to " +
                                      quoted(putBack.to) +
                                      " failed as well: " + reason(result.putBack.error) +
                                      ". The folder that was " + quoted(putBack.to) +
                                      " is now named " + quoted(putBack.from) + ".");
            }
        },
        outcome);
}

} // namespace description
