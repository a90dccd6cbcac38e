// SPDX-License-Identifier: MIT
#include "shell/qt/crash/signal_trace.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <ucontext.h>
#include <unistd.h>

#include "shell/qt/crash/report_texts.h"
#include "shell/qt/crash/symboliser.h"

namespace plinvor {
namespace {

constexpr std::size_t kMaxFrames = kSymboliserMaxFrames;

// The executable mappings of /proc/self/maps: with them, the raw addresses
// of a signal's stack trace resolve offline (addr2line -e <file> <offset>).
void WriteExecutableMappings(CrashReport& out) {
  const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (maps < 0) return;
  out << Text(ReportText::kMappings) << "\n";
  char chunk[4096];
  char line[1024];
  std::size_t len = 0;
  ssize_t n;
  while ((n = read(maps, chunk, sizeof chunk)) != 0) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (ssize_t i = 0; i < n; ++i) {
      if (len < sizeof line - 1) line[len++] = chunk[i];
      if (chunk[i] != '\n') continue;
      if (line[len - 1] != '\n') line[len++] = '\n';
      // "start-end perms offset dev inode path": perms is "r-xp" and the like.
      const char* perms = static_cast<const char*>(std::memchr(line, ' ', len));
      if (perms && perms + 4 < line + len && perms[3] == 'x') out << std::string_view(line, len);
      len = 0;
    }
  }
  close(maps);
}

// The symboliser's lines, "0x...: function at file:line", numbered as the
// raw frames, with the calls inlined there indented beneath.
void WriteNumbered(CrashReport& out, std::string_view symbols) {
  std::size_t frame = 0;
  while (!symbols.empty()) {
    const std::size_t end = symbols.find('\n');
    const std::string_view line = symbols.substr(0, end == std::string_view::npos ? symbols.size() : end + 1);
    symbols.remove_prefix(line.size());
    FixedText<32> number;
    if (line.substr(0, 2) == "0x") {
      number << "#";
      number.Number(frame++) << " ";
    } else {
      number << "   ";
    }
    out << number.view() << line;
    if (line.back() != '\n') out << "\n";
  }
}

}  // namespace

SignalTrace::SignalTrace() {
  // load_from asks for kMaxFrames + 8 (room for the handler's own frames):
  // all of them are reserved here.
  trace_.load_here(kMaxFrames + 8);
  CopyText(symboliser_, sizeof symboliser_, FindSymboliser());
}

void SignalTrace::Write(CrashReport& report, const siginfo_t& info, void* context) {
  Load(info, context);
  WriteRawFrames(report);
  WriteExecutableMappings(report);
  WriteSymbolisedFrames(report);
}

void SignalTrace::Load(const siginfo_t& info, void* context) {
#ifdef REG_RIP
  auto* uc = static_cast<ucontext_t*>(context);
  trace_.load_from(reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_RIP]), kMaxFrames, context,
                   info.si_addr);
#else
  trace_.load_here(kMaxFrames, context, info.si_addr);
#endif
}

void SignalTrace::WriteRawFrames(CrashReport& out) const {
  out << Text(ReportText::kRawStack) << "\n";
  for (std::size_t i = 0; i < trace_.size(); ++i) {
    FixedText<64> frame;
    frame << "#";
    frame.Number(i) << " 0x";
    frame.Number(reinterpret_cast<std::uintptr_t>(trace_[i].addr), 16, 16) << "\n";
    out << frame.view();
  }
}

void SignalTrace::WriteSymbolisedFrames(CrashReport& out) {
  std::uintptr_t frames[kMaxFrames];
  std::size_t count = 0;
  for (; count < trace_.size() && count < kMaxFrames; ++count) {
    frames[count] = reinterpret_cast<std::uintptr_t>(trace_[count].addr);
  }
  const char* why = "";
  const long len = Symbolise(symboliser_, frames, count, symbols_, sizeof symbols_, why);
  if (len < 0) {
    out << Text(ReportText::kLinesMissing) << " (" << why << ")\n";
    return;
  }
  out << Text(ReportText::kLines) << "\n";
  WriteNumbered(out, std::string_view(symbols_, static_cast<std::size_t>(len)));
}

}  // namespace plinvor
