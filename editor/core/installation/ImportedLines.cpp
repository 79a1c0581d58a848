/*
 * Turns an imported start-up entry into its script line: CompletedRunData fills in a missing
 * ".exe" on Run data, LoadLineFor splits a command line into program and arguments, and
 * ImportedLine picks between a shortcut's path and a Run value's data.
 */
#include "editor/core/installation/ImportedLines.h"

#include "language/Text.h"

namespace qv::editor {

std::string CompletedRunData(std::string_view data, DocumentFiles& files) {
    std::string completed(data);
    if (!Contains(completed, ".") && files.FileExists(completed + ".exe"))
        completed += ".exe";
    return completed;
}

std::string LoadLineFor(std::string_view commandLine) {
    const std::string text = Trim(commandLine);
    std::string program = text;
    std::string arguments;
    if (!text.empty() && text.front() == '"') {
        const std::size_t close = text.find('"', 1);
        // With no closing quote, everything after the opening quote is the program and there are
        // no arguments.
        program = text.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        if (close != std::string::npos)
            arguments = Trim(std::string_view(text).substr(close + 1));
    } else {
        // The match ignores case, and its trailing blank is required: "C:\App\App.exe /Tray" finds
        // ".EXE " at 10, so the program is its first 14 characters and the arguments "/Tray"; a
        // bare "notepad.exe" has no match and stays whole.
        const std::size_t exe = UpperCase(text).find(".EXE ");
        if (exe != std::string::npos) {
            program = text.substr(0, exe + 4);
            arguments = Trim(std::string_view(text).substr(exe + 4));
        }
    }
    std::string line = "LOAD " + LowerCase(Trim(program));
    if (!arguments.empty())
        line += " {" + arguments + "}";
    return line;
}

std::string ImportedLine(const ImportEntry& entry, InstallSystem& system) {
    if (entry.kind == ImportEntry::Kind::Shortcut)
        return "LOAD " + LowerCase(entry.path);
    return LoadLineFor(entry.data.expandable ? system.ExpandEnvironment(entry.data.text)
                                             : entry.data.text);
}

} // namespace qv::editor
