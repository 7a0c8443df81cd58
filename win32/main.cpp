#include "appfolder.h"
#include "com.h"
#include "systemlibrary.h"
#include "zedorarava.h"

#include <windows.h>

namespace {

DWORD WINAPI loadWindowLibraries(void *)
{
    systemlibrary::loadDelayedBySystem();
    systemlibrary::loadCommonControls();
    return 0;
}

// The common controls bring the display driver and the theme with them. Under wine, on a
// machine of two processors or more, all three start in less than half the time on a thread
// of their own as on the window's thread (the common controls' start: 30 against 70 ms, the
// median of six starts), and the window shows a fifth sooner; on one processor it gains
// little. The window's thread waits for them and does nothing meanwhile: a DLL loading on one
// thread while another makes windows can deadlock in wine.
void loadWindowLibrariesAside()
{
    HANDLE loading = CreateThread(nullptr, 0, loadWindowLibraries, nullptr, 0, nullptr);
    if (loading == nullptr) {
        loadWindowLibraries(nullptr);
        return;
    }
    WaitForSingleObject(loading, INFINITE);
    CloseHandle(loading);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    systemlibrary::searchSystemFolderOnly();
    systemlibrary::disableInputMethods();
    loadWindowLibrariesAside();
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
