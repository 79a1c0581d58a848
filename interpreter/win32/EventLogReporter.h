#pragma once
// The event reporter's port on Windows: the Application log under the source "Quorvel", which
// the installation registers with qvrun.exe as its message file.
#include "interpreter/core/RunEvents.h"

#include <windows.h>

namespace qv::win32 {

inline constexpr const wchar_t* EventSourceName = L"Quorvel";

class EventLogReporter final : public interp::EventLogPort {
  public:
    EventLogReporter() = default;
    EventLogReporter(const EventLogReporter&) = delete;
    EventLogReporter& operator=(const EventLogReporter&) = delete;
    ~EventLogReporter() override;

    std::optional<std::string> Report(const interp::RunEvent& event) override;

  private:
    HANDLE source_ = nullptr;
};

} // namespace qv::win32
