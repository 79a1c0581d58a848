#pragma once
// Run outcomes for the Windows Event Log, so that a fleet's tools can collect what happened at
// each logon: one event when a run ends, one warning per error entry (as the Error Log shows it)
// and one error when a script could not be run. The event log is reached through a port; a
// report that fails is written to the run log and never shown.
#include "interpreter/core/Host.h"
#include "interpreter/core/RunObserver.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv::interp {

// Fixed event IDs: the help lists them and the message table of qvrun.exe holds their texts.
enum class RunEventId : int {
    RunEnded = 1000,     // information: user, scripts run, error entries, time taken
    ErrorEntry = 1001,   // warning: code, script, line, the entry's text
    ScriptNotRun = 1002, // error: the script, why
};

struct RunEvent {
    RunEventId id = RunEventId::RunEnded;
    // The message's inserts %1, %2, ... in order.
    std::vector<std::string> strings;

    friend bool operator==(const RunEvent&, const RunEvent&) = default;
};

class EventLogPort {
  public:
    virtual ~EventLogPort() = default;
    // Reports one event under the source "Quorvel"; nothing on success, else the reason.
    virtual std::optional<std::string> Report(const RunEvent& event) = 0;
};

// One entry of the error report, taken apart for its event: the code in parentheses before
// " In Script File : " ("" when the message has none), the script, the line number ("" when the
// entry names none) and the entry's whole text without its closing line break.
struct EntryParts {
    std::string code;
    std::string script;
    std::string line;
    std::string text;

    friend bool operator==(const EntryParts&, const EntryParts&) = default;
};

// The entries of a piece of the error report: each begins with a line that holds
// " In Script File : "; the lines after it (a copy's system error) belong to it.
std::vector<EntryParts> SplitEntries(const std::string& entries);

class RunEvents final : public RunObserver {
  public:
    // `logFailure` receives one line for each event that could not be reported.
    RunEvents(EventLogPort& events, SystemPort& system,
              std::function<void(const std::string&)> logFailure);

    // The run's start, for the time it took.
    void RunStarted();
    // A script that will not run: missing, unreadable, damaged or newer than this interpreter.
    void ScriptNotRun(const std::string& path, const std::string& reason) override;

    void ScriptLoaded(const std::string& path) override;
    void LineStarted(const std::string&, int, const std::string&) override {}
    void LineNote(NoteKind, const std::string&) override {}
    void LineFinished() override {}
    void ErrorEntry(const std::string& entry) override;
    void RunEnded(const std::string& errorReport) override;

  private:
    void Report(const RunEvent& event);
    long long Milliseconds();

    EventLogPort& events_;
    SystemPort& system_;
    std::function<void(const std::string&)> logFailure_;
    std::vector<std::string> scripts_;
    int entryCount_ = 0;
    long long started_ = 0;
};

// Hands every call to each observer in turn (the run log and the event reporter).
class RunObservers final : public RunObserver {
  public:
    explicit RunObservers(std::vector<RunObserver*> observers) : observers_(std::move(observers)) {}

    void ScriptLoaded(const std::string& path) override;
    void LineStarted(const std::string& script, int lineNumber, const std::string& line) override;
    void LineNote(NoteKind kind, const std::string& text) override;
    void LineFinished() override;
    void ErrorEntry(const std::string& entry) override;
    void ScriptNotRun(const std::string& path, const std::string& reason) override;
    void RunEnded(const std::string& errorReport) override;

  private:
    std::vector<RunObserver*> observers_;
};

} // namespace qv::interp
