// Clicks "Disable all sounds" once, on the folder the program finds itself in, and prints
// the report a player would read.

#include "appfolder.h"
#include "failurereport.h"
#include "soundfolders.h"

#include <cstdio>

int main()
{
    constexpr auto clicked = switching::Switch::DisableAllSounds;
    const switching::SwitchOutcome outcome =
        switching::perform(clicked, switching::applicationFolder);
    const description::FailureReport report =
        description::failureReport(clicked, outcome, switching::applicationFolder);
    std::fputs((report.summary + "\n\n" + report.details).c_str(), stdout);
    return switching::succeeded(outcome) ? 0 : 1;
}
