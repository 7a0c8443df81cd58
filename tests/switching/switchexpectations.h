#pragma once

#include "switches.h"

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// What the switches should answer, written as the outcomes themselves, with the system's
// errors as the portable conditions they stand for, so that one table holds on every system
// and file system.
namespace expected {

using switching::FolderName;
using switching::RenameStep;
using switching::StepFailure;
using switching::Switch;
using switching::SwitchOutcome;

constexpr RenameStep soundToSound2{FolderName::Sound, FolderName::Sound2};
constexpr RenameStep sound1ToSound{FolderName::Sound1, FolderName::Sound};
constexpr RenameStep soundToSound1{FolderName::Sound, FolderName::Sound1};
constexpr RenameStep sound2ToSound{FolderName::Sound2, FolderName::Sound};

StepFailure failed(RenameStep step, std::errc error);
SwitchOutcome nothingChanged(RenameStep step, std::errc error);
// "Restore all" stopped at its second step, its first put back.
SwitchOutcome putBack(RenameStep step, std::errc error);

// The same outcome, each error compared by the condition it stands for.
bool matches(const SwitchOutcome &actual, const SwitchOutcome &wanted);
// An outcome in words, for a failed comparison.
std::string shown(const SwitchOutcome &result);

struct Transition
{
    const char *name;
    std::string_view before;
    Switch which;
    std::string_view after;
    SwitchOutcome outcome;
};

// Every switch from each of the cycle's arrangements.
std::vector<Transition> cycleTransitions();
// Names in other capitals than the game's own, each entry alone under its name.
std::vector<Transition> capitalsTransitions();

} // namespace expected
