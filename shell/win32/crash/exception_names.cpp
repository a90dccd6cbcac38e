// SPDX-License-Identifier: MIT
#include "shell/win32/crash/exception_names.h"

#include <cstdint>
#include <cwchar>

namespace plinvor {
namespace {

// One entry of the table: a code and its name as written in the Windows headers.
struct CodeName {
  DWORD code;
  const wchar_t* name;
};

// # turns the constant's name into text and L## makes it wide, so
// PLINVOR_CODE(EXCEPTION_BREAKPOINT) gives { EXCEPTION_BREAKPOINT, L"EXCEPTION_BREAKPOINT" }.
#define PLINVOR_CODE(code) \
  { code, L## #code }
constexpr CodeName kNames[] = {
    PLINVOR_CODE(EXCEPTION_ACCESS_VIOLATION),
    PLINVOR_CODE(EXCEPTION_ARRAY_BOUNDS_EXCEEDED),
    PLINVOR_CODE(EXCEPTION_BREAKPOINT),
    PLINVOR_CODE(EXCEPTION_DATATYPE_MISALIGNMENT),
    PLINVOR_CODE(EXCEPTION_FLT_DENORMAL_OPERAND),
    PLINVOR_CODE(EXCEPTION_FLT_DIVIDE_BY_ZERO),
    PLINVOR_CODE(EXCEPTION_FLT_INEXACT_RESULT),
    PLINVOR_CODE(EXCEPTION_FLT_INVALID_OPERATION),
    PLINVOR_CODE(EXCEPTION_FLT_OVERFLOW),
    PLINVOR_CODE(EXCEPTION_FLT_STACK_CHECK),
    PLINVOR_CODE(EXCEPTION_FLT_UNDERFLOW),
    PLINVOR_CODE(EXCEPTION_GUARD_PAGE),
    PLINVOR_CODE(EXCEPTION_ILLEGAL_INSTRUCTION),
    PLINVOR_CODE(EXCEPTION_IN_PAGE_ERROR),
    PLINVOR_CODE(EXCEPTION_INT_DIVIDE_BY_ZERO),
    PLINVOR_CODE(EXCEPTION_INT_OVERFLOW),
    PLINVOR_CODE(EXCEPTION_INVALID_DISPOSITION),
    PLINVOR_CODE(EXCEPTION_INVALID_HANDLE),
    PLINVOR_CODE(EXCEPTION_NONCONTINUABLE_EXCEPTION),
    PLINVOR_CODE(EXCEPTION_PRIV_INSTRUCTION),
    PLINVOR_CODE(EXCEPTION_SINGLE_STEP),
    PLINVOR_CODE(EXCEPTION_STACK_OVERFLOW),
    PLINVOR_CODE(STATUS_HEAP_CORRUPTION),
    PLINVOR_CODE(STATUS_STACK_BUFFER_OVERRUN),
    PLINVOR_CODE(STATUS_INVALID_CRUNTIME_PARAMETER),
    PLINVOR_CODE(STATUS_ASSERTION_FAILURE),
    // What GCC's unwinder raises for a C++ exception on x86-64 ("GCC" in
    // ASCII): seen here when a throw found no handler.
    {0x20474343, L"GCC C++ exception"},
};
#undef PLINVOR_CODE

}  // namespace

// A linear search of the table; a code not in it gives an empty view. Found names are string
// literals, so the view never dangles.
std::wstring_view ExceptionCodeName(DWORD code) {
  for (const CodeName& entry : kNames) {
    if (entry.code == code) return entry.name;
  }
  return {};
}

// Lower-case hexadecimal without padding, so 6699 gives "0x1a2b". The 24 characters hold "0x", 16
// digits and the null.
std::wstring HexText(unsigned long long value) {
  wchar_t text[24];
  std::swprintf(text, std::size(text), L"0x%llx", value);
  return text;
}

std::wstring DescribeExceptionCode(DWORD code, Language language) {
  wchar_t number[16];
  // Always eight upper-case digits, so EXCEPTION_ACCESS_VIOLATION gives
  // "EXCEPTION_ACCESS_VIOLATION (0xC0000005)". A code not in the table gets the unknown-code words
  // before the number.
  std::swprintf(number, std::size(number), L"0x%08lX", static_cast<unsigned long>(code));
  std::wstring_view name = ExceptionCodeName(code);
  if (name.empty()) name = Text(ReportText::kUnknownCode, language);
  return std::wstring(name) + L" (" + number + L")";
}

// Starts with the structured-exception words and the faulting instruction's address. Only for an
// access violation or in-page error carrying both parameters does it add which access failed and
// the address it aimed at.
std::wstring DescribeExceptionRecord(const EXCEPTION_RECORD& record, Language language) {
  std::wstring text(Text(ReportText::kStructuredException, language));
  const auto where = reinterpret_cast<std::uintptr_t>(record.ExceptionAddress);
  text += Text(ReportText::kAtAddress, language);
  text += HexText(where);
  const bool accessFault =
      record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION || record.ExceptionCode == EXCEPTION_IN_PAGE_ERROR;
  if (accessFault && record.NumberParameters >= 2) {
    // The first parameter says which access (0 read, 1 write, 8 execution
    // prevented), the second the address that could not be reached.
    switch (record.ExceptionInformation[0]) {
      case 0: text += Text(ReportText::kReadingAddress, language); break;
      case 8: text += Text(ReportText::kExecutingAddress, language); break;
      // Value 1, and any value other than 0 and 8, is reported as a write.
      default: text += Text(ReportText::kWritingAddress, language); break;
    }
    text += HexText(record.ExceptionInformation[1]);
  }
  return text;
}

}  // namespace plinvor
