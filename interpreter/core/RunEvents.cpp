/*
 * Turns the interpreter's run observations into Windows Event Log reports and fans each observer
 * call out to several watchers. SplitEntries cuts the error report into entries, and Parts pulls
 * out each entry's code, script and line number. RunEvents records each distinct loaded script and
 * counts error entries. It times the run from RunStarted to RunEnded, so RunStarted must come
 * first or the time is counted from zero. RunObservers passes every call to its observers in
 * vector order.
 */
#include "interpreter/core/RunEvents.h"

#include "interpreter/logic/Calendar.h"
#include "language/Text.h"

#include <cstdio>
#include <utility>

namespace qv::interp {

namespace {

constexpr std::string_view ScriptMarker = " In Script File : ";
constexpr std::string_view LineMarker = "Line : ";

// Strips every trailing CR and LF, so "x\r\n" becomes "x".
std::string WithoutClosingBreak(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

EntryParts Parts(const std::string& entry) {
    EntryParts parts;
    parts.text = WithoutClosingBreak(entry);
    const std::size_t firstEnd = entry.find_first_of("\r\n");
    const std::string first = entry.substr(0, firstEnd);
    const std::size_t marker = first.find(ScriptMarker);
    if (marker != std::string::npos) {
        parts.script = first.substr(marker + ScriptMarker.size());
        // The code counts only when its parentheses sit right before the marker: "Copy failed (5)
        // In Script File : C:\A.QVC" gives code "5" and script "C:\A.QVC".
        const std::size_t close = first.rfind(')', marker);
        const std::size_t open = close == std::string::npos ? close : first.rfind('(', close);
        if (open != std::string::npos && close == marker - 1) {
            const std::string code = first.substr(open + 1, close - open - 1);
            // Anything that is not all digits, such as "(x5)", leaves the code empty.
            if (!code.empty() && code.find_first_not_of("0123456789") == std::string::npos)
                parts.code = code;
        }
    }
    // The line number is searched for only after the first line. Its digits are read up to the
    // first non-digit, so "Line : 12a" gives "12".
    const std::size_t line = entry.find(LineMarker, firstEnd == std::string::npos ? 0 : firstEnd);
    if (line != std::string::npos) {
        std::size_t at = line + LineMarker.size();
        while (at < entry.size() && entry[at] >= '0' && entry[at] <= '9')
            parts.line += entry[at++];
    }
    return parts;
}

} // namespace

// Each line keeps its "\n". A new entry starts at every marker line once text has been collected,
// so any text before the first marker line joins the first entry.
std::vector<EntryParts> SplitEntries(const std::string& entries) {
    std::vector<EntryParts> split;
    std::string current;
    std::size_t at = 0;
    while (at < entries.size()) {
        std::size_t end = entries.find('\n', at);
        end = end == std::string::npos ? entries.size() : end + 1;
        const std::string line = entries.substr(at, end - at);
        if (line.find(ScriptMarker) != std::string::npos && !current.empty()) {
            split.push_back(Parts(current));
            current.clear();
        }
        current += line;
        at = end;
    }
    // A trailing rest made only of whitespace yields no entry.
    if (!Trim(current).empty())
        split.push_back(Parts(current));
    return split;
}

RunEvents::RunEvents(EventLogPort& events, SystemPort& system,
                     std::function<void(const std::string&)> logFailure)
    : events_(events), system_(system), logFailure_(std::move(logFailure)) {}

// Counts local-clock milliseconds from the calendar's day zero, so that a run crossing midnight
// still gives a positive difference.
long long RunEvents::Milliseconds() {
    const DateTime t = system_.Now();
    return logic::DaysFromCivil(t.year, t.month, t.day) * logic::MillisecondsPerDay +
           ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

void RunEvents::RunStarted() {
    started_ = Milliseconds();
}

void RunEvents::Report(const RunEvent& event) {
    // A failed report is only passed to logFailure_ (when set); the run goes on.
    const std::optional<std::string> failure = events_.Report(event);
    if (failure && logFailure_)
        logFailure_("event " + std::to_string(static_cast<int>(event.id)) +
                    " could not be reported to the Windows Event Log: " + *failure);
}

void RunEvents::ScriptLoaded(const std::string& path) {
    // The check is by exact string, so the same script loaded twice is listed once, at its first
    // position.
    for (const std::string& script : scripts_)
        if (script == path)
            return;
    scripts_.push_back(path);
}

void RunEvents::ScriptNotRun(const std::string& path, const std::string& reason) {
    Report({RunEventId::ScriptNotRun, {path, reason}});
}

void RunEvents::ErrorEntry(const std::string& entry) {
    for (const EntryParts& parts : SplitEntries(entry)) {
        ++entryCount_;
        Report({RunEventId::ErrorEntry,
                {parts.code.empty() ? std::string("-") : parts.code, parts.script,
                 parts.line.empty() ? std::string("-") : parts.line, parts.text}});
    }
}

void RunEvents::RunEnded(const std::string&) {
    std::string scripts;
    for (const std::string& script : scripts_)
        scripts += (scripts.empty() ? "" : "; ") + script;
    long long took = Milliseconds() - started_;
    if (took < 0) // the clock was set back during the run
        took = 0;
    char seconds[32];
    // Prints whole seconds and truncated tenths: 12345 ms gives "12.3".
    std::snprintf(seconds, sizeof seconds, "%lld.%lld", took / 1000, took % 1000 / 100);
    Report({RunEventId::RunEnded,
            {system_.UserName(), scripts.empty() ? std::string("none") : scripts,
             std::to_string(entryCount_), seconds}});
}

void RunObservers::ScriptLoaded(const std::string& path) {
    for (RunObserver* observer : observers_)
        observer->ScriptLoaded(path);
}

void RunObservers::LineStarted(const std::string& script, int lineNumber, const std::string& line) {
    for (RunObserver* observer : observers_)
        observer->LineStarted(script, lineNumber, line);
}

void RunObservers::LineNote(NoteKind kind, const std::string& text) {
    for (RunObserver* observer : observers_)
        observer->LineNote(kind, text);
}

void RunObservers::LineFinished() {
    for (RunObserver* observer : observers_)
        observer->LineFinished();
}

void RunObservers::ErrorEntry(const std::string& entry) {
    for (RunObserver* observer : observers_)
        observer->ErrorEntry(entry);
}

void RunObservers::ScriptNotRun(const std::string& path, const std::string& reason) {
    for (RunObserver* observer : observers_)
        observer->ScriptNotRun(path, reason);
}

void RunObservers::RunEnded(const std::string& errorReport) {
    for (RunObserver* observer : observers_)
        observer->RunEnded(errorReport);
}

} // namespace qv::interp
