// SPDX-License-Identifier: MIT
// Stack traces: the frames of a thread's stack, walked from a processor
// context with dbghelp, each named by its module and offset in it, and by
// function, file and line where dbghelp finds debug information (under
// Wine it reads the DWARF that a mingw build leaves in the executable; on
// Windows it reads PDB files and usually finds none for a mingw build).
//
// dbghelp serves one caller at a time: the walks here take a lock of their
// own, so that a report on one thread waits for one under way on another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

#include "shell/win32/crash/report_texts.h"

namespace plinvor {

struct StackFrame {
  std::size_t index = 0;  // 0 for the most recent
  std::size_t omitted = 0;  // > 0: not a frame, but this many frames left out here
  std::uintptr_t address = 0;  // the instruction (first frame) or the return address
  std::wstring module;  // the module's file name without its folder; "" when no module holds it
  std::uintptr_t offset = 0;  // address - the module's base
  std::wstring function;  // "" when no debug information names it
  std::uintptr_t displacement = 0;  // from the function's start
  std::wstring file;  // "" when no line is known
  unsigned long line = 0;
};

// A trace names at most kMaxFrames frames: of a deeper stack (a runaway
// recursion), the kFramesBeforeGap most recent and the outermost ones, with
// one entry in between that counts the frames left out. The walk itself
// stops after kMaxWalk frames.
constexpr std::size_t kMaxFrames = 64;
constexpr std::size_t kFramesBeforeGap = 48;
constexpr std::size_t kMaxWalk = 100000;

// The frames of the stack of `thread` (of this process) from `context`, the
// state of its processor at the fault, most recent first. The thread need
// not be the calling one, but it must stay still while it is walked (the
// crashed thread waits for its report).
std::vector<StackFrame> WalkStack(HANDLE thread, const CONTEXT& context);

// The frames of the calling thread from its caller's caller on: `skip`
// frames more are left out (the reporter's own).
std::vector<StackFrame> WalkCurrentStack(std::size_t skip);

// One line of a trace: "  #3  crash_probe_win32.exe+0x1a2b  Crash+0x1b
// (probe.cpp:42)", "  #3  0x7b012345" outside any module, or "  ... 12
// frames left out" for a gap.
std::wstring FormatFrame(const StackFrame& frame, Language language);

// A trace as a report holds it: a heading line, one line per frame, and,
// when no frame has a function name, one line that says so.
std::wstring FormatTrace(const std::vector<StackFrame>& frames, Language language);

}  // namespace plinvor
