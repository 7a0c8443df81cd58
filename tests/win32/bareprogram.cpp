// The least program: what the system loads into it, it loads into any program.
//   bare_program [--load NAME.dll]
// --load loads NAME as a careless program would, by the old search order that looks beside the
// program first.
#include <windows.h>

#include <string>
#include <string_view>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int)
{
    std::wstring_view words(commandLine);
    constexpr std::wstring_view load = L"--load ";
    if (const std::size_t at = words.find(load); at != std::wstring_view::npos) {
        std::wstring library(words.substr(at + load.size()));
        library.resize(library.find(L' ') == std::wstring::npos ? library.size()
                                                                : library.find(L' '));
        LoadLibraryW(library.c_str());
    }
    return 0;
}
