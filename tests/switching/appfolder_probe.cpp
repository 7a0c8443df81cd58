// Clicks "Disable all sounds" once, on the folder the program finds itself in, and prints
// the report a player would read.

#include "appfolder.h"
#include "failurereport.h"
#include "switches.h"

#include <cstdio>

int main()
{
    constexpr auto clicked = switching::Switch::DisableAllSounds;
    const std::optional<description::FailureReport> report =
        description::pressSwitch(clicked, switching::applicationFolder);
    if (!report)
        return 0;
    std::fputs((report->summary + "\n\n" + report->details).c_str(), stdout);
    return 1;
}
