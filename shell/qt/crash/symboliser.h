// SPDX-License-Identifier: MIT
// Names the frames of a fatal signal's stack trace: each one's function, file
// and line, and the calls inlined there, from eu-addr2line (elfutils) run in
// a child process for at most 10 s.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plinvor {

// Frames named at most; those beyond are left out.
constexpr std::size_t kSymboliserMaxFrames = 64;

// eu-addr2line on PATH (/usr/bin:/bin when PATH is not set), or "". Not for
// a signal handler: it allocates.
std::string FindSymboliser();

// Runs `symboliser` on `frames` of this process, the first the interrupted
// instruction and the others return addresses. Its answer, one line
// "0x...: function at file:line" a frame with the calls inlined there on
// indented lines beneath, goes to `out`, cut off at `size`. Returns its
// length, or -1 with `why` saying what went wrong ("" as `symboliser` means
// not installed).
// Async-signal-safe, for the fatal signal's handler: the child is made with
// _Fork (no fork handlers run) and does nothing but exec, without an
// environment (nothing, debuginfod among others, reaches the network). Once
// a process: the arguments are kept in static storage.
long Symbolise(const char* symboliser, const std::uintptr_t* frames, std::size_t count, char* out,
               std::size_t size, const char*& why);

}  // namespace plinvor
