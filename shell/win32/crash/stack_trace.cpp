// SPDX-License-Identifier: MIT
#include "shell/win32/crash/stack_trace.h"

#include <algorithm>
#include <cwchar>
#include <mutex>
#include <type_traits>

#include <dbghelp.h>

#include "shell/win32/crash/exception_names.h"
#include "shell/win32/crash/system_function.h"

namespace plinvor {
namespace {

std::mutex dbghelpLock;  // dbghelp is not thread-safe

// dbghelp's functions, loaded at the first walk (system_function.h): no
// start-up pays for the stack walker.
struct Dbghelp {
  decltype(&SymSetOptions) symSetOptions = nullptr;
  decltype(&SymGetOptions) symGetOptions = nullptr;
  decltype(&SymInitializeW) symInitialize = nullptr;
  decltype(&SymRefreshModuleList) symRefreshModuleList = nullptr;
  decltype(&SymFromAddrW) symFromAddr = nullptr;
  decltype(&SymGetLineFromAddrW64) symGetLineFromAddr = nullptr;
  decltype(&StackWalk64) stackWalk = nullptr;
  decltype(&SymFunctionTableAccess64) symFunctionTableAccess = nullptr;
  decltype(&SymGetModuleBase64) symGetModuleBase = nullptr;

  // True when every function was found.
  bool Load() {
    auto find = [](auto& entry, const char* name) {
      entry = SystemFunction<std::remove_reference_t<decltype(entry)>>(L"dbghelp.dll", name);
      return entry != nullptr;
    };
    return find(symSetOptions, "SymSetOptions") && find(symGetOptions, "SymGetOptions") &&
           find(symInitialize, "SymInitializeW") && find(symRefreshModuleList, "SymRefreshModuleList") &&
           find(symFromAddr, "SymFromAddrW") && find(symGetLineFromAddr, "SymGetLineFromAddrW64") &&
           find(stackWalk, "StackWalk64") && find(symFunctionTableAccess, "SymFunctionTableAccess64") &&
           find(symGetModuleBase, "SymGetModuleBase64");
  }
};

Dbghelp dbghelp;
bool dbghelpLoaded = false;  // every function of `dbghelp` found
bool dbghelpTried = false;
bool symbolsReady = false;

// Loads dbghelp and the symbol handler once; later calls take the modules
// loaded since. False when there is no dbghelp to walk the stack with.
bool PrepareSymbols(HANDLE process) {
  if (!dbghelpTried) {
    dbghelpTried = true;
    dbghelpLoaded = dbghelp.Load();
  }
  if (!dbghelpLoaded) return false;
  if (symbolsReady) {
    dbghelp.symRefreshModuleList(process);
    return true;
  }
  dbghelp.symSetOptions(dbghelp.symGetOptions() | SYMOPT_UNDNAME | SYMOPT_DEFERRED_LOADS | SYMOPT_LOAD_LINES |
                        SYMOPT_FAIL_CRITICAL_ERRORS | SYMOPT_NO_PROMPTS);
  symbolsReady = dbghelp.symInitialize(process, nullptr, TRUE) != FALSE;
  return true;
}

void NameModule(StackFrame& frame) {
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          reinterpret_cast<LPCWSTR>(frame.address), &module)) {
    return;
  }
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  if (length == 0) return;
  std::wstring_view name(path, length);
  if (const std::size_t slash = name.find_last_of(L"\\/"); slash != std::wstring_view::npos) {
    name.remove_prefix(slash + 1);
  }
  frame.module = name;
  frame.offset = frame.address - reinterpret_cast<std::uintptr_t>(module);
}

void NameFunction(HANDLE process, StackFrame& frame, bool returnAddress) {
  // A return address points after the call, sometimes to the next line or
  // the next function: look up the call instruction's last byte instead.
  const DWORD64 lookup = frame.address - (returnAddress ? 1 : 0);
  alignas(SYMBOL_INFOW) unsigned char buffer[sizeof(SYMBOL_INFOW) + 256 * sizeof(wchar_t)] = {};
  auto* symbol = reinterpret_cast<SYMBOL_INFOW*>(buffer);
  symbol->SizeOfStruct = sizeof(SYMBOL_INFOW);
  symbol->MaxNameLen = 256;
  DWORD64 displacement = 0;
  if (dbghelp.symFromAddr(process, lookup, &displacement, symbol)) {
    frame.function.assign(symbol->Name, wcsnlen(symbol->Name, symbol->MaxNameLen));
    frame.displacement = static_cast<std::uintptr_t>(frame.address - symbol->Address);
  }
  IMAGEHLP_LINEW64 line = {};
  line.SizeOfStruct = sizeof line;
  DWORD lineDisplacement = 0;
  if (dbghelp.symGetLineFromAddr(process, lookup, &lineDisplacement, &line) && line.FileName) {
    frame.file = line.FileName;
    frame.line = line.LineNumber;
  }
}

