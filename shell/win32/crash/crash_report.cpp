// SPDX-License-Identifier: MIT
#include "shell/win32/crash/crash_report.h"

#include "shell/win32/classlib/texte.h"

#include <algorithm>
#include <atomic>
#include <cwchar>

#include <shlobj.h>

#include "shell/win32/crash/system_function.h"

namespace plinvor {
namespace {

// Shared by every report of the process. Each attempt in SaveReport takes the next value, so the
// first file gets 1 and two reports made at once never share a number.
std::atomic<unsigned> reportCount{0};

// For example, 13 December 2026 at 06:26:01 gives "2026-12-13 06:26:01 UTC", 23 characters, well
// within the 40.
std::wstring TimeText(const SYSTEMTIME& utc) {
  wchar_t text[40];
  std::swprintf(text, std::size(text), L"%04u-%02u-%02u %02u:%02u:%02u UTC", utc.wYear, utc.wMonth, utc.wDay,
                utc.wHour, utc.wMinute, utc.wSecond);
  return text;
}

// Both functions are looked up by name once; without either, the folder is unknown. The path is
// freed whether or not the lookup succeeded.
std::wstring KnownLocalAppData() {
  static const auto getKnownFolderPath =
      SystemFunction<decltype(&SHGetKnownFolderPath)>(L"shell32.dll", "SHGetKnownFolderPath");
  static const auto taskMemFree = SystemFunction<decltype(&CoTaskMemFree)>(L"ole32.dll", "CoTaskMemFree");
  if (!getKnownFolderPath || !taskMemFree) return {};
  PWSTR path = nullptr;
  std::wstring folder;
  if (SUCCEEDED(getKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &path))) folder = path;
  taskMemFree(path);
  return folder;
}

// Writes in pieces of at most 1 MiB, so each length fits a DWORD, and loops over short writes. A
// write of zero bytes counts as failure rather than looping forever.
bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::wstring ComposeReport(const ReportFields& fields, Language language) {
  auto text = [language](ReportText id) { return Text(id, language); };
  std::wstring report;
  report += text(ReportText::kHeading);
  report += L"\n";
  report += text(ReportText::kTime);
  report += TimeText(fields.utc) + L"\n";
  report += text(ReportText::kProgram);
  report += L"Plinvor ";
  report += fields.version;
  report += text(ReportText::kProcess);
  report += std::to_wstring(fields.processId) + L"\n";
  report += text(ReportText::kWhere);
  report += fields.where;
  report += L"\n";
  report += text(ReportText::kException);
  report += fields.exception;
  report += L"\n";
  report += text(ReportText::kMessage);
  report += fields.message;
  report += L"\n";
  report += fields.trace;
  report += text(ReportText::kEnd);
  report += L"\n";
  // Lines are built with "\n", and each one then gets a "\r" before it. The reserve allows for one
  // line break per 16 characters.
  std::wstring crlf;
  crlf.reserve(report.size() + report.size() / 16);
  for (wchar_t c : report) {
    if (c == L'\n') crlf += L'\r';
    crlf += c;
  }
  return crlf;
}

std::wstring ReportFolder() {
  std::wstring base;
  // Without a buffer, the call returns the size needed, terminating null included, so 1 or less
  // means unset or empty. The second call returns the length without the null, or 0 on failure,
  // which leaves base empty for the known-folder fallback.
  const DWORD size = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
  if (size > 1) {
    base.resize(size);
    base.resize(GetEnvironmentVariableW(L"LOCALAPPDATA", base.data(), size));
  }
  if (base.empty()) base = KnownLocalAppData();
  if (base.empty()) return {};
  if (base.back() != L'\\' && base.back() != L'/') base += L'\\';
  return base + L"Plinvor";
}

std::wstring ReportFileName(const SYSTEMTIME& utc, DWORD processId, unsigned number) {
  wchar_t name[80];
  std::swprintf(name, std::size(name), L"crash-%04u%02u%02u-%02u%02u%02u-%lu-%u.txt", utc.wYear, utc.wMonth,
                utc.wDay, utc.wHour, utc.wMinute, utc.wSecond, static_cast<unsigned long>(processId), number);
  return name;
}

SavedReport SaveReport(std::wstring_view folder, const SYSTEMTIME& utc, std::wstring_view text) {
  SavedReport saved;
  if (folder.empty()) return saved;
  const std::wstring folderText(folder);
  CreateDirectoryW(folderText.c_str(), nullptr);  // fails harmlessly when it exists
  HANDLE file = INVALID_HANDLE_VALUE;
  // Another report of this process in the same second takes the next number.
  for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
    // CREATE_NEW never reuses an existing name: ERROR_FILE_EXISTS moves on to the next number, and
    // any other error ends the attempts. The path stays set for the caller even on failure.
    saved.path = folderText + L"\\" + ReportFileName(utc, GetCurrentProcessId(), ++reportCount);
    file = CreateFileW(saved.path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (file == INVALID_HANDLE_VALUE) return saved;
  // The three bytes are the UTF-8 byte-order mark. A failed close also counts as an incomplete
  // file.
  const bool complete = WriteAll(file, "\xEF\xBB\xBF") && WriteAll(file, Utf8(text));
  saved.written = CloseHandle(file) && complete;
  // Half a report would pass for a whole one.
  if (!saved.written) DeleteFileW(saved.path.c_str());
  return saved;
}

void AnnounceReport(const SavedReport& saved, Language language) {
  HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  // A process without standard error, as a window program usually is, writes nothing.
  if (error == nullptr || error == INVALID_HANDLE_VALUE) return;
  std::wstring line;
  if (saved.path.empty()) {
    line = Text(ReportText::kNoFolder, language);
  } else {
    line = Text(saved.written ? ReportText::kWrittenTo : ReportText::kNotWritten, language);
    line += saved.path;
  }
  line += L"\r\n";
  WriteAll(error, Utf8(line));
}

}  // namespace plinvor
