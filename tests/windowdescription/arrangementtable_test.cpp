// Every arrangement of the three names, with every kind of entry under each, and every button:
// the reports are checked by what must hold of all of them, not by their wording.

#include "catalogs.h"
#include "catalogtemplate.h"
#include "failurereport.h"
#include "gamefolder.h"
#include "language.h"
#include "mainwindow.h"
#include "sentence.h"
#include "translation.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <regex>
#include <string>
#include <vector>

using namespace switching;
using description::FailureReport;
using description::NextStep;

namespace {

namespace fs = std::filesystem;

enum class Kind { Missing, Set, OtherSet, Empty, File, FolderLink, Link };

#ifdef _WIN32
// Making symbolic links takes a right that players do not have.
constexpr std::array kinds{Kind::Missing, Kind::Set, Kind::OtherSet, Kind::Empty, Kind::File};
#else
constexpr std::array kinds{Kind::Missing, Kind::Set,        Kind::OtherSet, Kind::Empty,
                           Kind::File,    Kind::FolderLink, Kind::Link};
#endif

constexpr std::array names{FolderName::Sound, FolderName::Sound1, FolderName::Sound2};
constexpr std::array buttons{Switch::DisableAllSounds, Switch::EnableOnlyPlimoSound,
                             Switch::RestoreAll};

// The set that belongs under a name on the switches' own cycle, and the other one.
std::string setFor(FolderName name, bool other)
{
    const bool full = name != FolderName::Sound1;
    return full != other ? "full" : "plimo";
}

void lay(const GameFolder &game, const std::array<Kind, 3> &arrangement)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name(folderLiteral(names.at(i)));
        switch (arrangement.at(i)) {
        case Kind::Missing:
            break;
        case Kind::Set:
        case Kind::OtherSet:
            game.add(name, setFor(names.at(i), arrangement.at(i) == Kind::OtherSet));
            break;
        case Kind::Empty:
            game.add(name, "empty");
            break;
        case Kind::File:
            game.add(name, "file");
            break;
        case Kind::FolderLink:
            game.add(name, "folderlink");
            break;
        case Kind::Link:
            game.add(name, "link");
            break;
        }
    }
}

bool isFolderKind(Kind kind)
{
    return kind == Kind::Set || kind == Kind::OtherSet || kind == Kind::Empty ||
           kind == Kind::FolderLink;
}

bool holdsSet(Kind kind)
{
    return kind == Kind::Set || kind == Kind::OtherSet || kind == Kind::FolderLink;
}

// How the state sentence must call each kind.
std::string spoken(Kind kind)
{
    switch (kind) {
    case Kind::Set:
    case Kind::OtherSet:
        return "a folder";
    case Kind::Empty:
        return "an empty folder";
    case Kind::FolderLink:
        return "a link to a folder";
    case Kind::File:
        return "a file";
    case Kind::Link:
        return "a link to nothing";
    case Kind::Missing:
        break;
    }
    return {};
}

std::string quoted(FolderName name)
{
    return '"' + std::string(folderLiteral(name)) + '"';
}

std::string describe(const std::array<Kind, 3> &arrangement, Switch clicked)
{
    static constexpr std::array kindNames{"missing", "set",        "other set", "empty",
                                          "file",    "folderlink", "link"};
    static constexpr std::array buttonNames{"disable all", "plimo only", "restore all"};
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += std::string(folderLiteral(names.at(i))) + "=" +
                kindNames.at(static_cast<std::size_t>(arrangement.at(i))) + " ";
    return text + "/ " + buttonNames.at(static_cast<std::size_t>(clicked));
}

struct Counts
{
    int clicks = 0;
    int failing = 0;
    int wrongState = 0;
    int wrongBlame = 0;
    int changedWhenRefused = 0;
    int loops = 0;
    int folderTakenOut = 0;
    int saysDelete = 0;
    int renamedWhatIsNoFolder = 0;
};

std::optional<FailureReport> click(const GameFolder &game, Switch which)
{
    return description::failureReport(which, SwitchRun{game.path(), perform(which, game.path())});
}

