// SPDX-License-Identifier: MIT
// BaseWindow: a window of the class library, its instance attached to its
// window (GWLP_USERDATA) and its messages dispatched to the instance's
// HandleMessage, guarded (exceptions.h).
#pragma once

#include <windows.h>

#include "shell/win32/classlib/exceptions.h"

namespace plinvor {

template <class Derived>
class BaseWindow {
 public:
  HWND Handle() const { return hwnd_; }

  BaseWindow(const BaseWindow&) = delete;
  BaseWindow& operator=(const BaseWindow&) = delete;

 protected:
  BaseWindow() = default;
  // The derived window has been taken down by now: its window gets no more
  // of its messages, only the default handling, while it is destroyed.
  ~BaseWindow() {
    if (!hwnd_) return;
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }

  // The window procedure of every window class of a Derived: the instance
  // comes as CreateWindowEx's last argument.
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Derived* self = nullptr;
    if (message == WM_NCCREATE) {
      self = static_cast<Derived*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
      self->hwnd_ = hwnd;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
      self = reinterpret_cast<Derived*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    }
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      self->hwnd_ = nullptr;
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (!GuardHandler([&] { result = self->HandleMessage(message, wParam, lParam); })) return 0;
    return result;
  }

  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
  }

  HWND hwnd_ = nullptr;
};

}  // namespace plinvor
