/*
 * Carries the document's top-level commands: answering the save prompt, opening scripts by name,
 * recent index, selector or startup argument, switching menu entries, and entering or leaving the
 * text view. Every open goes through OpenDocument, which resets the menu to a single Main entry
 * before loading. Each path that changes CurrentMenu, MenuEditing or TextViewActive ends with
 * MenuChanged, so the window redraws its menu selector.
 */
#include "editor/core/document/ScriptDocument.h"

#include "language/Text.h"

namespace qv::editor {

PromptOutcome ScriptDocument::AnswerSavePrompt(PromptAnswer answer) {
    switch (answer) {
    case PromptAnswer::Yes: {
        PromptOutcome outcome;
        outcome.save = Save();
        // Only a written or deleted file sets proceed. Any other save status returns false
        // together with the save outcome.
        outcome.proceed = outcome.save.status == SaveOutcome::Status::Written ||
                          outcome.save.status == SaveOutcome::Status::Deleted;
        return outcome;
    }
    case PromptAnswer::No:
        return {true, {}};
    case PromptAnswer::Cancel:
        break;
    }
    return {false, {}};
}

LoadReport ScriptDocument::OpenDocument(const std::string& name) {
    state_.Modified = false;
    state_.MenuCaptions = {"Main"};
    state_.MenuFiles = {name};
    state_.CurrentMenu = 0;
    // True while the file is read, so its menu block counts; the text view keeps it off.
    state_.MenuEditing = true;
    LoadReport report = LoadScript(name);
    // The main entry takes CurrentFile as LoadScript left it, not the name that was asked for.
    state_.MenuFiles[0] = state_.CurrentFile;
    state_.MenuEditing = !state_.TextViewActive;
    ports_.view.MenuChanged();
    return report;
}

LoadReport ScriptDocument::NewScript() {
    return OpenDocument("untitled");
}

LoadReport ScriptDocument::OpenScript(const std::string& path) {
    recent_.Add(path);
    return OpenDocument(path);
}

LoadReport ScriptDocument::OpenRecentFile(std::size_t index) {
    // An index past the recent list returns an empty report and opens nothing.
    if (index >= recent_.Paths().size())
        return {};
    const std::string path = recent_.Paths()[index];
    return OpenDocument(path);
}

LoadReport ScriptDocument::OpenSelector(Selector selector) {
    return OpenDocument(std::string(SelectorCode(selector)));
}

std::optional<RecoveryStart> ReadRecoveryStart(const std::vector<std::string>& arguments) {
    if (arguments.size() != 3 || LowerCase(arguments[0]) != RecoverSwitch || arguments[1].empty() ||
        arguments[2].empty())
        return std::nullopt;
    return RecoveryStart{arguments[1], arguments[2]};
}

std::string RestartAsAdministratorQuestion(const std::string& reason) {
    return "The script was not saved:\r\n" + reason +
           "\r\n\r\nWriting there needs an administrator. Do you want to restart Quorvel "
           "Developer as administrator with this script? Your changes go with it.";
}

LoadReport ScriptDocument::StartupLoad(const std::string& argument, const std::string& storedPath) {
    // An empty argument or the install switch falls back to the stored path, or to
    // DefaultScriptName when none is stored. Both routes go through OpenScript and so join the
    // recent list.
    if (!argument.empty() && argument != InstallSwitch)
        return OpenScript(argument);
    return OpenScript(storedPath.empty() ? std::string(DefaultScriptName) : storedPath);
}

LoadReport ScriptDocument::ChooseMenuEntry(int entry) {
    // Menu entries are not switched in the text view, and an out-of-range entry also returns an
    // empty report.
    if (state_.TextViewActive || entry < 0 ||
        static_cast<std::size_t>(entry) >= state_.MenuFiles.size())
        return {};
    state_.CurrentMenu = entry;
    state_.MenuEditing = entry == 0;
    LoadReport report = LoadScript(state_.MenuFiles[entry]);
    ports_.view.MenuChanged();
    return report;
}

void ScriptDocument::EnterTextView() {
    if (state_.TextViewActive)
        return;
    FillTextView();
    state_.TextViewActive = true;
    state_.MenuEditing = false;
    ports_.view.MenuChanged();
}

LoadReport ScriptDocument::LeaveTextView() {
    if (!state_.TextViewActive)
        return {};
    state_.TextViewActive = false;
    LoadReport report = RestoreTemp(ports_.view.ScriptText());
    // Editing of the menu block resumes only when the main entry is on show.
    state_.MenuEditing = state_.CurrentMenu == 0;
    ports_.view.MenuChanged();
    return report;
}

void ScriptDocument::TextEdited() {
    if (!state_.Updating)
        state_.Modified = true;
}

} // namespace qv::editor
