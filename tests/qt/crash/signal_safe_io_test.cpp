// SPDX-License-Identifier: MIT
// The crash reporter's signal-safe helpers: times formatted without the C
// library, and a read that ends at a deadline.
#include <ctime>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "shell/qt/crash/signal_safe_io.h"

namespace {

std::string LibraryTime(std::time_t t, const char* format) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[64];
  return std::string(text, std::strftime(text, sizeof text, format, &tm));
}

TEST(SignalSafeIo, TimesAreTheCivilDatesOfTheCLibrary) {
  // The epoch and just before it, leap days of 2000 and 2024, the day after
  // 28 February 2100 (not a leap year), four-digit years at both ends.
  for (const std::time_t t : {0LL, -1LL, 951782399LL, 951782400LL, 1709164800LL, 1717245296LL, 4107456000LL,
                              4107542400LL, -2208988800LL, 253402300799LL}) {
    plinvor::FixedText<64> full, compact;
    plinvor::AppendTime(full, t, false);
    plinvor::AppendTime(compact, t, true);
    EXPECT_EQ(full.view(), LibraryTime(t, "%Y-%m-%dT%H:%M:%SZ")) << t;
    EXPECT_EQ(compact.view(), LibraryTime(t, "%Y%m%dT%H%M%SZ")) << t;
  }
}

TEST(SignalSafeIo, FixedTextCutsOffWhatDoesNotFit) {
  plinvor::FixedText<8> text;
  text << "ab";
  text.Number(0xbeef, 16, 6) << "xyz";
  EXPECT_EQ(text.view(), "ab00bee");
  EXPECT_STREQ(text.c_str(), "ab00bee");
}

struct ReadCase {
  const char* written;  // then the writer closes its end
  std::size_t size;
  const char* read;
};

class SignalSafeReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(SignalSafeReadTest, ReadsToTheEndOrAFullBuffer) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string written = GetParam().written;
  ASSERT_EQ(write(fds[1], written.data(), written.size()), static_cast<ssize_t>(written.size()));
  close(fds[1]);
  char buf[64] = {};
  bool timedOut = true;
  const std::size_t len =
      plinvor::ReadBefore(fds[0], buf, GetParam().size, plinvor::NowMs() + 5000, timedOut);
  close(fds[0]);
  EXPECT_EQ(std::string(buf, len), GetParam().read);
  EXPECT_FALSE(timedOut);
}

INSTANTIATE_TEST_SUITE_P(Reads, SignalSafeReadTest,
                         testing::Values(ReadCase{"0x1: main at probe.cpp:3\n", 64,
                                                  "0x1: main at probe.cpp:3\n"},
                                         ReadCase{"", 64, ""}, ReadCase{"abcdef", 4, "abcd"}));

TEST(SignalSafeIo, ReadBeforeGivesUpOnASilentWriterAtTheDeadline) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  char buf[16];
  bool timedOut = false;
  const long long start = plinvor::NowMs();
  const std::size_t len = plinvor::ReadBefore(fds[0], buf, sizeof buf, start + 200, timedOut);
  const long long took = plinvor::NowMs() - start;
  close(fds[0]);
  close(fds[1]);
  EXPECT_EQ(len, 0u);
  EXPECT_TRUE(timedOut);
  EXPECT_GE(took, 200);
  EXPECT_LT(took, 5000);
}

}  // namespace
