// SPDX-License-Identifier: MIT
// The crash reporter's pure pieces: names of exception codes, the
// application title, the report's text and file, the trace's lines and the
// message box's text. The reporter's installation and what it does with a
// real crash are crash_test.sh's (they end the process).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

#include "shell/win32/classlib/texte.h"
#include "shell/win32/crash/application_title.h"
#include "shell/win32/crash/crash_box.h"
#include "shell/win32/crash/crash_report.h"
#include "shell/win32/crash/exception_info.h"
#include "shell/win32/crash/exception_names.h"
#include "shell/win32/crash/report_texts.h"
#include "shell/win32/crash/stack_trace.h"

namespace plinvor {
namespace {

// The tests below loop over both report languages.
constexpr Language kLanguages[] = {Language::kEnglish, Language::kFrench};

TEST(ReportTexts, EveryTextIsThereInBothLanguages) {
  for (Language language : kLanguages) {
    // The loop assumes the ReportText ids run from 0 up to kCount without gaps.
    for (int id = 0; id < static_cast<int>(ReportText::kCount); ++id) {
      const std::wstring_view text = Text(static_cast<ReportText>(id), language);
      // Both a null view and an empty one fail, so a missing entry cannot pass as an empty text.
      EXPECT_NE(text.data(), nullptr) << "text " << id;
      EXPECT_FALSE(text.empty()) << "text " << id;
    }
  }
  EXPECT_EQ(Text(ReportText::kWrittenTo, Language::kFrench), L"Rapport de plantage écrit dans ");
}

// The UTF-16 words, made at compile time, are the shared UTF-8 words, each a
// C string too.
TEST(ReportTexts, AreTheWordsBothReportersShare) {
  for (Language language : kLanguages) {
    for (std::size_t id = 0; id < kReportTextCount; ++id) {
      const std::wstring_view text = Text(static_cast<ReportText>(id), language);
      // Each UTF-16 text must equal the UTF-8 words converted at run time.
      EXPECT_EQ(text, Utf16(ReportWords(static_cast<ReportText>(id), language))) << "text " << id;
      // This reads the unit just past the view. It must be a NUL, so the view's data can be passed
      // as a C string.
      EXPECT_EQ(text.data()[text.size()], L'\0') << "text " << id;
    }
  }
  EXPECT_EQ(Text(ReportText::kExecutingAddress, Language::kFrench), L", en exécutant l'adresse ");
}

TEST(ExceptionNames, NamesTheCodesOfTheHeaders) {
  const struct {
    DWORD code;
    const wchar_t* name;
  } cases[] = {
      {0xC0000005, L"EXCEPTION_ACCESS_VIOLATION"},
      {0xC0000094, L"EXCEPTION_INT_DIVIDE_BY_ZERO"},
      {0xC000001D, L"EXCEPTION_ILLEGAL_INSTRUCTION"},
      {0xC00000FD, L"EXCEPTION_STACK_OVERFLOW"},
      {0xC000008E, L"EXCEPTION_FLT_DIVIDE_BY_ZERO"},
      {0x80000003, L"EXCEPTION_BREAKPOINT"},
      {0xC0000409, L"STATUS_STACK_BUFFER_OVERRUN"},
      {0xE06D7363, L""},
      {0, L""},
  };
  // Codes print in hex on failure. 0xE06D7363 and 0 have no name and give an empty text.
  for (const auto& c : cases) EXPECT_EQ(ExceptionCodeName(c.code), c.name) << std::hex << c.code;
}

TEST(ExceptionNames, DescribesTheCodeWithItsNumber) {
  EXPECT_EQ(DescribeExceptionCode(0xC0000094, Language::kEnglish),
            L"EXCEPTION_INT_DIVIDE_BY_ZERO (0xC0000094)");
  // An unnamed code gets the language's "unknown" words, followed by the code in eight uppercase
  // hex digits.
  EXPECT_EQ(DescribeExceptionCode(0xE0001234, Language::kEnglish), L"unknown exception code (0xE0001234)");
  EXPECT_EQ(DescribeExceptionCode(0xE0001234, Language::kFrench), L"code d'exception inconnu (0xE0001234)");
}

// NumberParameters counts the values as they are stored, so at most EXCEPTION_MAXIMUM_PARAMETERS
// may be given.
EXCEPTION_RECORD Record(DWORD code, std::uintptr_t at, std::initializer_list<ULONG_PTR> parameters) {
  EXCEPTION_RECORD record = {};
  record.ExceptionCode = code;
  record.ExceptionAddress = reinterpret_cast<void*>(at);
  for (ULONG_PTR p : parameters) record.ExceptionInformation[record.NumberParameters++] = p;
  return record;
}

// The first parameter picks the access (0 read, 1 write, 8 execute) and the second is the address.
// 0xC0000006 takes the same wording. A code that is not an access fault, or a record without
// parameters, ends after the faulting address.
TEST(ExceptionNames, SaysWhichAccessFailed) {
  const struct {
    EXCEPTION_RECORD record;
    Language language;
    const wchar_t* text;
  } cases[] = {
      {Record(0xC0000005, 0x401a2b, {0, 0}), Language::kEnglish,
       L"the processor or the system raised an exception at address 0x401a2b, reading address 0x0"},
      {Record(0xC0000005, 0x401a2b, {1, 0x10}), Language::kEnglish,
       L"the processor or the system raised an exception at address 0x401a2b, writing address 0x10"},
      {Record(0xC0000005, 0xdead0000, {8, 0xdead0000}), Language::kEnglish,
       L"the processor or the system raised an exception at address 0xdead0000, executing address "
       L"0xdead0000"},
      {Record(0xC0000006, 0x401000, {0, 0x7f0000}), Language::kFrench,
       L"le processeur ou le système a levé une exception à l'adresse 0x401000, en lisant l'adresse "
       L"0x7f0000"},
      // Without its parameters an access violation says no more than another.
      {Record(0xC0000005, 0x401a2b, {}), Language::kEnglish,
       L"the processor or the system raised an exception at address 0x401a2b"},
      {Record(0xC0000094, 0x401a2b, {0, 0}), Language::kEnglish,
       L"the processor or the system raised an exception at address 0x401a2b"},
  };
  for (const auto& c : cases) EXPECT_EQ(DescribeExceptionRecord(c.record, c.language), c.text);
}

// The title is the file name up to its first full stop, after the last '\' or '/'. An
// all-uppercase name becomes capitalised, so "PLINVOR.EXE" gives "Plinvor". A mixed-case name
// keeps its case, and a name starting with '.' gives an empty title.
TEST(ApplicationTitle, ComesFromTheFileName) {
  const struct {
    const wchar_t* path;
    const wchar_t* title;
  } cases[] = {
      {L"C:\\Program Files\\Plinvor\\Plinvor.exe", L"Plinvor"},
      {L"C:\\PROGRAM FILES\\PLINVOR\\PLINVOR.EXE", L"Plinvor"},
      {L"C:\\Programs\\plinvor.exe", L"plinvor"},
      {L"C:\\Plinvor.v1\\Euro.Converter.exe", L"Euro"},
      {L"D:/tools/CONVERTISSEUR_ÉCU.EXE", L"Convertisseur_écu"},
      {L"Plinvor", L"Plinvor"},
      {L"C:\\dir\\.hidden.exe", L""},
      {L"C:\\Mes.Outils\\Plinvor", L"Plinvor"},  // a full stop in a folder name only
      {L"Plinvor.exe", L"Plinvor"},  // no folder
      {L"C:\\x\\P.exe", L"P"},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplicationTitle(c.path), c.title);
}

TEST(ExceptionInfo, ReadsUtf8AndFallsBackToTheAnsiCodePage) {
  EXPECT_EQ(WideFromNarrow("d\xC3\xA9j\xC3\xA0"), L"déjà");
  EXPECT_EQ(WideFromNarrow(""), L"");
  // Not UTF-8: still one character per byte, nothing lost.
  EXPECT_EQ(WideFromNarrow("caf\xE9").size(), 4u);
}

// Outside a handler the type is empty. A std::exception gives its type and what(). Any other
// thrown value, here a double, gives its type and the unknown-exception text.
TEST(ExceptionInfo, NamesTheExceptionBeingHandled) {
  EXPECT_TRUE(CurrentException().type.empty());
  try {
    throw std::out_of_range("index 7");
  } catch (...) {
    const ExceptionInfo info = CurrentException();
    EXPECT_EQ(info.type, L"std::out_of_range");
    EXPECT_EQ(info.message, L"index 7");
  }
  try {
    throw 3.5;
  } catch (...) {
    EXPECT_EQ(CurrentException().type, L"double");
    EXPECT_EQ(CurrentException().message, Text(ReportText::kUnknownException));
  }
}

// A fixed time keeps the report's text and file names predictable.
SYSTEMTIME Utc() {
  SYSTEMTIME utc = {};
  utc.wYear = 2026;
  utc.wMonth = 12;
  utc.wDay = 3;
  utc.wHour = 6;
  utc.wMinute = 5;
  utc.wSecond = 9;
  return utc;
}

TEST(CrashReport, ComposesTheLinesInOrderWithCrLf) {
  ReportFields fields;
  fields.utc = Utc();
  fields.processId = 4321;
  fields.version = L"1.0.0";
  fields.where = L"the program body (the program ends)";
  fields.exception = L"std::runtime_error";
  fields.message = L"disk full";
  fields.trace = L"Stack trace:\n  #0  Plinvor.exe+0x10\n";
  // The trace's "\n" line ends become "\r\n" like every other line.
  EXPECT_EQ(ComposeReport(fields, Language::kEnglish),
            L"=== Plinvor crash report ===\r\n"
            L"Time: 2026-12-03 06:05:09 UTC\r\n"
            L"Program: Plinvor 1.0.0, process 4321\r\n"
            L"Where: the program body (the program ends)\r\n"
            L"Exception: std::runtime_error\r\n"
            L"Message: disk full\r\n"
            L"Stack trace:\r\n"
            L"  #0  Plinvor.exe+0x10\r\n"
            L"=== end of report ===\r\n");
  const std::wstring french = ComposeReport(fields, Language::kFrench);
  // rfind(..., 0) == 0 is a starts-with test.
  EXPECT_EQ(french.rfind(L"=== Rapport de plantage de Plinvor ===\r\nHeure : 2026-12-03 06:05:09 UTC\r\n", 0),
            0u);
  EXPECT_NE(french.find(L"\r\nProgramme : Plinvor 1.0.0, processus 4321\r\n"), std::wstring::npos);
}

TEST(CrashReport, NamesItsFileByTimeProcessAndNumber) {
  // The name is built as crash-YYYYMMDD-HHMMSS-process-number.txt.
  EXPECT_EQ(ReportFileName(Utc(), 4321, 2), L"crash-20261203-060509-4321-2.txt");
}

class ReportFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    base_ = std::wstring(temp) + L"plinvor-crash-test-" + std::to_wstring(GetCurrentProcessId());
    // The folder is named after the process, and CreateDirectoryW fails if it already exists. A
    // folder left behind by an earlier run with the same id therefore fails SetUp.
    ASSERT_TRUE(CreateDirectoryW(base_.c_str(), nullptr));
  }
  // RemoveDirectoryW only removes empty folders, so the files go first, then the report folder,
  // then the base.
  void TearDown() override {
    for (const std::wstring& path : made_) DeleteFileW(path.c_str());
    RemoveDirectoryW((base_ + L"\\Plinvor").c_str());
    RemoveDirectoryW(base_.c_str());
  }
  std::string Read(const std::wstring& path) {
    // The file is read in binary, so the BOM and CR/LF reach the comparison as written.
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::wstring base_;
  std::vector<std::wstring> made_;
};

TEST_F(ReportFolderTest, WritesUtf8InANewFileOfAFolderItMakes) {
  const std::wstring folder = base_ + L"\\Plinvor";
  std::set<std::wstring> paths;
  for (int i = 0; i < 3; ++i) {
    // Three reports share one second and one process. Only the trailing number can keep their
    // paths apart, which the set then checks.
    const SavedReport saved = SaveReport(folder, Utc(), L"Où : là\r\n");
    made_.push_back(saved.path);
    EXPECT_TRUE(saved.written);
    EXPECT_EQ(saved.path.rfind(folder + L"\\crash-20261203-060509-", 0), 0u) << saved.path.size();
    // The expected bytes are the UTF-8 BOM EF BB BF, then the UTF-8 of the text.
    EXPECT_EQ(Read(saved.path), "\xEF\xBB\xBFO\xC3\xB9 : l\xC3\xA0\r\n");
    paths.insert(saved.path);
  }
  EXPECT_EQ(paths.size(), 3u) << "a report overwrote another of the same second";
}

TEST_F(ReportFolderTest, SaysWhenTheFileCannotBeMade) {
  // A folder that cannot be made: its parent is a file.
  const std::wstring blocker = base_ + L"\\file";
  made_.push_back(blocker);
  HANDLE file = CreateFileW(blocker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  // A path is still given when writing fails, so it can be shown. An empty folder gives an empty
  // path.
  const SavedReport saved = SaveReport(blocker + L"\\Plinvor", Utc(), L"text");
  EXPECT_FALSE(saved.written);
  EXPECT_FALSE(saved.path.empty());
  EXPECT_FALSE(SaveReport(L"", Utc(), L"text").written);
  EXPECT_TRUE(SaveReport(L"", Utc(), L"text").path.empty());
}

TEST_F(ReportFolderTest, FollowsLocalAppData) {
  wchar_t old[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", old, MAX_PATH);
  ASSERT_TRUE(SetEnvironmentVariableW(L"LOCALAPPDATA", base_.c_str()));
  EXPECT_EQ(ReportFolder(), base_ + L"\\Plinvor");
  // A trailing backslash in the variable still gives a single separator before "Plinvor".
  ASSERT_TRUE(SetEnvironmentVariableW(L"LOCALAPPDATA", (base_ + L"\\").c_str()));
  EXPECT_EQ(ReportFolder(), base_ + L"\\Plinvor");
  // Without the variable, the known folder.
  ASSERT_TRUE(SetEnvironmentVariableW(L"LOCALAPPDATA", nullptr));
  const std::wstring known = ReportFolder();
  EXPECT_TRUE(known.size() > 8 && known.ends_with(L"\\Plinvor")) << known.size();
  // A length of 0 means the variable was unset, so it is removed again rather than set to the
  // saved value.
  SetEnvironmentVariableW(L"LOCALAPPDATA", length ? old : nullptr);
}

// Any field left at its default is empty or zero, which FormatFrame reads as not known.
StackFrame Frame(std::size_t index, std::uintptr_t address, const wchar_t* module = L"",
                 std::uintptr_t offset = 0, const wchar_t* function = L"", std::uintptr_t displacement = 0,
                 const wchar_t* file = L"", unsigned long line = 0) {
  StackFrame frame;
  frame.index = index;
  frame.address = address;
  frame.module = module;
  frame.offset = offset;
  frame.function = function;
  frame.displacement = displacement;
  frame.file = file;
  frame.line = line;
  return frame;
}

TEST(StackTrace, FormatsEachKindOfFrame) {
  StackFrame gap;
  gap.omitted = 180;
  const struct {
    StackFrame frame;
    const wchar_t* line;
  } cases[] = {
      {Frame(0, 0x401a2b, L"Plinvor.exe", 0x1a2b), L"  #0  Plinvor.exe+0x1a2b"},
      {Frame(3, 0x401a2b, L"Plinvor.exe", 0x1a2b, L"Convertir", 0x1b, L"C:/src/calc.cpp", 42),
       L"  #3  Plinvor.exe+0x1a2b  Convertir+0x1b (C:/src/calc.cpp:42)"},
      {Frame(12, 0x7b012345, L"ntdll.dll", 0x12345, L"RtlUserThreadStart"),
       L"  #12 ntdll.dll+0x12345  RtlUserThreadStart+0x0"},
      {Frame(5, 0x7b012345), L"  #5  0x7b012345"},
      {gap, L"  ... 180 frames left out"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFrame(c.frame, Language::kEnglish), c.line);
}

TEST(StackTrace, SaysOnceWhenNoFunctionIsNamed) {
  const std::vector<StackFrame> bare = {Frame(0, 1, L"a.exe", 1), Frame(1, 2, L"a.exe", 2)};
  const std::wstring missing(Text(ReportText::kNoDebugInformation, Language::kEnglish));
  const std::wstring text = FormatTrace(bare, Language::kEnglish);
  // find equal to rfind means the notice appears exactly once. Naming any one frame's function
  // removes it.
  EXPECT_EQ(text.find(missing), text.rfind(missing));
  EXPECT_NE(text.find(missing), std::wstring::npos);
  std::vector<StackFrame> named = bare;
  named[1].function = L"main";
  EXPECT_EQ(FormatTrace(named, Language::kEnglish).find(missing), std::wstring::npos);
}

// Kept out of line so WalkHere has a frame of its own, which the test expects to come first in the
// walk.
__attribute__((noinline)) std::vector<StackFrame> WalkHere() { return WalkCurrentStack(0); }

TEST(StackTrace, WalksTheCallingThreadFromItsCaller) {
  const std::vector<StackFrame> frames = WalkHere();
  ASSERT_GE(frames.size(), 3u);
  EXPECT_EQ(frames[0].module, L"crash_reporter_win32_test.exe");
  // Only the name's size is printed, not the name itself.
  EXPECT_NE(frames[0].function.find(L"WalkHere"), std::wstring::npos)
      << "first frame: " << frames[0].function.size();
  // Returns into this test's body, then out through GoogleTest (built
  // without the debug information that dbghelp reads) to the system's
  // thread start.
  bool sawTestBody = false;
  for (const StackFrame& f : frames) {
    sawTestBody = sawTestBody || f.function.find(L"WalksTheCallingThreadFromItsCaller") != std::wstring::npos;
  }
  EXPECT_TRUE(sawTestBody);
  // The outermost frame must lie outside the test executable, in the system's thread start.
  EXPECT_NE(frames.back().module, L"crash_reporter_win32_test.exe");
}

TEST(CrashBox, SaysWhatHappenedAndWhereTheReportIs) {
  // The box text depends on the saved report. A written path gives the "written to" line, an
  // unwritten one the "could not be written" line, and an empty path ends with the no-folder text.
  const SavedReport written{L"C:\\r\\crash-1.txt", true};
  EXPECT_EQ(CrashBoxText(L"EXCEPTION_ACCESS_VIOLATION (0xC0000005)", written, Language::kEnglish),
            L"The program has stopped after an unexpected error.\n\n"
            L"Error: EXCEPTION_ACCESS_VIOLATION (0xC0000005)\n\n"
            L"Crash report written to C:\\r\\crash-1.txt");
  EXPECT_EQ(CrashBoxText(L"int: Exception inconnue", {L"C:\\r\\crash-1.txt", false}, Language::kFrench),
            L"Le programme s'est arrêté après une erreur inattendue.\n\n"
            L"Erreur : int: Exception inconnue\n\n"
            L"Le fichier du rapport n'a pas pu être écrit : C:\\r\\crash-1.txt");
  const std::wstring noFolder = CrashBoxText(L"x", {}, Language::kEnglish);
  EXPECT_TRUE(noFolder.ends_with(Text(ReportText::kNoFolder, Language::kEnglish)));
}

}  // namespace
}  // namespace plinvor
