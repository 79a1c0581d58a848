/*
 * Derives the eight classes keys of the two file types from the editor's path, and finds the
 * interpreter in the same folder. It turns those keys into effects that write each default value
 * and then tell the shell. SetFileTypes carries the effects out through the ports and turns any
 * failures into the dialog's message. Removal reads the registry first and plans deletions only
 * for a type whose open command still names this installation's program.
 */
#include "editor/core/installation/FileTypes.h"

#include "editor/core/installation/RunValues.h"
#include "interpreter/logic/OpsPaths.h"
#include "language/Text.h"

namespace qv::editor {

namespace {

struct FileType {
    std::string_view progId;
    std::string_view extension;
    std::string_view description;
};

constexpr FileType ScriptType{"qvlite_qvs", ".qvs", "Quorvel Script"};
constexpr FileType CompiledType{"qvlite_qvc", ".qvc", "Quorvel Compile"};

// Quotes both the program and %1, so paths with spaces reach the program as one argument each; for
// program C:\Q\e.exe this gives "C:\Q\e.exe" "%1".
std::string OpenCommand(const std::string& program) {
    return "\"" + program + "\" \"%1\"";
}

std::string CommandKeyOf(const FileType& type) {
    return std::string(type.progId) + "\\shell\\Open\\Command";
}

// Both comparisons are made on trimmed, upper-cased text, so a command written in other case or
// with padding still counts as this installation's.
void AddRemoval(std::vector<InstallEffect>& effects, RegistryPort& registry, const FileType& type,
                const std::string& program) {
    const auto command = registry.ReadText(ClassesKey(CommandKeyOf(type)), "");
    // A missing command, or one that names another program, leaves the whole type in place,
    // extension included.
    if (!command || UpperCase(Trim(command->text)) != UpperCase(OpenCommand(program)))
        return;
    effects.push_back(
        KeyEffect(InstallEffect::Kind::DeleteTree, ClassesKey(std::string(type.progId))));
    const RegistryKey extension = ClassesKey(std::string(type.extension));
    const auto points = registry.ReadText(extension, "");
    // The extension's default value goes only while it still points at this progId; otherwise it
    // belongs to another program and stays.
    if (!points || UpperCase(Trim(points->text)) != UpperCase(type.progId))
        return;
    effects.push_back(DeleteValueEffect(extension, ""));
    // The extension key itself goes only once it is empty, so other values or subkeys keep it
    // alive.
    effects.push_back(KeyEffect(InstallEffect::Kind::DeleteKeyIfEmpty, extension));
}

} // namespace

RegistryKey ClassesKey(std::string path) {
    return {RegistryRoot::LocalMachine, "Software\\Classes\\" + path};
}

std::vector<FileTypeKey> FileTypeKeys(std::string_view editorPath) {
    const std::string editor(editorPath);
    const std::string interpreter =
        logic::ExtractFilePath(editorPath) + std::string(InterpreterFileName);
    return {
        {std::string(ScriptType.progId), std::string(ScriptType.description)},
        {std::string(ScriptType.progId) + "\\DefaultIcon", editor + ",26"},
        {CommandKeyOf(ScriptType), OpenCommand(editor)},
        {std::string(ScriptType.extension), std::string(ScriptType.progId)},
        {std::string(CompiledType.progId), std::string(CompiledType.description)},
        {std::string(CompiledType.progId) + "\\DefaultIcon", interpreter + ",1"},
        {CommandKeyOf(CompiledType), OpenCommand(interpreter)},
        {std::string(CompiledType.extension), std::string(CompiledType.progId)},
    };
}

std::vector<InstallEffect> FileTypeEffects(std::string_view editorPath) {
    std::vector<InstallEffect> effects;
    for (const FileTypeKey& key : FileTypeKeys(editorPath))
        effects.push_back(WriteTextEffect(ClassesKey(key.path), "", {key.value, false}));
    // The shell is notified once, after all eight writes.
    effects.push_back(FileEffect(InstallEffect::Kind::AssociationsChanged, ""));
    return effects;
}

FileTypesOutcome SetFileTypes(InstallPorts ports, bool installStart) {
    FileTypesOutcome outcome;
    outcome.failures = CarryOut(FileTypeEffects(ports.system.ProgramPath()), ports);
    // At install start the caller gets only the failures: the message stays empty and error false
    // even when a write failed.
    if (installStart)
        return outcome;
    if (outcome.failures.empty()) {
        outcome.message = AssociationsSetText;
        return outcome;
    }
    outcome.error = true;
    outcome.message = FailureReport(AssociationsFailedText, outcome.failures);
    return outcome;
}

std::vector<InstallEffect> FileTypeRemovalEffects(RegistryPort& registry,
                                                  std::string_view editorPath) {
    std::vector<InstallEffect> effects;
    AddRemoval(effects, registry, ScriptType, std::string(editorPath));
    AddRemoval(effects, registry, CompiledType,
               logic::ExtractFilePath(editorPath) + std::string(InterpreterFileName));
    // The shell is told only when at least one removal was planned; an empty list means nothing of
    // this installation was found.
    if (!effects.empty())
        effects.push_back(FileEffect(InstallEffect::Kind::AssociationsChanged, ""));
    return effects;
}

} // namespace qv::editor
