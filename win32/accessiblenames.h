#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

struct IAccPropServices;

// The names and descriptions that screen readers give the controls, where the control's own
// text does not say what it is. Needs COM on the thread; without it, or on a system that
// lacks the service, the controls keep the names their texts give.
class AccessibleNames
{
public:
    AccessibleNames() = default;
    ~AccessibleNames();

    AccessibleNames(const AccessibleNames &) = delete;
    AccessibleNames &operator=(const AccessibleNames &) = delete;
    AccessibleNames(AccessibleNames &&) = delete;
    AccessibleNames &operator=(AccessibleNames &&) = delete;

    // False where the service could not be had or did not take a name: the control keeps the
    // name its text gives, and the caller may try again when it is next asked.
    bool name(HWND control, std::string_view name, std::string_view description);
    // Before the controls go: the service keeps what it was told until then.
    void forgetAll();

private:
    IAccPropServices *services_ = nullptr;
    std::vector<HWND> named_;
};
