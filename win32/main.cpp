#include "appfolder.h"
#include "com.h"
#include "systemlibrary.h"
#include "zedorarava.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    systemlibrary::searchSystemFolderOnly();
    systemlibrary::loadDelayedBySystem();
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
