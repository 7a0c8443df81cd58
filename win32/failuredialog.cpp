#include "failuredialog.h"

#include "appfolder.h"
#include "com.h"
#include "mainwindow.h"
#include "sentence.h"
#include "systemlibrary.h"
#include "systemtext.h"
#include "windowserrorcategory.h"
#include "windowsstrings.h"

#include <commctrl.h>
#include <shellapi.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Custom buttons report their ids through the same value as the common ones, so these stay clear
// of IDOK and IDCANCEL.
constexpr int openGameFolderButton = 100;
constexpr int startAsAdministratorButton = 101;

std::wstring systemWords(DWORD error)
{
    return switching::wideFromUtf8(switching::systemText(
        {static_cast<int>(error), switching::WindowsErrorCategory::instance()}));
}

// Explorer and the shell take no verbatim path and none longer than MAX_PATH; the folder's
// short name, where the drive keeps short names, often fits.
std::wstring shellPath(const std::wstring &path)
{
    std::wstring folder = switching::plainPath(path);
    // MAX_PATH counts the terminating null: 259 characters still fit, 260 do not.
    if (folder.size() < MAX_PATH)
        return folder;
    const std::wstring verbatim = switching::verbatimPath(folder);
    // Without a buffer the call returns the size needed, terminating null included; zero means it
    // failed, and the long path is tried as it is.
    const DWORD needed = GetShortPathNameW(verbatim.c_str(), nullptr, 0);
    if (needed == 0)
        return folder;
    std::wstring shortened(needed, L'\0');
    // On success the second call returns the length without the null, so the resize cuts the spare
    // character off.
    shortened.resize(GetShortPathNameW(verbatim.c_str(), shortened.data(), needed));
    return switching::plainPath(shortened);
}

// The shell, loaded only when a report needs it, starts a program with the verb given.
bool shellExecute(HWND owner, const wchar_t *verb, const std::wstring &file,
                  const std::wstring &folder = {})
{
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    // The program may end right after: the shell finishes starting what it was asked to first.
    request.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    request.hwnd = owner;
    request.lpVerb = verb;
    request.lpFile = file.c_str();
    request.lpDirectory = folder.empty() ? nullptr : folder.c_str();
    request.nShow = SW_SHOWNORMAL;
    using Execute = BOOL(WINAPI *)(SHELLEXECUTEINFOW *);
    const auto execute = systemlibrary::function<Execute>(L"shell32.dll", "ShellExecuteExW");
    if (execute == nullptr) {
        // Callers read the last error after a false, so a missing function has to leave one too.
        SetLastError(ERROR_PROC_NOT_FOUND);
        return false;
    }
    // The shell wants COM on the calling thread; without it some folders do not open.
    com::ready();
    return execute(&request) != FALSE;
}

// The system's own Explorer, by its full path, shows the folder. Started by its bare name, as
// the shell starts it for "open", a program is looked for first in the folder of the program
// that asks, and in the working folder: an explorer.exe in the game folder would run. It starts
// in the Windows folder, so that nothing it looks for is found in the working folder either.
bool showInExplorer(const std::wstring &folder)
{
    const UINT needed = GetSystemWindowsDirectoryW(nullptr, 0);
    if (needed == 0)
        return false;
    std::wstring windows(needed, L'\0');
    windows.resize(GetSystemWindowsDirectoryW(windows.data(), needed));
    if (windows.empty())
        return false;
    if (windows.back() != L'\\')
        windows += L'\\';
    const std::wstring explorer = windows + L"explorer.exe";
    // A backslash before the closing quote would escape it; a folder has no quote in its name.
    const std::wstring argument = folder.ends_with(L'\\') ? folder + L'\\' : folder;
    std::wstring commandLine = L'"' + explorer + L"\" \"" + argument + L'"';
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (CreateProcessW(explorer.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       windows.c_str(), &startup, &started) == FALSE)
        return false;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

// Escape comes from the dialog manager as IDCANCEL from no control. Windows' task dialog takes
// it as a cancel where cancelling is allowed; wine's takes a cancel only from closing the
// window, and leaves Escape unanswered. Escape clicks OK instead, as Return does, on both.
LRESULT CALLBACK escapeClicksOk(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR id, DWORD_PTR /*data*/)
{
    using PassOn = LRESULT(WINAPI *)(HWND, UINT, WPARAM, LPARAM);
    using Remove = BOOL(WINAPI *)(HWND, SUBCLASSPROC, UINT_PTR);
    static const auto passOn = systemlibrary::function<PassOn>(L"comctl32.dll", "DefSubclassProc");
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL && lParam == 0) {
        SendMessageW(dialog, TDM_CLICK_BUTTON, IDOK, 0);
        return 0;
    }
    if (message == WM_NCDESTROY) {
        static const auto remove =
            systemlibrary::function<Remove>(L"comctl32.dll", "RemoveWindowSubclass");
        if (remove != nullptr)
            remove(dialog, escapeClicksOk, id);
    }
    return passOn != nullptr ? passOn(dialog, message, wParam, lParam)
                             : DefWindowProcW(dialog, message, wParam, lParam);
}

void letEscapeClose(HWND dialog)
{
    using Subclass = BOOL(WINAPI *)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR);
    if (const auto subclass =
            systemlibrary::function<Subclass>(L"comctl32.dll", "SetWindowSubclass"))
        subclass(dialog, escapeClicksOk, 0, 0);
}

} // namespace

