// SPDX-License-Identifier: MIT
#include "shell/win32/crash/exception_info.h"

#include <cxxabi.h>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include <windows.h>

#include "shell/win32/crash/report_texts.h"

namespace plinvor {

std::wstring WideFromNarrow(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  UINT codePage = CP_UTF8;
  // Strict UTF-8 comes first: invalid bytes make the call return 0, and then the ANSI code page is
  // tried. The filling call uses the measuring call's flags so that the two lengths agree.
  int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (length == 0) {
    codePage = CP_ACP;
    length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  }
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0, text.data(), size,
                      wide.data(), length);
  return wide;
}

ExceptionInfo CurrentException() {
  ExceptionInfo info;
  const std::type_info* type = abi::__cxa_current_exception_type();
  // When no exception is being handled, both fields stay empty.
  if (!type) return info;
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
  // A failed demangling (status not 0) falls back to the mangled name. The demangled buffer is
  // freed by the unique_ptr.
  info.type = WideFromNarrow(status == 0 && demangled ? demangled.get() : type->name());
  try {
    // Rethrowing lets a catch by std::exception read what(); any other type gets the fixed text.
    throw;
  } catch (const std::exception& e) {
    info.message = WideFromNarrow(e.what());
  } catch (...) {
    info.message = Text(ReportText::kUnknownException);
  }
  return info;
}

}  // namespace plinvor
