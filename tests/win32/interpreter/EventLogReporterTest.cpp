#include "interpreter/win32/EventLogReporter.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::win32 {
namespace {

// Event Viewer builds each event's text from the program's message table and the inserts; this
// binary carries qvrun.exe's resources, so it formats them as Event Viewer would.
std::wstring Format(interp::RunEventId id, const std::wstring& a, const std::wstring& b,
                    const std::wstring& c, const std::wstring& d) {
    DWORD_PTR inserts[] = {
        reinterpret_cast<DWORD_PTR>(a.c_str()), reinterpret_cast<DWORD_PTR>(b.c_str()),
        reinterpret_cast<DWORD_PTR>(c.c_str()), reinterpret_cast<DWORD_PTR>(d.c_str())};
    wchar_t text[1024] = {};
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ARGUMENT_ARRAY, ::GetModuleHandleW(nullptr),
        static_cast<DWORD>(id), 0x409, text, 1024, reinterpret_cast<va_list*>(inserts));
    return std::wstring(text, length);
}

TEST(EventLogReporter, TheMessageTableHoldsEveryEventsText) {
    EXPECT_EQ(Format(interp::RunEventId::RunEnded, L"alice", L"C:\\W\\common.QVC", L"2", L"3.5"),
              L"The Quorvel run for user alice has ended.\r\n\r\nScripts run: "
              L"C:\\W\\common.QVC\r\nError entries: 2\r\nTime taken: 3.5 seconds\r\n");
    EXPECT_EQ(Format(interp::RunEventId::ErrorEntry, L"200", L"C:\\A.QVC", L"4", L"the entry"),
              L"Error entry 200 in the script C:\\A.QVC, line 4:\r\n\r\nthe entry\r\n");
    EXPECT_EQ(Format(interp::RunEventId::ScriptNotRun, L"C:\\A.QVC", L"the file does not exist",
                     L"", L""),
              L"The script C:\\A.QVC could not be run: the file does not exist.\r\n");
}

// The source need not be registered for a report to be accepted (Windows then shows the inserts
// without the texts).
TEST(EventLogReporter, ReportsEachKindOfEvent) {
    EventLogReporter reporter;
    EXPECT_EQ(reporter.Report({interp::RunEventId::RunEnded, {"alice", "none", "0", "0.1"}}),
              std::nullopt);
    EXPECT_EQ(reporter.Report({interp::RunEventId::ErrorEntry, {"200", "C:\\A.QVC", "2", "x"}}),
              std::nullopt);
    EXPECT_EQ(reporter.Report({interp::RunEventId::ScriptNotRun, {"C:\\A.QVC", "gone"}}),
              std::nullopt);
}

} // namespace
} // namespace qv::win32