FailureDialog::Closed FailureDialog::show(HWND owner, const description::FailureReport &report)
{
    const std::wstring title = switching::wideFromUtf8(description::reportTitle());
    const std::wstring summary = switching::wideFromUtf8(report.summary);
    const std::wstring details = switching::wideFromUtf8(report.details);
    const std::wstring openCaption =
        switching::wideFromUtf8(description::translated(description::openGameFolderCaption));
    const std::wstring elevateCaption =
        switching::wideFromUtf8(description::translated(description::startAsAdministratorCaption));
    Shown shown;
    shown.folder = report.gameFolder.wstring();
    shown.content = summary;

    std::vector<TASKDIALOG_BUTTON> buttons;
    if (report.offersAdministrator())
        buttons.push_back({startAsAdministratorButton, elevateCaption.c_str()});
    if (!shown.folder.empty())
        buttons.push_back({openGameFolderButton, openCaption.c_str()});

    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.dwCommonButtons = TDCBF_OK_BUTTON;
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = // NOLINT(*-union-access)
        report.advice.alreadyDone ? TD_INFORMATION_ICON : TD_ERROR_ICON;
    config.pszContent = summary.c_str();
    config.pszFooter = details.c_str();
    config.pButtons = buttons.empty() ? nullptr : buttons.data();
    config.cButtons = static_cast<UINT>(buttons.size());
    config.nDefaultButton = IDOK;
    config.pfCallback = notified;
    config.lpCallbackData = reinterpret_cast<LONG_PTR>(&shown); // NOLINT(*-reinterpret-cast)
    using ShowTaskDialog = HRESULT(WINAPI *)(const TASKDIALOGCONFIG *, int *, int *, BOOL *);
    const auto showTaskDialog =
        systemlibrary::function<ShowTaskDialog>(L"comctl32.dll", "TaskDialogIndirect");
    if (showTaskDialog == nullptr || FAILED(showTaskDialog(&config, nullptr, nullptr, nullptr)))
        MessageBoxW(owner, (summary + L"\n\n" + details).c_str(), title.c_str(),
                    MB_OK | (report.advice.alreadyDone ? MB_ICONINFORMATION : MB_ICONERROR));
    return shown.startedElevated ? Closed::StartedElevated : Closed::Dismissed;
}

HRESULT CALLBACK FailureDialog::notified(HWND dialog, UINT notification, WPARAM wParam,
                                         LPARAM /*lParam*/, LONG_PTR data)
{
    auto *shown = reinterpret_cast<Shown *>(data); // NOLINT(*-reinterpret-cast,*-int-to-ptr)
    if (notification == TDN_CREATED) {
        // The shield says that the button asks for an administrator.
        SendMessageW(dialog, TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE, startAsAdministratorButton,
                     TRUE);
        letEscapeClose(dialog);
        shown->text.fit(dialog, shown->content);
        return S_OK;
    }
    if (notification != TDN_BUTTON_CLICKED)
        return S_OK;
    if (wParam == openGameFolderButton) {
        openFolder(dialog, shown->folder);
        // The report stays open beside the folder.
        return S_FALSE;
    }
    if (wParam == startAsAdministratorButton) {
        shown->startedElevated = startElevated(dialog);
        // Declined, the report stays, and nothing else happens.
        return shown->startedElevated ? S_OK : S_FALSE;
    }
    return S_OK;
}

void FailureDialog::openFolder(HWND dialog, const std::wstring &folder)
{
    if (showInExplorer(shellPath(folder)))
        return;
    const std::wstring reason = systemWords(GetLastError());
    const std::wstring text = switching::wideFromUtf8(description::sentence(
        "The game folder could not be shown: Windows was asked to open it in Explorer, and "
        "answered: %1$s. Open it by hand, in Explorer: %2$s",
        {switching::utf8FromWide(reason), switching::utf8FromWide(folder)}));
    MessageBoxW(dialog, text.c_str(), switching::wideFromUtf8(description::caption).c_str(),
                MB_OK | MB_ICONERROR);
}

// This same program, elevated, with no arguments: the player clicks again in that copy.
bool FailureDialog::startElevated(HWND dialog)
{
    std::error_code lost;
    const std::filesystem::path program = switching::programFile(lost);
    // Without the program's own path there is nothing to start: no message appears, and the report
    // stays open.
    if (lost)
        return false;
    // The runas verb makes Windows ask for consent. The program's own folder becomes the new
    // copy's working folder.
    if (shellExecute(dialog, L"runas", shellPath(program.wstring()),
                     shellPath(program.parent_path().wstring())))
        return true;
    const DWORD error = GetLastError();
    // Declining the prompt is the player's choice rather than a failure, so no message follows.
    if (error == ERROR_CANCELLED)
        return false;
    const std::wstring text = switching::wideFromUtf8(
        description::sentence("The program could not be started as administrator: %1$s.",
                              {switching::utf8FromWide(systemWords(error))}));
    MessageBoxW(dialog, text.c_str(), switching::wideFromUtf8(description::caption).c_str(),
                MB_OK | MB_ICONERROR);
    // False keeps the report open, so the player can try again or choose another button.
    return false;
}
