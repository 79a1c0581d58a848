/*
 * Keeps a mirror of the hidden controls in `controls`, which covers the timers, status text,
 * title, clock frame, captions, button flags, visibility and tray icon. It passes each change on
 * to the host's view or timer port. Every setter returns at once after `ended_` is set, so no host
 * call follows EndApplication. Scripts are read as bytes, decoded with `cipher_`, and made current
 * by AdoptScript, which ends the application when a script cannot run. Error entries pile up in
 * `state.ErrorReport` until EndRun shows them.
 */
#include "interpreter/core/Session.h"

#include "interpreter/logic/CtlPending.h"
#include "language/CompiledScript.h"

#include <algorithm>
#include <string>

namespace qv::interp {

// The timer fields are written directly, not through SetTimerInterval, so construction starts no
// host timer.
Session::Session(Host h, Services s) : host(h), services(s) {
    Timer(TimerId::WaitTimer).Interval = WaitTimerDesignInterval;
    Timer(TimerId::Digits).Interval = 100;
    Timer(TimerId::Digits).Counter = DigitsStartCounter;
    Timer(TimerId::CountDownTimer).Interval = 100;
    Timer(TimerId::WaitForWindow).Interval = 100;
    Timer(TimerId::WaitforClose).Interval = 500;
}

// Returning when the timer is already in the requested state means enabling a running timer does
// not restart its period.
void Session::SetTimerEnabled(TimerId id, bool enabled) {
    TimerState& timer = Timer(id);
    if (ended_ || timer.Enabled == enabled)
        return;
    timer.Enabled = enabled;
    if (enabled)
        host.timers.StartTimer(id, timer.Interval);
    else
        host.timers.StopTimer(id);
}

// For example, a running timer at 100 set to 500 is restarted with 500. A stopped one only stores
// 500 for its next start. Setting the same value again does nothing.
void Session::SetTimerInterval(TimerId id, int intervalMs) {
    TimerState& timer = Timer(id);
    if (ended_ || timer.Interval == intervalMs)
        return;
    timer.Interval = intervalMs;
    if (timer.Enabled)
        host.timers.StartTimer(id, intervalMs);
}

void Session::StopAllTimers() {
    // Going through SetTimerEnabled means only timers marked on reach StopTimer.
    for (int id = 0; id < TimerCount; ++id)
        SetTimerEnabled(static_cast<TimerId>(id), false);
    SetMenuTimerEnabled(false);
}

CountdownHold Session::HoldCountdown() {
    // The flags are taken before anything is switched off. If neither timer was on,
    // ReleaseCountdown later does nothing.
    const CountdownHold hold{TimerEnabled(TimerId::Digits), TimerEnabled(TimerId::CountDownTimer)};
    SetTimerEnabled(TimerId::Digits, false);
    SetTimerEnabled(TimerId::CountDownTimer, false);
    return hold;
}

void Session::ReleaseCountdown(const CountdownHold& hold) {
    // Only timers that were on are restarted. A timer something else switched on in the meantime
    // stays on.
    if (hold.Digits)
        SetTimerEnabled(TimerId::Digits, true);
    if (hold.CountDownTimer)
        SetTimerEnabled(TimerId::CountDownTimer, true);
}

void Session::SetMenuTimerEnabled(bool enabled) {
    if (ended_ || menuTimerOn_ == enabled)
        return;
    menuTimerOn_ = enabled;
    if (enabled)
        services.menus.StartMenuTimer(logic::MenuTimeOutIntervalMs);
    else
        services.menus.StopMenuTimer();
}

void Session::SetStatus(const std::string& text) {
    if (ended_)
        return;
    // AppendStatus builds on this stored copy, not on the view, so the two must stay in step.
    controls.StatusText = text;
    host.view.SetStatusText(text);
}

void Session::AppendStatus(const std::string& text) {
    SetStatus(controls.StatusText + text);
}

void Session::SetTitle(const std::string& text) {
    if (ended_)
        return;
    controls.Title = text;
    host.view.SetTitle(text);
}

void Session::SetClockFrame(int frame) {
    if (ended_)
        return;
    controls.ClockFrame = frame;
    host.view.SetClockFrame(frame);
}

void Session::SetNextCaption(std::string_view caption) {
    if (ended_)
        return;
    // The caption is stored first, and the view gets the stored string, not the caller's view of
    // it.
    controls.NextCaption = caption;
    host.view.SetButtonCaption(Button::Button1, controls.NextCaption);
}

void Session::SetPauseCaption(std::string_view caption) {
    if (ended_)
        return;
    controls.PauseCaption = caption;
    host.view.SetButtonCaption(Button::cmdPause, controls.PauseCaption);
}

void Session::SetButtonEnabled(Button button, bool enabled) {
    if (ended_)
        return;
    // Only the Cancel and Next buttons have mirrored flags. Any other button goes to the view
    // without a record.
    if (button == Button::CancelBut)
        controls.CancelEnabled = enabled;
    else if (button == Button::Button1)
        controls.NextEnabled = enabled;
    host.view.SetButtonEnabled(button, enabled);
}

void Session::ShowWindowCentred() {
    if (ended_)
        return;
    controls.Visible = true;
    host.view.ShowCentred();
}

void Session::ShowWindow() {
    if (ended_)
        return;
    controls.Visible = true;
    host.view.Show();
}

void Session::HideWindow() {
    if (ended_)
        return;
    controls.Visible = false;
    host.view.Hide();
}

void Session::SetTrayIcon(bool active) {
    if (ended_)
        return;
    controls.TrayIconActive = active;
    host.view.SetTrayIcon(active);
}

// For example, message "X", script "a.QVC", NextLine 7 and line "foo" give "Xa.QVC", CR LF, TAB, "
// Line : 7 'foo'" and CR LF. Unlike AddReportedError, this ignores ErrorsOn.
void Session::AddErrorEntry(std::string_view message, std::string_view lineText) {
    std::string entry(message);
    entry += state.CurrentScript;
    entry += "\r\n\t Line : ";
    entry += std::to_string(state.NextLine);
    entry += " '";
    entry += lineText;
    entry += "'\r\n";
    AppendReport(entry);
}

void Session::AppendReport(std::string_view entries) {
    // An empty text changes nothing and is not passed to the observer.
    if (entries.empty())
        return;
    state.ErrorReport += entries;
    if (observer_)
        observer_->ErrorEntry(std::string(entries));
}

void Session::Note(NoteKind kind, const std::string& text) {
    if (observer_)
        observer_->LineNote(kind, text);
}

void Session::AddReportedError(std::string_view message, std::string_view lineText) {
    if (state.ErrorsOn)
        AddErrorEntry(message, lineText);
}

void Session::SetScriptKey() {
    cipher_.SetKey(ScriptKey);
}

ReadResult Session::ReadScript(const std::string& path) {
    std::string bytes;
    // Returns a default ReadResult when the session has ended or the bytes cannot be read.
    if (ended_ || !host.system.ReadFileBytes(path, bytes))
        return {};
    return ReadCompiledScript(bytes, cipher_);
}

bool Session::LoadCompiledScript(const std::string& path) {
    return AdoptScript(path, ReadScript(path));
}

bool Session::AdoptScript(const std::string& path, ReadResult result) {
    if (ended_)
        return false;
    // NextLine is reset on the failure paths as well.
    state.NextLine = 1;
    if (result.status == ReadResult::Status::Ok) {
        state.ScriptLines = std::move(result.lines);
        if (observer_)
            observer_->ScriptLoaded(path);
        return true;
    }
    // Clearing the lines leaves nothing of the previous script to run after a failed load.
    state.ScriptLines.clear();
    if (observer_)
        observer_->ScriptNotRun(path, result.status == ReadResult::Status::NewerVersion
                                          ? "it was written by a newer version of Quorvel"
                                          : "it is missing, unreadable or not a compiled script");
    if (result.status == ReadResult::Status::NewerVersion) {
        // Timers stop before the modal message box so nothing ticks behind it. A plain invalid
        // script gets no box.
        StopAllTimers();
        host.dialogs.ShowMessageBox(std::string(NewerVersionMessage), std::string(AppTitle),
                                    MessageBoxKind::NewerVersion);
    }
    EndApplication();
    return false;
}

void Session::EndRun() {
    if (ended_)
        return;
    std::string shown;
    if (!state.ErrorReport.empty()) {
        // A modal dialog still delivers timer messages; nothing may tick behind it.
        StopAllTimers();
        shown = "An Error Has Occurred Whilst Processing the Script(s)\r\n" + state.ErrorReport;
        host.dialogs.ShowErrorLog(shown);
    }
    EndApplication(shown);
}

// `ended_` is set only after Terminate. Until then the setters called by StopAllTimers still act,
// and a repeated call returns at once.
void Session::EndApplication(const std::string& shownReport) {
    if (ended_)
        return;
    StopAllTimers();
    if (observer_)
        observer_->RunEnded(shownReport);
    host.application.Terminate();
    ended_ = true;
}

void Session::Cancel() {
    if (ended_)
        return;
    // StopRequested is set before EndRun, so it is already true while the report is shown and the
    // run ends.
    state.StopRequested = true;
    EndRun();
}

void Session::SelectPendingCommands() {
    if (ended_)
        return;
    // Only a countdown that ran goes on afterwards: a window or program wait keeps the clock off
    // and resumes the runner itself.
    const CountdownHold hold = HoldCountdown();
    // Only the lines from NextLine on are offered.
    const std::vector<std::string> entries =
        logic::PendingEntries(state.ScriptLines, state.NextLine);
    const std::optional<std::vector<bool>> checked = host.dialogs.PromptPendingCommands(entries);
    // The session can end while the prompt is open. In that case neither the lines nor the timers
    // are touched.
    if (ended_)
        return;
    logic::RemoveUncheckedLines(state.ScriptLines, state.NextLine, entries, checked);
    ReleaseCountdown(hold);
}

} // namespace qv::interp