// `skip` frames from the top are left out. The first frame left is the
// faulting instruction when `exactFirst`, else a return address.
std::vector<StackFrame> Walk(HANDLE thread, CONTEXT context, std::size_t skip, bool exactFirst) {
  std::vector<StackFrame> frames;
  HANDLE process = GetCurrentProcess();
  std::lock_guard lock(dbghelpLock);
  if (!PrepareSymbols(process)) return frames;
  STACKFRAME64 frame = {};
#if defined(_M_X64) || defined(__x86_64__)
  constexpr DWORD kMachine = IMAGE_FILE_MACHINE_AMD64;
  frame.AddrPC.Offset = context.Rip;
  frame.AddrFrame.Offset = context.Rbp;
  frame.AddrStack.Offset = context.Rsp;
#elif defined(_M_IX86) || defined(__i386__)
  constexpr DWORD kMachine = IMAGE_FILE_MACHINE_I386;
  frame.AddrPC.Offset = context.Eip;
  frame.AddrFrame.Offset = context.Ebp;
  frame.AddrStack.Offset = context.Esp;
#else
#error "a stack walk for this processor is still to be written"
#endif
  frame.AddrPC.Mode = AddrModeFlat;
  frame.AddrFrame.Mode = AddrModeFlat;
  frame.AddrStack.Mode = AddrModeFlat;
  std::vector<std::uintptr_t> addresses;
  std::uintptr_t lastStack = 0;
  while (addresses.size() < kMaxWalk &&
         dbghelp.stackWalk(kMachine, process, thread, &frame, &context, nullptr,
                           dbghelp.symFunctionTableAccess, dbghelp.symGetModuleBase, nullptr)) {
    if (frame.AddrPC.Offset == 0) break;
    // A stack only grows back towards its base: a walk that stands still
    // has lost its way.
    if (!addresses.empty() && frame.AddrStack.Offset <= lastStack) break;
    lastStack = static_cast<std::uintptr_t>(frame.AddrStack.Offset);
    if (skip > 0) {
      --skip;
    } else {
      addresses.push_back(static_cast<std::uintptr_t>(frame.AddrPC.Offset));
    }
  }
  // A deep recursion keeps its first frames and the outermost ones, which
  // say how it began.
  const std::size_t left = addresses.size() > kMaxFrames ? addresses.size() - kMaxFrames : 0;
  for (std::size_t i = 0; i < addresses.size(); ++i) {
    if (left > 0 && i == kFramesBeforeGap) {
      StackFrame gap;
      gap.omitted = left;
      frames.push_back(std::move(gap));
      i += left - 1;
      continue;
    }
    StackFrame named;
    named.index = i;
    named.address = addresses[i];
    NameModule(named);
    if (symbolsReady) NameFunction(process, named, i > 0 || !exactFirst);
    frames.push_back(std::move(named));
  }
  return frames;
}

}  // namespace

std::vector<StackFrame> WalkStack(HANDLE thread, const CONTEXT& context) {
  return Walk(thread, context, 0, true);
}

#if defined(_M_IX86) || defined(__i386__)
// On x86, Wine's RtlCaptureContext gives a context from which dbghelp's
// unwinder loses its way in code without frame pointers. The caller's state
// at the return from here is known exactly instead: its instruction (the
// return address), its stack pointer after the return and its frame
// pointer, which this function (with a frame pointer of its own) saved.
__attribute__((noinline, optimize("no-omit-frame-pointer"))) std::vector<StackFrame> WalkCurrentStack(
    std::size_t skip) {
  auto* const frame = static_cast<DWORD*>(__builtin_frame_address(0));
  CONTEXT context = {};
  context.ContextFlags = CONTEXT_FULL;
  context.Eip = reinterpret_cast<DWORD>(__builtin_return_address(0));
  context.Ebp = frame[0];
  context.Esp = reinterpret_cast<DWORD>(frame + 2);
  // The first frame is the caller, at a return address.
  return Walk(GetCurrentThread(), context, skip, false);
}
#else
__attribute__((noinline)) std::vector<StackFrame> WalkCurrentStack(std::size_t skip) {
  CONTEXT context = {};
  context.ContextFlags = CONTEXT_FULL;
  RtlCaptureContext(&context);
  // The first frame is this function itself.
  return Walk(GetCurrentThread(), context, skip + 1, false);
}
#endif

std::wstring FormatFrame(const StackFrame& frame, Language language) {
  wchar_t number[16];
  if (frame.omitted > 0) {
    std::swprintf(number, std::size(number), L"  ... %zu", frame.omitted);
    return number + std::wstring(Text(ReportText::kFramesLeftOut, language));
  }
  std::swprintf(number, std::size(number), L"  #%-2zu ", frame.index);
  std::wstring line = number;
  if (frame.module.empty()) {
    line += HexText(frame.address);
  } else {
    line += frame.module + L"+" + HexText(frame.offset);
  }
  if (!frame.function.empty()) {
    line += L"  " + frame.function + L"+" + HexText(frame.displacement);
  }
  if (!frame.file.empty()) {
    line += L" (" + frame.file + L":" + std::to_wstring(frame.line) + L")";
  }
  return line;
}

std::wstring FormatTrace(const std::vector<StackFrame>& frames, Language language) {
  std::wstring text(Text(ReportText::kStackTrace, language));
  text += L"\n";
  bool anyFunction = false;
  for (const StackFrame& frame : frames) {
    text += FormatFrame(frame, language) + L"\n";
    anyFunction = anyFunction || !frame.function.empty();
  }
  if (!anyFunction) {
    text += Text(ReportText::kNoDebugInformation, language);
    text += L"\n";
  }
  return text;
}

}  // namespace plinvor