// The sentence must name each entry by its kind as it is on disk, or, on the switches' own
// arrangements, the sets by their roles.
bool stateIsTrue(const std::string &summary, const std::array<Kind, 3> &arrangement)
{
    // An empty folder holds no set: it plays no role.
    const bool sound = holdsSet(arrangement[0]);
    const bool sound1 = holdsSet(arrangement[1]);
    const bool sound2 = holdsSet(arrangement[2]);
    const bool absent0 = arrangement[0] == Kind::Missing;
    const bool absent1 = arrangement[1] == Kind::Missing;
    const bool absent2 = arrangement[2] == Kind::Missing;
    if (sound && sound1 && absent2)
        return summary.find("Every sound is on: ") != std::string::npos;
    if (absent0 && sound1 && sound2)
        return summary.find("All sounds are off: ") != std::string::npos;
    if (sound && absent1 && sound2)
        return summary.find("Only plimos are heard: ") != std::string::npos;
    if (absent0 && absent1 && absent2)
        return summary.find("holds none of") != std::string::npos;
    const std::size_t none = summary.find("there is no ");
    static constexpr std::array ends{",", " and", ";", "."};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = quoted(names.at(i));
        if (arrangement.at(i) == Kind::Missing) {
            if (none == std::string::npos || summary.find(name, none) == std::string::npos)
                return false;
        } else if (std::none_of(ends.begin(), ends.end(), [&](const char *end) {
                       return summary.find(name + " is " + spoken(arrangement.at(i)) + end) !=
                              std::string::npos;
                   })) {
            return false;
        }
    }
    if (sound)
        return summary.find("The game plays whatever \"sound\" holds") != std::string::npos;
    if (arrangement[0] == Kind::Empty)
        return summary.find("The game finds nothing in \"sound\"") != std::string::npos;
    return summary.find("plays no sound") != std::string::npos;
}

bool blameIsTrue(const FailureReport &report, const SwitchOutcome &outcome,
                 const std::array<Kind, 3> &arrangement, Switch clicked)
{
    const auto kindOf = [&](FolderName name) {
        return arrangement.at(static_cast<std::size_t>(name));
    };
    if (const auto *refused = std::get_if<outcome::NotAFolder>(&outcome)) {
        const std::vector<FolderName> renamed = namesRenamedBy(clicked);
        return report.blamed == refused->name &&
               std::find(renamed.begin(), renamed.end(), refused->name) != renamed.end() &&
               kindOf(refused->name) != Kind::Missing && !isFolderKind(kindOf(refused->name));
    }
    const StepFailure *failure = nullptr;
    if (const auto *unchanged = std::get_if<outcome::NothingChanged>(&outcome))
        failure = &unchanged->failure;
    else if (const auto *putBack = std::get_if<outcome::FirstStepPutBack>(&outcome))
        failure = &putBack->failure;
    if (failure == nullptr || !report.blamed)
        return failure != nullptr;
    // The old name to blame is missing, the new one is taken.
    if (*report.blamed == failure->step.from)
        return kindOf(failure->step.from) == Kind::Missing;
    if (*report.blamed == failure->step.to)
        return kindOf(failure->step.to) != Kind::Missing;
    return false;
}

// Does what the next step says, as a player would, and clicks the button again; the report
// that follows, if any, must not be the one that sent the player there.
void follow(const GameFolder &game, const FailureReport &report, Switch clicked,
            const std::array<Kind, 3> &arrangement, Counts &counts)
{
    const NextStep &next = report.next;
    const fs::path entry =
        game.path() / (next.entry.empty() ? std::string(folderLiteral(next.name)) : next.entry);
    const Kind kind = arrangement.at(static_cast<std::size_t>(next.name));
    bool broken = false;
    switch (next.action) {
    case NextStep::Action::None:
    case NextStep::Action::Other:
    case NextStep::Action::StartAsAdministrator:
    case NextStep::Action::CloseProgram:
        return;
    case NextStep::Action::Click:
        if (const std::optional<FailureReport> first = click(game, next.button))
            broken = first->summary == report.summary;
        break;
    case NextStep::Action::Rename:
        REQUIRE(kind != Kind::Missing);
        REQUIRE_FALSE(fs::exists(fs::symlink_status(game.path() / next.newName)));
        fs::rename(entry, game.path() / next.newName);
        break;
    case NextStep::Action::MoveOut:
        // Nothing is lost by moving out an empty folder.
        if (isFolderKind(kind) && kind != Kind::Empty) {
            ++counts.folderTakenOut;
            FAIL_CHECK("the next step takes a folder out of the game folder");
            return;
        }
        REQUIRE(kind != Kind::Missing);
        fs::rename(entry, game.path().parent_path() / "moved out");
        break;
    case NextStep::Action::PutIn:
        REQUIRE(kind == Kind::Missing);
        game.add(std::string(folderLiteral(next.name)), "plimo");
        break;
    }
    if (!broken && next.via) {
        const std::optional<FailureReport> first = click(game, *next.via);
        broken = first && first->summary == report.summary;
    }
    if (!broken && (next.action == NextStep::Action::Click || next.clickAgain)) {
        const std::optional<FailureReport> again = click(game, clicked);
        broken = again && again->summary == report.summary;
    }
    if (broken) {
        ++counts.loops;
        FAIL_CHECK("following the next step leads back to the same report");
    }
}

