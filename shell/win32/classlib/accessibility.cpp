// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/accessibility.h"

#include <oleacc.h>

#include "shell/win32/crash/system_function.h"

namespace plinvor {

namespace {

// Runs `use` with the annotation service, when there is one. COM is started
// on this thread (the window's) at the first use: the first query of an
// assistive tool, never the program's start.
template <class F>
void WithPropServices(F use) {
  static const auto coInitializeEx =
      SystemFunction<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
  static const auto coCreateInstance =
      SystemFunction<decltype(&CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
  // Left started until the process ends; a thread already in COM is fine
  // as it is (RPC_E_CHANGED_MODE).
  static const bool started = [] {
    if (!coInitializeEx || !coCreateInstance) return false;
    const HRESULT result = coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
  }();
  if (!started) return;
  IAccPropServices* services = nullptr;
  if (FAILED(coCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                              reinterpret_cast<void**>(&services))) ||
      !services) {
    return;
  }
  use(*services);
  services->Release();
}

}  // namespace

void SetAccessibleTexts(HWND control, const wchar_t* name, const wchar_t* description) {
  const bool hasName = name && *name, hasDescription = description && *description;
  if (!hasName && !hasDescription) return;
  WithPropServices([&](IAccPropServices& services) {
    const auto id = static_cast<DWORD>(OBJID_CLIENT);
    if (hasName) services.SetHwndPropStr(control, id, CHILDID_SELF, PROPID_ACC_NAME, name);
    if (hasDescription)
      services.SetHwndPropStr(control, id, CHILDID_SELF, PROPID_ACC_DESCRIPTION, description);
  });
}

void ClearAccessibleTexts(HWND control) {
  WithPropServices([&](IAccPropServices& services) {
    MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    services.ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props, 2);
  });
}

}  // namespace plinvor
