/*
 * Turns a failed switch into two translated paragraphs: the step that failed, then the state the
 * folders are left in. failureReport() gives an empty string for success; otherwise it reads
 * result.failure, which must then be set. The placeholders are numbered, so a translation may
 * reorder the names.
 */
#include "failurereport.h"

#include <QCoreApplication>

namespace {

QString quoted(switching::FolderName name)
{
    const std::string_view literal = switching::folderLiteral(name);
    return u'"' + QString::fromUtf8(literal.data(), static_cast<qsizetype>(literal.size())) + u'"';
}

QString reason(const std::error_code &error)
{
    return QCoreApplication::translate("failureReport", "%1 (error %2)")
        .arg(QString::fromStdString(error.message()))
        .arg(error.value());
}

QString stepFailure(const switching::StepFailure &failure)
{
    // One arg() call with three strings fills the placeholders in a single pass, so a percent sign
    // in the system's message is not taken for another one.
    return QCoreApplication::translate("failureReport",
                                       "The folder %1 could not be renamed to %2: %3.")
        .arg(quoted(failure.step.from), quoted(failure.step.to), reason(failure.error));
}

// Where the folders stand after the failure.
QString outcome(const switching::SwitchResult &result)
{
    // Tested first, since it is the one outcome that leaves a folder under its new name.
    if (result.undoFailure) {
        const switching::StepFailure &undo = *result.undoFailure;
        return QCoreApplication::translate("failureReport",
                                           "Putting %1 back to %2 failed as well: %3. The folder "
                                           "that was %2 is now named %1.")
            .arg(quoted(undo.step.from), quoted(undo.step.to), reason(undo.error));
    }
    if (result.firstStepUndone)
        return QCoreApplication::translate("failureReport",
                                           "The folder renamed before it has its old name again, "
                                           "so nothing was changed.");
    return QCoreApplication::translate("failureReport", "Nothing was changed.");
}

} // namespace

QString failureReport(const switching::SwitchResult &result)
{
    if (result.succeeded())
        return {};
    return stepFailure(*result.failure) + QStringLiteral("\n\n") + outcome(result);
}
