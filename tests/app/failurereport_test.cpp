/*
 * Checks the text failureReport makes of a switch's result. Each row of report_data fills in a
 * SwitchResult by hand, so no folder is touched, and lists phrases that report must find in the
 * text. The rows cover a failed single step, a second step whose first was undone, and an undo
 * that failed too.
 */
#include "failurereport.h"

#include <QTest>

using switching::FolderName;
using switching::StepFailure;
using switching::SwitchResult;

// Makes the type known to Qt's meta-type system, through which the test table stores its columns.
Q_DECLARE_METATYPE(SwitchResult)

class TestFailureReport : public QObject
{
    Q_OBJECT

private slots:
    void report_data();
    void report();
    void successSaysNothing();
};

void TestFailureReport::report_data()
{
    QTest::addColumn<SwitchResult>("result");
    QTest::addColumn<QStringList>("phrases");

    // These codes are in the generic category, whose values are errno numbers; the rows expect 17,
    // 2 and 13 in the text.
    const StepFailure takenName{{FolderName::Sound, FolderName::Sound2},
                                std::make_error_code(std::errc::file_exists)};
    const StepFailure missingSet{{FolderName::Sound2, FolderName::Sound},
                                 std::make_error_code(std::errc::no_such_file_or_directory)};
    const StepFailure undo{{FolderName::Sound1, FolderName::Sound},
                           std::make_error_code(std::errc::permission_denied)};

    SwitchResult oneStep;
    oneStep.failure = takenName;
    QTest::newRow("one step") << oneStep
                              << QStringList{
                                     R"(The folder "sound" could not be renamed to "sound2")",
                                     "File exists (error 17)", "Nothing was changed."};

    SwitchResult undone;
    undone.failure = missingSet;
    undone.firstStepUndone = true;
    QTest::newRow("undone") << undone
                            << QStringList{R"("sound2" could not be renamed to "sound")",
                                           "No such file or directory (error 2)",
                                           "its old name again, so nothing was changed."};

    SwitchResult undoFailed;
    undoFailed.failure = missingSet;
    // The undo step runs from "sound1" to "sound", so when it fails "sound1" is the name the
    // folder still has.
    undoFailed.undoFailure = undo;
    QTest::newRow("undo failed")
        << undoFailed
        << QStringList{
               R"("sound2" could not be renamed to "sound")",
               R"(Putting "sound1" back to "sound" failed as well: Permission denied (error 13).)",
               R"(The folder that was "sound" is now named "sound1".)"};
}

void TestFailureReport::report()
{
    QFETCH(SwitchResult, result);
    QFETCH(QStringList, phrases);

    const QString text = failureReport(result);

    // Only the presence of each phrase counts, not the order; on failure the whole text is
    // printed.
    for (const QString &phrase : phrases)
        QVERIFY2(text.contains(phrase), qPrintable(text));
    // The first step stands when its undo failed, so the report must not claim otherwise. Ignoring
    // case covers the phrase at the start of a sentence and inside one.
    if (result.undoFailure)
        QVERIFY(!text.contains(QStringLiteral("nothing was changed"), Qt::CaseInsensitive));
}

void TestFailureReport::successSaysNothing()
{
    // A default result holds no failure.
    QVERIFY(failureReport(SwitchResult{}).isEmpty());
}

// Only text is compared, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestFailureReport)
#include "failurereport_test.moc"
