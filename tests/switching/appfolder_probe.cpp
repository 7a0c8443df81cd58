// Clicks "Disable all sounds" once, on the folder the program finds itself in, and prints
// the report a player would read.

#include "appfolder.h"
#include "failurereport.h"
#include "soundfolders.h"

#include <cstdio>

int main()
{
    const switching::SwitchOutcome outcome =
        switching::disableAllSounds(switching::applicationFolder);
    std::fputs(description::failureReport(outcome).c_str(), stdout);
    return switching::succeeded(outcome) ? 0 : 1;
}
