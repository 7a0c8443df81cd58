/*
 * Gives controls their names and descriptions for screen readers through the system's
 * accessibility property service. name() creates the service on first use and remembers each
 * control, forgetAll() clears what was set, and the destructor does the same before it releases
 * the service.
 */
#include "accessiblenames.h"

#include "com.h"
#include "windowsstrings.h"

#include <initguid.h> // the service's identifiers are defined here, in this file alone

#include <oleacc.h>

#include <array>
#include <string>
#include <utility>

AccessibleNames::~AccessibleNames()
{
    forgetAll();
    if (services_ != nullptr)
        services_->Release();
}

bool AccessibleNames::name(HWND control, std::string_view name, std::string_view description)
{
    if (services_ == nullptr &&
        FAILED(com::createInstance(CLSID_AccPropServices, IID_IAccPropServices,
                                   reinterpret_cast<void **>(&services_)))) { // NOLINT
        // Back to null, so that the next call tries again and the destructor has nothing to
        // release.
        services_ = nullptr;
        return false;
    }
    const std::array<std::pair<const GUID &, std::string_view>, 2> properties{
        {{PROPID_ACC_NAME, name}, {PROPID_ACC_DESCRIPTION, description}}};
    bool taken = true;
    for (const auto &[property, text] : properties) {
        if (text.empty())
            continue;
        const std::wstring wide = switching::wideFromUtf8(text);
        // The call stands to the left of &&, so a refused name does not keep the description from
        // being set.
        taken = SUCCEEDED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                                    CHILDID_SELF, property, wide.c_str())) &&
                taken;
    }
    // What was taken is cleared at the end, whatever else was not.
    named_.push_back(control);
    return taken;
}

void AccessibleNames::forgetAll()
{
    if (services_ == nullptr)
        return;
    const std::array<MSAAPROPID, 2> properties{PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    for (HWND control : named_)
        services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                  properties.data(), static_cast<int>(properties.size()));
    // Emptied so that a later call, such as the destructor's, does not clear the same controls
    // again.
    named_.clear();
}
