#include "accessiblenames.h"
#include "com.h"
#include "systemlibrary.h"

#include <doctest/doctest.h>

#include <oleacc.h>

#include <string>

TEST_CASE("a name given to a control is what a screen reader reads, and a failure is told")
{
    // A window for messages alone: the tests have no screen.
    HWND control = CreateWindowExW(0, L"STATIC", L"its own text", 0, 0, 0, 100, 20, HWND_MESSAGE,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    REQUIRE(control != nullptr);
    {
        AccessibleNames names;
        // Where the system has the service, it takes the name; where it has not (wine), the
        // answer says so, and the control keeps the name its text gives.
        const bool taken = names.name(control, "the name given", "what it is");
        using FromWindow = HRESULT(WINAPI *)(HWND, DWORD, REFIID, void **);
        const auto fromWindow =
            systemlibrary::function<FromWindow>(L"oleacc.dll", "AccessibleObjectFromWindow");
        const bool found = fromWindow != nullptr;
        REQUIRE(found);
        // IID_IAccessible.
        constexpr IID accessibleObject{
            0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
        IAccessible *accessible = nullptr;
        REQUIRE(SUCCEEDED(fromWindow(control, static_cast<DWORD>(OBJID_CLIENT), accessibleObject,
                                     reinterpret_cast<void **>(&accessible)))); // NOLINT
        VARIANT self{};
        self.vt = VT_I4;          // NOLINT(*-union-access)
        self.lVal = CHILDID_SELF; // NOLINT(*-union-access): what VARIANT is
        BSTR read = nullptr;
        REQUIRE(SUCCEEDED(accessible->get_accName(self, &read)));
        const std::wstring heard = read != nullptr ? read : L"";
        CHECK(heard == (taken ? L"the name given" : L"its own text"));
        if (read != nullptr) {
            using FreeString = void(WINAPI *)(BSTR);
            if (const auto free =
                    systemlibrary::function<FreeString>(L"oleaut32.dll", "SysFreeString"))
                free(read);
        }
        accessible->Release();
        names.forgetAll();
    }
    DestroyWindow(control);
    com::end();
}
