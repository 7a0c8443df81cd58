/*
 * Starts COM once, creates objects with it and ends it again, looking up each function in
 * ole32.dll at run time. createInstance() starts COM itself through ready(), so callers need no
 * call before it.
 */
#include "com.h"

#include "systemlibrary.h"

#include <objbase.h>

namespace com {

namespace {

bool started = false; // NOLINT(*-avoid-non-const-global-variables): the window's one thread

} // namespace

bool ready()
{
    if (started)
        return true;
    using Initialise = HRESULT(WINAPI *)(LPVOID, DWORD);
    const auto initialise = systemlibrary::function<Initialise>(L"ole32.dll", "CoInitializeEx");
    // On failure this stays false, so the next call tries again.
    started = initialise != nullptr &&
              SUCCEEDED(initialise(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    return started;
}

void end()
{
    if (!started)
        return;
    using Uninitialise = void(WINAPI *)();
    if (const auto uninitialise =
            systemlibrary::function<Uninitialise>(L"ole32.dll", "CoUninitialize"))
        uninitialise();
    // Lets a second end() do nothing and a later ready() start COM anew.
    started = false;
}

HRESULT createInstance(REFCLSID type, REFIID wanted, void **made)
{
    using Create = HRESULT(WINAPI *)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID *);
    const auto create = systemlibrary::function<Create>(L"ole32.dll", "CoCreateInstance");
    if (!ready() || create == nullptr)
        return E_NOINTERFACE;
    return create(type, nullptr, CLSCTX_INPROC_SERVER, wanted, made);
}

} // namespace com
