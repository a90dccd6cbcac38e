// SPDX-License-Identifier: MIT
// What a structured exception was, in words: the name of its code and, for
// an access violation, which access to which address failed.
#pragma once

#include <string>
#include <string_view>

#include <windows.h>

#include "shell/win32/crash/report_texts.h"

namespace plinvor {

// The name that the Windows headers give `code`, e.g. "EXCEPTION_ACCESS_VIOLATION"
// for 0xC0000005; "" for a code with no name known here.
std::wstring_view ExceptionCodeName(DWORD code);

// The exception line of a report: the name and the code in hexadecimal,
// e.g. "EXCEPTION_INT_DIVIDE_BY_ZERO (0xC0000094)", or the words for an
// unknown code before it.
std::wstring DescribeExceptionCode(DWORD code, Language language);

// The message line of a report: what happened and where, e.g. "the
// processor or the system raised an exception at address 0x401a2b"; for an
// access violation or an in-page error, which access failed after it:
// "..., reading address 0x0" (the address that could not be read; the
// first address is the faulting instruction's).
std::wstring DescribeExceptionRecord(const EXCEPTION_RECORD& record, Language language);

// "0x" and `value` in lower-case hexadecimal, without leading zeros.
std::wstring HexText(unsigned long long value);

}  // namespace plinvor