void checkClick(const std::array<Kind, 3> &arrangement, Switch clicked, Counts &counts)
{
    CAPTURE(describe(arrangement, clicked));
    GameFolder game;
    lay(game, arrangement);
    const std::string before = game.state();
    ++counts.clicks;

    const SwitchOutcome outcome = perform(clicked, game.path());
    const std::string after = game.state();
    if (succeeded(outcome)) {
        for (const FolderName name : namesRenamedBy(clicked)) {
            const Kind kind = arrangement.at(static_cast<std::size_t>(name));
            if (kind != Kind::Missing && !isFolderKind(kind)) {
                ++counts.renamedWhatIsNoFolder;
                FAIL_CHECK("a click renamed what is not a folder");
            }
        }
        return;
    }
    ++counts.failing;
    const std::optional<FailureReport> report =
        description::failureReport(clicked, SwitchRun{game.path(), outcome});
    REQUIRE(report);
    CAPTURE(report->summary);

    if (after != before) {
        ++counts.changedWhenRefused;
        FAIL_CHECK("a click that failed changed the game folder: " << after);
    }
    if (!stateIsTrue(report->summary, arrangement)) {
        ++counts.wrongState;
        FAIL_CHECK("the state sentence does not say what the disk holds");
    }
    if (!blameIsTrue(*report, outcome, arrangement, clicked)) {
        ++counts.wrongBlame;
        FAIL_CHECK("the name blamed is not one whose state made the step fail");
    }
    if (report->summary.find("delete") != std::string::npos) {
        ++counts.saysDelete;
        FAIL_CHECK("the report says delete");
    }
    follow(game, *report, clicked, arrangement, counts);
}

} // namespace

TEST_CASE("every arrangement of entries under the three names, with every button")
{
    Counts counts;
    for (const Kind sound : kinds)
        for (const Kind sound1 : kinds)
            for (const Kind sound2 : kinds)
                for (const Switch clicked : buttons)
                    checkClick({sound, sound1, sound2}, clicked, counts);

    MESSAGE(counts.clicks << " clicks, " << counts.failing << " failing; wrong state "
                          << counts.wrongState << ", wrong blame " << counts.wrongBlame
                          << ", changed though failed " << counts.changedWhenRefused << ", loops "
                          << counts.loops << ", folders taken out " << counts.folderTakenOut
                          << ", says delete " << counts.saysDelete << ", renamed what is no folder "
                          << counts.renamedWhatIsNoFolder);
}

