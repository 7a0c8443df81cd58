#include "com.h"
#include "systemlibrary.h"

#include <doctest/doctest.h>

#include <objbase.h>
#include <shellapi.h>

TEST_CASE("system functions are found when asked for, and what is not there is nullptr")
{
    using Execute = BOOL(WINAPI *)(SHELLEXECUTEINFOW *);
    const bool found = systemlibrary::function<Execute>(L"shell32.dll", "ShellExecuteExW");
    CHECK(found);
    const bool missing = systemlibrary::function<Execute>(L"shell32.dll", "NoSuchFunction");
    CHECK_FALSE(missing);
    // Only the system folder is searched: a DLL of that name beside the program is no system
    // DLL.
    CHECK(systemlibrary::load(L"plimo-no-such-library.dll") == nullptr);
}

TEST_CASE("COM starts once, on first need, and ends")
{
    CHECK(com::ready());
    CHECK(com::ready());
    IUnknown *made = nullptr;
    // CLSID_StdGlobalInterfaceTable, which every COM has.
    constexpr CLSID globalTable{0x00000323, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
    constexpr IID unknown{0x00000000, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
    void *answer = nullptr;
    CHECK(SUCCEEDED(com::createInstance(globalTable, unknown, &answer)));
    made = static_cast<IUnknown *>(answer);
    if (made != nullptr)
        made->Release();
    com::end();
}

TEST_CASE("once the search is barred, a DLL beside the program is not loaded by its name")
{
    // planted_dll.dll, of this build, lies beside this test.
    constexpr const wchar_t *planted = L"planted_dll.dll";
    HMODULE found = LoadLibraryW(planted);
    REQUIRE_MESSAGE(found != nullptr, "the planted DLL is not beside the test");
    FreeLibrary(found);
    REQUIRE(GetModuleHandleW(planted) == nullptr);

    CHECK(systemlibrary::searchSystemFolderOnly());
    CHECK(LoadLibraryW(planted) == nullptr);
    CHECK(LoadLibraryExW(planted, nullptr, 0) == nullptr);
    // What the system folder holds is still found.
    CHECK(LoadLibraryW(L"msimg32.dll") != nullptr);
}
