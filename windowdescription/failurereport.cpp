/*
 * Carries a click from the rename to the words a player reads. pressSwitch performs the switch and
 * passes the run to failureReport, which looks at the folder afresh, asks about rename rights only
 * after a refusal, has advise() choose the advice, and words it last. Each stage feeds the next,
 * so their order matters.
 */
#include "failurereport.h"

#include "failurereason.h"
#include "folderrights.h"
#include "reportwords.h"
#include "soundarrangement.h"

namespace description {

namespace {

// The step whose refusal the folder's rights may explain.
const switching::StepFailure *refusedStep(const switching::SwitchOutcome &outcome)
{
    using namespace switching::outcome;
    // Stays null for any other outcome, and the rights are then not asked about.
    const switching::StepFailure *failure = nullptr;
    if (const auto *unchanged = std::get_if<NothingChanged>(&outcome))
        failure = &unchanged->failure;
    else if (const auto *putBack = std::get_if<FirstStepPutBack>(&outcome))
        failure = &putBack->failure;
    else if (const auto *stopped = std::get_if<PutBackFailed>(&outcome))
        failure = &stopped->putBack;
    // After a stop halfway this is the failed put-back, not the step that failed before it.
    if (failure == nullptr)
        return nullptr;
    const switching::FailureReason reason = switching::reasonOf(failure->error);
    return reason == switching::FailureReason::AccessDenied ||
                   reason == switching::FailureReason::NoRight
               ? failure
               : nullptr;
}

} // namespace

std::optional<FailureReport> failureReport(switching::Switch clicked,
                                           const switching::SwitchRun &run)
{
    if (switching::succeeded(run.outcome))
        return std::nullopt;
    FailureReport report;
    std::optional<switching::SoundArrangement> found;
    switching::RenameRights rights = switching::RenameRights::Unknown;
    // Looked at, not guessed from the error: a name missing and the folder missing read alike.
    const bool gone = !run.folder.empty() && switching::SoundArrangement::folderIsGone(run.folder);
    // Where the folder is gone there is nothing left to open.
    if (!gone)
        report.gameFolder = run.folder;
    if (!run.folder.empty() && !gone) {
        // found stays empty when the folder is unknown or gone. The rights query below
        // dereferences it, so it must come after this.
        found = switching::SoundArrangement::lookAt(run.folder);
        if (const switching::StepFailure *refused = refusedStep(run.outcome))
            rights = switching::renameRights(run.folder, found->nameOnDisk(refused->step.from));
    }
    report.advice = advice::advise(clicked, run.outcome, found, rights, gone);
    // Reads the advice just stored in the report, so it cannot move above that assignment.
    ReportText text = reportText(report.advice, run.outcome, found, run.folder);
    report.summary = std::move(text.summary);
    report.details = std::move(text.details);
    return report;
}

std::optional<FailureReport> pressSwitch(switching::Switch clicked,
                                         const switching::AppFolderQuery &appFolder)
{
    return failureReport(clicked, switching::perform(clicked, appFolder));
}

} // namespace description
