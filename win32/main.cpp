#include "appfolder.h"
#include "zedorarava.h"

#include <windows.h>

#include <objbase.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    // The shell, which opens the game folder, and the accessibility service both want COM in
    // a single-threaded apartment.
    const bool com =
        SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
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
    if (com)
        CoUninitialize();
    return exitCode;
}
