#include "appfolder.h"
#include "com.h"
#include "systemlibrary.h"
#include "zedorarava.h"

#include <windows.h>

namespace {

// The common controls bring the display driver and the theme with them, all loaded on the
// window's own thread: under wine each thread that draws opens a connection of its own to the
// X server, so on another thread the window's thread would pay for it again when it makes the
// window (the common controls and the window together: 37 against 40 ms, the median of 30
// starts), and a DLL loading on one thread while another draws can deadlock.
void loadWindowLibraries()
{
    systemlibrary::loadDelayedBySystem();
    systemlibrary::loadCommonControls();
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    systemlibrary::searchSystemFolderOnly();
    systemlibrary::disableInputMethods();
    loadWindowLibraries();
    int exitCode = 1;
    {
        ZedorArava window(instance, switching::applicationFolder);
        if (window.create(showCommand)) {
            MSG message{};
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                if (window.handleDialogKeys(message))
                    continue;
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            exitCode = static_cast<int>(message.wParam);
        }
    }
    com::end();
    return exitCode;
}
