// Reports in a language that sets its sentences one after the other with no space between
// them, worded from a catalog of the test's own: every sentence the code puts beside another
// is joined as the catalog says, and no space is glued in between.

#include "advice.h"
#include "appfolder.h"
#include "language.h"
#include "reportwords.h"
#include "translation.h"

#include <doctest/doctest.h>

#include <optional>
#include <string>
#include <system_error>

using namespace switching;

namespace {

using enum EntryKind;

// Takes the clicked switch through both steps of a report: advise() works out the advice, and
// reportText() words it with the same outcome and arrangement. The rights to rename are passed as
// unknown, so they do not vary between the cases.
description::ReportText reportOf(Switch clicked, const SwitchOutcome &outcome,
                                 const std::optional<SoundArrangement> &found)
{
    return description::reportText(advice::advise(clicked, outcome, found, RenameRights::Unknown),
                                   outcome, found, {});
}

StepFailure failed(FolderName from, FolderName to, std::errc error)
{
    return {{from, to}, std::make_error_code(error)};
}

// As the report words the system's answer.
std::string reason(const StepFailure &failure)
{
    // Takes the message from the error itself, so the expected text holds whatever the system's
    // wording is. The brackets are full-width ones, and a no-break space keeps the number beside
    // its word.
    return failure.error.message() + "（错误\u00a0" + std::to_string(failure.error.value()) + "）";
}

// Back to English whatever the test did.
struct InChinese
{
    InChinese() { REQUIRE(description::setReportLanguage("zh_CN")); }
    InChinese(const InChinese &) = delete;
    InChinese &operator=(const InChinese &) = delete;
    InChinese(InChinese &&) = delete;
    InChinese &operator=(InChinese &&) = delete;
    ~InChinese() { description::setReportLanguage(description::englishLanguage); }
};

} // namespace

TEST_CASE("sentences are joined as the language joins them, with no space glued in between")
{
    // doctest runs the test case anew for each subcase, so the language is set and put back around
    // each of them.
    const InChinese chinese;

    SUBCASE("what happened, what the game folder holds, what the game plays, what is in the way")
    {
        // The arrangement gives sound, sound1 and sound2 in that order: a folder, nothing and a
        // file. The file is what stands in the way of the rename to sound2.
        const description::ReportText report =
            reportOf(Switch::DisableAllSounds,
                     outcome::NothingChanged{
                         failed(FolderName::Sound, FolderName::Sound2, std::errc::file_exists)},
                     SoundArrangement{Folder, Absent, File});
        CHECK(report.summary ==
              "没有做任何更改。游戏文件夹中，“sound”是一个文件夹，“sound2”是一个文件；没有文件夹"
              "“sound1”。游戏会播放文件夹“sound”里的内容。\n\n已经有一个文件“sound2”。请把"
              "“sound2”移出游戏文件夹，然后再次点击“Disable all sounds”。");
    }
    SUBCASE("a stop halfway, and both failed renames in the details")
    {
        // Both failures agree with the arrangement below: sound2 is absent, so the first rename
        // found nothing, and a file holds the name sound, so sound1 could not go back.
        const StepFailure missing =
            failed(FolderName::Sound2, FolderName::Sound, std::errc::no_such_file_or_directory);
        const StepFailure putBack =
            failed(FolderName::Sound1, FolderName::Sound, std::errc::file_exists);
        const description::ReportText report =
            reportOf(Switch::RestoreAll, outcome::PutBackFailed{missing, putBack},
                     SoundArrangement{File, Folder, Absent});
        CHECK(report.summary ==
              "切换只完成了一半：文件夹“sound”已重命名为“sound1”，但无法改回原名。游戏文件夹中，"
              "“sound”是一个文件，“sound1”是一个文件夹；没有文件夹“sound2”。游戏找不到声音文件夹，"
              "不播放任何声音。\n\n已经有一个文件“sound”。请把“sound”移出游戏文件夹，然后把文件夹"
              "“sound1”重命名回“sound”。");
        CHECK(report.details == "将文件夹“sound2”重命名为“sound”失败：" + reason(missing) +
                                    "。将文件夹“sound1”重命名为“sound”失败：" + reason(putBack) +
                                    "。");
    }
    SUBCASE("a program whose folder cannot be found")
    {
        // Without the program's folder there is no arrangement to report, so none is passed and
        // the summary goes straight to the cause.
        const description::ReportText report =
            reportOf(Switch::RestoreAll,
                     outcome::AppFolderNotFound{std::make_error_code(std::errc::filename_too_long)},
                     std::nullopt);
        // The limit is asked for rather than written out, and stands in the sentence with no
        // spaces around it.
        CHECK(report.summary == "没有重命名任何文件夹：本程序所在文件夹的路径超过了系统能处理的" +
                                    std::to_string(longestProgramPath()) +
                                    "个字符。请把游戏移到路径较短的文件夹，然后在那里重新启动"
                                    "本程序。");
    }
}
