/*
 * Backs the options dialog with registry reads and writes. The constructor fills the fields from
 * the "Win98" integer and the two Run values, and OkEffects turns the fields back into a list of
 * effects that Ok hands to CarryOut. A Run value is compared with its wanted data before anything
 * is queued, so an unchanged value adds no effect. The free functions at the end read the
 * title-bar setting for the main window, and StartupTitleShading also stores it when it is
 * missing.
 */
#include "editor/core/installation/Options.h"

#include "editor/core/installation/RunValues.h"
#include "language/Text.h"

namespace qv::editor {

namespace {

bool HasText(RegistryPort& registry, std::string_view name) {
    const auto value = registry.ReadText(MachineRunKey(), std::string(name));
    // A value that cannot be read and one stored as empty text both leave the box unchecked.
    return value && !value->text.empty();
}

} // namespace

OptionsModel::OptionsModel(InstallPorts ports, OptionsFields fields)
    : ports_(ports), fields_(fields) {
    if (const std::optional<bool> win98 = ReadTitleShading(ports_.registry))
        fields_.win98 = *win98;
    fields_.addInAutoLoad = HasText(ports_.registry, AddInRunValue);
    fields_.autoLoad = HasText(ports_.registry, InterpreterRunValue);
}

void OptionsModel::AddRunValue(std::vector<InstallEffect>& effects, std::string_view name,
                               std::string_view fileName, bool wanted) {
    const RegistryKey key = MachineRunKey();
    const auto current = ports_.registry.ReadText(key, std::string(name));
    // When the value is not wanted, a delete is queued only if it can be read, so an absent value
    // adds nothing.
    if (!wanted) {
        if (current)
            effects.push_back(DeleteValueEffect(key, std::string(name)));
        return;
    }
    const RegistryText data{RunValueData(ports_.system, fileName), false};
    // The whole RegistryText is compared, not only the path, so an equal value produces no write
    // and needs no rights to the Run key.
    if (!current || *current != data)
        effects.push_back(WriteTextEffect(key, std::string(name), data));
}

std::vector<InstallEffect> OptionsModel::OkEffects() {
    std::vector<InstallEffect> effects;
    AddRunValue(effects, AddInRunValue, AddInFileName, fields_.addInAutoLoad);
    // Unlike the Run values, "Win98" is written on every OK, as 1 or 0.
    effects.push_back(
        WriteIntegerEffect(EditorKey(), std::string(Win98Setting), fields_.win98 ? 1 : 0));
    AddRunValue(effects, InterpreterRunValue, InterpreterFileName, fields_.autoLoad);
    return effects;
}

std::vector<EffectFailure> OptionsModel::Ok() {
    return CarryOut(OkEffects(), ports_);
}

std::string OptionsModel::FailureText(const std::vector<EffectFailure>& failures) {
    return FailureReport(SettingsNotStoredText, failures);
}

void OptionsModel::ClearList(ScriptDocument& document) {
    document.SetRecentFiles({});
    clearListEnabled_ = false;
}

std::optional<std::string> OptionsModel::AddInToStart(bool addInWindowExists) {
    if (addInWindowExists)
        return std::nullopt;
    return LowerCase(ports_.system.ProgramFolder() + std::string(AddInFileName));
}

AddInButtons OptionsModel::ButtonsFor(bool addInWindowExists) {
    return {!addInWindowExists, addInWindowExists};
}

bool StartupTitleShading(RegistryPort& registry) {
    if (const std::optional<bool> shaded = ReadTitleShading(registry))
        return *shaded;
    // A missing or unreadable setting is stored as 1, and the title bar is shaded whatever the
    // write returns.
    registry.WriteInteger(EditorKey(), std::string(Win98Setting), 1);
    return true;
}

std::optional<bool> ReadTitleShading(RegistryPort& registry) {
    const auto value = registry.ReadInteger(EditorKey(), std::string(Win98Setting));
    if (!value)
        return std::nullopt;
    // Any nonzero integer counts as shaded: 2 gives true, and only 0 gives false.
    return *value != 0;
}

} // namespace qv::editor
