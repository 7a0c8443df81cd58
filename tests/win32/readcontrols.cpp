// Prints the controls of the program's window with the caption given as a screen reader meets
// them: in their z-order, which screen readers read a window's controls in (and the dialog
// manager tabs through), each by its window text, which is its name to them. One to a line,
// in UTF-8; status 1 where no window has the caption.
#include <windows.h>

#include <cstdio>
#include <span>
#include <string>

namespace {

std::string utf8(const std::wstring &text)
{
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), needed,
                        nullptr, nullptr);
    return out;
}

std::wstring textOf(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::span<wchar_t *> arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() != 2)
        return 2;
    HWND window = FindWindowW(nullptr, arguments[1]);
    if (window == nullptr) {
        std::fprintf(stderr, "no window has that caption\n");
        return 1;
    }
    for (HWND control = GetWindow(window, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT))
        std::printf("%s\n", utf8(textOf(control)).c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
