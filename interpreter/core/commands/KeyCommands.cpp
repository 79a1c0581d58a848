/*
 * Sends key text to the first window whose title matches the line's caption. TSendKey first brings
 * that window to the front and refuses it if it runs at a higher level or cannot be brought
 * forward. The keys then go through the key library when UseDll is set and the library loads.
 * Otherwise the text is turned into key events that are sent as one burst. Faults are added to the
 * report only while ErrorsOn.
 */
#include "interpreter/core/SendKey.h"
#include "interpreter/core/Session.h"
#include "interpreter/core/WindowsList.h"
#include "interpreter/core/commands/CommandHandlers.h"
#include "interpreter/logic/CtlWindows.h"
#include "interpreter/logic/OpsSendKey.h"

#include <vector>

namespace qv::interp {

namespace {

constexpr std::size_t LibraryTextLimit = 255;

} // namespace

TSendKey::Result TSendKey::SendKeysTo(const std::string& keyText, std::uintptr_t window) {
    // A zero handle skips the level and foreground checks.
    if (window != 0) {
        if (windows_.RunsAboveOwnLevel(window))
            return {0, std::string(logic::HigherLevelFault)};
        windows_.BringWindowToFront(window);
        if (!windows_.IsForeground(window))
            return {0, std::string(logic::NotInFrontFault)};
    }
    return Send(keyText);
}

TSendKey::Result TSendKey::Send(const std::string& keyText) {
    if (UseDll) {
        // The load is tried once per TSendKey, and a failure is remembered. Since SendKeysCommand
        // builds a new sender for every command, each command tries again.
        if (!libraryTried_) {
            libraryTried_ = true;
            libraryLoaded_ = keyboard_.LoadKeyLibrary();
        }
        if (libraryLoaded_)
            return {keyboard_.CallKeyLibrary(keyText.substr(0, LibraryTextLimit)), std::nullopt};
    }
    const logic::KeyboardLayout layout{
        [this](char16_t c) { return keyboard_.KeyScan(c); },
        [this](std::uint32_t key) { return keyboard_.ScanCodeOf(key); }};
    // The events are collected and sent in a single call. An empty burst sends nothing.
    std::vector<logic::KeyEvent> burst;
    const logic::SendResult sent =
        logic::SendKeyText(keyText, layout, TokensOnly,
                           [&burst](const logic::KeyEvent& event) { burst.push_back(event); });
    if (!burst.empty())
        keyboard_.SendKeyEvents(burst);
    return {sent.result, sent.fault};
}

// No matching window: nothing happens and nothing is recorded.
Dispatched SendKeysCommand(Session& session, const std::string& line, const std::string&) {
    const logic::SendKeysLine request = logic::ParseSendKeysLine(line);
    TWindowsList list(session.services.windows);
    list.Refresh();
    const std::optional<std::size_t> found =
        logic::FirstMatchingWindow(list.WindowList, request.caption);
    if (!found) {
        session.Note(NoteKind::Skipped, "no window titled like " + request.caption);
        return Dispatched::Done;
    }
    TSendKey sender(session.services.keyboard, session.services.windows);
    const TSendKey::Result result = sender.SendKeysTo(request.keys, list.Handles(*found));
    // The session can end while the keys are sent. After that, no message pumping or report entry
    // may follow.
    if (session.Ended())
        return Dispatched::Done;
    session.host.view.ProcessMessages();
    if (result.fault && session.state.ErrorsOn)
        session.AppendReport(logic::SendKeysFaultEntry(
            *result.fault, {session.state.CurrentScript, session.state.NextLine, line}));
    return Dispatched::Done;
}

} // namespace qv::interp
