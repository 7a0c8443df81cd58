#include "failuredialog.h"

#include "mainwindow.h"
#include "windowsstrings.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>

namespace {

constexpr int openGameFolderButton = 100;

} // namespace

void FailureDialog::show(HWND owner, const description::FailureReport &report)
{
    const std::wstring title = switching::wideFromUtf8(description::caption);
    const std::wstring summary = switching::wideFromUtf8(report.summary);
    const std::wstring details = switching::wideFromUtf8(report.details);
    const std::wstring folder = report.gameFolder.wstring();
    const std::wstring openCaption = switching::wideFromUtf8(description::openGameFolderCaption);
    const TASKDIALOG_BUTTON openGameFolder{openGameFolderButton, openCaption.c_str()};

    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.dwCommonButtons = TDCBF_OK_BUTTON;
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = // NOLINT(*-union-access)
        report.alreadyDone ? TD_INFORMATION_ICON : TD_ERROR_ICON;
    config.pszContent = summary.c_str();
    config.pszFooter = details.c_str();
    if (!folder.empty()) {
        config.pButtons = &openGameFolder;
        config.cButtons = 1;
    }
    config.nDefaultButton = IDOK;
    config.pfCallback = notified;
    config.lpCallbackData =
        reinterpret_cast<LONG_PTR>(folder.c_str()); // NOLINT(*-reinterpret-cast)
    if (FAILED(TaskDialogIndirect(&config, nullptr, nullptr, nullptr)))
        MessageBoxW(owner, (summary + L"\n\n" + details).c_str(), title.c_str(),
                    MB_OK | (report.alreadyDone ? MB_ICONINFORMATION : MB_ICONERROR));
}

HRESULT CALLBACK FailureDialog::notified(HWND dialog, UINT notification, WPARAM wParam,
                                         LPARAM /*lParam*/, LONG_PTR data)
{
    if (notification == TDN_BUTTON_CLICKED && wParam == openGameFolderButton) {
        const auto *folder =
            reinterpret_cast<const wchar_t *>(data); // NOLINT(*-reinterpret-cast,*-int-to-ptr)
        ShellExecuteW(dialog, L"open", folder, nullptr, nullptr, SW_SHOWNORMAL);
        // The report stays open beside the folder.
        return S_FALSE;
    }
    return S_OK;
}
