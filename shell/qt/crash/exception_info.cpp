// SPDX-License-Identifier: MIT
#include "shell/qt/crash/exception_info.h"

#include <cxxabi.h>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "shell/qt/crash/report_texts.h"

namespace plinvor {

ExceptionInfo CurrentException() {
  ExceptionInfo info;
  // A null type means no exception is being handled, so both fields stay empty.
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (!type) return info;
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
  // When demangling fails (status not 0), the mangled name from type_info stands instead.
  info.type = status == 0 && demangled ? demangled.get() : type->name();
  try {
    // Rethrowing the current exception lets the catch clauses below tell a std::exception, whose
    // what() is kept, from any other type.
    throw;
  } catch (const std::exception& e) {
    info.message = e.what();
  } catch (...) {
    info.message = Text(ReportText::kUnknownException);
  }
  return info;
}

}  // namespace plinvor
