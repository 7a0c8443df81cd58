// The anchor for the Windows program's start: a window of the same standard controls, themed
// through the common controls 6 that its manifest asks for, and nothing else the program does:
// four push buttons, three labels and a sunken frame in DEFAULT_GUI_FONT, at the program's
// places at 96 dpi. What any window of such controls must pay before it is on the screen.

#include <windows.h>

#include <commctrl.h>

#include <array>

namespace {

struct Child
{
    const wchar_t *className;
    const wchar_t *text;
    DWORD style;
    DWORD extendedStyle;
    RECT place; // left, top, width, height
};

constexpr DWORD button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE;
constexpr DWORD label = WS_CHILD | WS_VISIBLE | SS_NOPREFIX;

constexpr std::array<Child, 8> children{{
    {L"BUTTON", L"Disable all sounds", button, 0, {0, 24, 97, 41}},
    {L"BUTTON", L"Enable only plimo sound", button, 0, {0, 72, 97, 41}},
    {L"BUTTON", L"Restore all", button, 0, {112, 72, 97, 41}},
    {L"BUTTON", L"Alert to desktop when plimo drops", button, 0, {112, 24, 97, 41}},
    {L"STATIC",
     L"Some lines of instructions, long enough to wrap onto a few lines of the label",
     label | SS_LEFT,
     0,
     {0, 168, 209, 81}},
    {L"STATIC", L"Created By", label | SS_CENTER, 0, {232, 128, 121, 17}},
    {L"STATIC", nullptr, WS_CHILD | WS_VISIBLE, WS_EX_CLIENTEDGE, {216, 200, 145, 49}},
    {L"STATIC", L"-Credits-", label | SS_CENTER, 0, {218, 202, 137, 45}},
}};

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    const INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&common);
    WNDCLASSEXW themed{};
    themed.cbSize = sizeof themed;
    themed.lpfnWndProc = procedure;
    themed.hInstance = instance;
    themed.hCursor = LoadCursorW(nullptr, IDC_ARROW); // NOLINT(*-pro-type-cstyle-cast)
    themed.hbrBackground = GetSysColorBrush(COLOR_BTNSHADOW);
    themed.lpszClassName = L"ThemedWindow";
    RegisterClassExW(&themed);
    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT outer{0, 0, 365, 252};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    HWND window = CreateWindowExW(0, L"ThemedWindow", L"Themed window", style, CW_USEDEFAULT,
                                  CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top,
                                  nullptr, nullptr, instance, nullptr);
    auto *font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (const Child &child : children) {
        HWND made = CreateWindowExW(child.extendedStyle, child.className, child.text, child.style,
                                    child.place.left, child.place.top, child.place.right,
                                    child.place.bottom, window, nullptr, instance, nullptr);
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE); // NOLINT
    }
    ShowWindow(window, showCommand);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
