#include "interpreter/win32/EventLogReporter.h"

#include "QvrunEvents.h"
#include "common/win32/SystemError.h"

#include <string>
#include <vector>

namespace qv::win32 {

namespace {

using interp::RunEventId;
static_assert(QV_EVENT_RUN_ENDED == static_cast<DWORD>(RunEventId::RunEnded));
static_assert(QV_EVENT_ERROR_ENTRY == static_cast<DWORD>(RunEventId::ErrorEntry));
static_assert(QV_EVENT_SCRIPT_NOT_RUN == static_cast<DWORD>(RunEventId::ScriptNotRun));

WORD EventType(RunEventId id) {
    switch (id) {
    case RunEventId::RunEnded:
        return EVENTLOG_INFORMATION_TYPE;
    case RunEventId::ErrorEntry:
        return EVENTLOG_WARNING_TYPE;
    case RunEventId::ScriptNotRun:
        return EVENTLOG_ERROR_TYPE;
    }
    return EVENTLOG_ERROR_TYPE;
}

// The program's text is UTF-8; the event log keeps UTF-16. Invalid bytes become U+FFFD rather
// than a lost event.
std::wstring Wide(const std::string& text) {
    if (text.empty())
        return {};
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0)
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                              length);
    return wide;
}

} // namespace

EventLogReporter::~EventLogReporter() {
    if (source_ != nullptr)
        ::DeregisterEventSource(source_);
}

std::optional<std::string> EventLogReporter::Report(const interp::RunEvent& event) {
    if (source_ == nullptr) {
        source_ = ::RegisterEventSourceW(nullptr, EventSourceName);
        if (source_ == nullptr)
            return SystemErrorText(::GetLastError());
    }
    std::vector<std::wstring> strings;
    for (const std::string& text : event.strings)
        strings.push_back(Wide(text));
    std::vector<LPCWSTR> pointers;
    for (const std::wstring& text : strings)
        pointers.push_back(text.c_str());
    if (!::ReportEventW(source_, EventType(event.id), 0, static_cast<DWORD>(event.id), nullptr,
                        static_cast<WORD>(pointers.size()), 0, pointers.data(), nullptr))
        return SystemErrorText(::GetLastError());
    return std::nullopt;
}

} // namespace qv::win32
