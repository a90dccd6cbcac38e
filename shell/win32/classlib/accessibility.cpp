// SPDX-License-Identifier: MIT
#include "shell/win32/classlib/accessibility.h"

#include <oleacc.h>

namespace plinvor {

namespace {

// Runs `use` with the annotation service, when there is one.
template <class F>
void WithPropServices(F use) {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                              reinterpret_cast<void**>(&services))) ||
      !services) {
    return;
  }
  use(*services);
  services->Release();
}

}  // namespace

void SetAccessibleName(HWND control, const wchar_t* name) {
  if (!name || !*name) return;
  WithPropServices([&](IAccPropServices& services) {
    services.SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, name);
  });
}

void ClearAccessibleName(HWND control) {
  WithPropServices([&](IAccPropServices& services) {
    MSAAPROPID props[] = {PROPID_ACC_NAME};
    services.ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props, 1);
  });
}

}  // namespace plinvor