// The same table in every language the program carries, each click made once and its report
// worded in each language: what must hold whatever the words. Every report is worded in that
// language, with no sentence left in English that the catalog translates; no placeholder is
// left unfilled; the game folder is named; a button the player is sent to is quoted by its
// English caption, as the window shows it; and no word for "delete" is used.
namespace {

// The English of every text of the template, in the pieces between its placeholders that no
// translation of the catalog holds too: a report that holds one holds an English sentence,
// one the catalog lacks or one the program did not look up.
std::vector<std::string> englishPieces(const std::vector<std::string> &english,
                                       const description::Catalog &catalog)
{
    static const std::regex placeholder(R"(%[0-9]+\$s)");
    std::vector<std::string> pieces;
    for (const std::string &text : english) {
        for (auto it = std::sregex_token_iterator(text.begin(), text.end(), placeholder, -1);
             it != std::sregex_token_iterator(); ++it) {
            const std::string piece = it->str();
            if (piece.size() < 12)
                continue;
            const bool translatedToo =
                std::any_of(catalog.entries.begin(), catalog.entries.end(),
                            [&](const description::Translation &entry) {
                                return entry.translated.find(piece) != std::string_view::npos;
                            });
            if (!translatedToo)
                pieces.push_back(piece);
        }
    }
    return pieces;
}

// A button by its caption, quoted as the report's language quotes it.
std::string quotedCaption(Switch button)
{
    description::Role role = description::Role::RestoreAllButton;
    if (button == Switch::DisableAllSounds)
        role = description::Role::DisableAllButton;
    else if (button == Switch::EnableOnlyPlimoSound)
        role = description::Role::EnableOnlyPlimoButton;
    return description::sentence("\"%1$s\"", {description::control(role).text});
}

struct LanguageCounts
{
    int reports = 0;
    int unworded = 0;
    int placeholderLeft = 0;
    int folderUnnamed = 0;
    int buttonNotQuoted = 0;
    int saysDelete = 0;
};

// Lowercase, as the words stand in the middle of a sentence.
constexpr std::array deleteWords{"delete", "lösch", "supprim", "efface", "elimin", "borra",
                                 "suprim", "exclu", "apag",    "удал",   "стер",   "usun",
                                 "skasow", "删除",  "削除",    "消去"};

void checkReport(const description::Catalog &catalog, const std::vector<std::string> &pieces,
                 const GameFolder &game, Switch clicked, const FailureReport &report,
                 LanguageCounts &counts)
{
    CAPTURE(catalog.language);
    CAPTURE(report.summary);
    CAPTURE(report.details);
    ++counts.reports;
    const std::string all = report.summary + "\n" + report.details;
    if (report.summary.empty() || report.details.empty()) {
        ++counts.unworded;
        FAIL_CHECK("a report says nothing");
    }
    for (const std::string &piece : pieces) {
        if (all.find(piece) != std::string::npos) {
            ++counts.unworded;
            FAIL_CHECK("a sentence is left in English: " << piece);
        }
    }
    static const std::regex placeholder(R"(%[0-9]+\$s)");
    if (std::regex_search(all, placeholder)) {
        ++counts.placeholderLeft;
        FAIL_CHECK("a placeholder is left unfilled");
    }
    const std::u8string folder = game.path().u8string();
    if (report.details.find(std::string(folder.begin(), folder.end())) == std::string::npos) {
        ++counts.folderUnnamed;
        FAIL_CHECK("the report does not name the game folder");
    }
    // The buttons the next step names: the one to click, or after a change to the folder the
    // one that leads on and the one clicked, clicked again.
    using Action = NextStep::Action;
    const Action action = report.next.action;
    const bool changes =
        action == Action::Rename || action == Action::MoveOut || action == Action::PutIn;
    std::vector<Switch> sentTo;
    if (action == Action::Click)
        sentTo.push_back(report.next.button);
    if ((changes && report.next.clickAgain) || action == Action::CloseProgram ||
        action == Action::StartAsAdministrator)
        sentTo.push_back(clicked);
    if (changes && report.next.via)
        sentTo.push_back(*report.next.via);
    for (const Switch button : sentTo) {
        if (report.next.text.find(quotedCaption(button)) == std::string::npos) {
            ++counts.buttonNotQuoted;
            FAIL_CHECK("a button the report sends the player to is not quoted in English: "
                       << quotedCaption(button));
        }
    }
    std::string lower = all;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char *word : deleteWords) {
        if (lower.find(word) != std::string::npos) {
            ++counts.saysDelete;
            FAIL_CHECK("the report says " << word);
        }
    }
}

// Back to English whatever the table found.
struct English
{
    English() = default;
    English(const English &) = delete;
    English &operator=(const English &) = delete;
    English(English &&) = delete;
    English &operator=(English &&) = delete;
    ~English() { description::setReportLanguage(description::englishLanguage); }
};

} // namespace

TEST_CASE("every arrangement with every button, its report in every language")
{
    const English afterwards;
    const std::vector<std::string> english = catalogTemplateTexts();
    std::vector<std::vector<std::string>> pieces;
    for (const description::Catalog &catalog : description::catalogs())
        pieces.push_back(englishPieces(english, catalog));
    REQUIRE(description::catalogs().size() >= 8);
    LanguageCounts counts;
    const GameFolder game;
    for (const Kind sound : kinds)
        for (const Kind sound1 : kinds)
            for (const Kind sound2 : kinds)
                for (const Switch clicked : buttons) {
                    CAPTURE(describe({sound, sound1, sound2}, clicked));
                    // One game folder for the whole table, laid out anew for each click.
                    for (const FolderName name : names)
                        fs::remove_all(game.path() / folderLiteral(name));
                    lay(game, {sound, sound1, sound2});
                    const SwitchRun run{game.path(), perform(clicked, game.path())};
                    for (std::size_t i = 0; i < description::catalogs().size(); ++i) {
                        const description::Catalog &catalog = description::catalogs()[i];
                        REQUIRE(description::setReportLanguage(catalog.language));
                        if (const std::optional<FailureReport> report =
                                description::failureReport(clicked, run))
                            checkReport(catalog, pieces[i], game, clicked, *report, counts);
                    }
                }
    MESSAGE(counts.reports << " reports in " << description::catalogs().size()
                           << " languages; unworded " << counts.unworded << ", placeholders left "
                           << counts.placeholderLeft << ", folder unnamed " << counts.folderUnnamed
                           << ", button not quoted in English " << counts.buttonNotQuoted
                           << ", says delete " << counts.saysDelete);
    CHECK(counts.reports > 0);
}
