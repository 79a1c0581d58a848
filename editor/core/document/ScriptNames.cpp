/*
 * Maps each selector to a table entry holding its code, the file name that matches it, the name
 * CurrentFile takes, and an internet setting name. The user and computer selectors have no fixed
 * file and build theirs from the given name. The file also forms window titles and source paths,
 * and keeps the recent-file list free of entries that differ only in case.
 */
#include "editor/core/document/ScriptNames.h"

#include "interpreter/logic/OpsPaths.h"
#include "language/Text.h"

#include <algorithm>

namespace qv::editor {

namespace {

struct SelectorEntry {
    Selector selector;
    std::string_view code;
    std::string_view compared; // empty: made from a name
    std::string_view currentFile;
    std::string_view setting;
};

// EntryOf indexes this table by the enum's value, so the rows must stay in the enum's order.
constexpr std::array<SelectorEntry, SelectorCount> Selectors = {{
    {Selector::InternetConnect, "IC", "interneton.qvs", "InternetOn.QVS", "Internet On"},
    {Selector::InternetDisconnect, "ID", "internetoff.qvs", "InternetOff.QVS", "Internet Off"},
    {Selector::UserName, "U", "", "", ""},
    {Selector::ComputerName, "C", "", "", ""},
    {Selector::Common, "M", "common.qvs", "Common.QVS", ""},
}};

const SelectorEntry& EntryOf(Selector selector) {
    return Selectors[static_cast<std::size_t>(selector)];
}

bool SamePath(std::string_view a, std::string_view b) {
    return LowerCase(a) == LowerCase(b);
}

} // namespace

std::string_view SelectorCode(Selector selector) {
    return EntryOf(selector).code;
}

SelectorFile SelectorFileFor(Selector selector, std::string_view userName,
                             std::string_view computerName) {
    const SelectorEntry& entry = EntryOf(selector);
    if (!entry.compared.empty())
        return {std::string(entry.compared), std::string(entry.currentFile)};
    const std::string_view name = selector == Selector::UserName ? userName : computerName;
    // For example, user "Bob" gives {"bob.qvs", "Bob.QVS"}.
    return {LowerCase(name) + ".qvs", std::string(name) + ".QVS"};
}

std::string_view InternetSetting(Selector selector) {
    return EntryOf(selector).setting;
}

std::string WindowTitleFor(std::string_view currentFile) {
    std::string name = logic::ExtractFileName(currentFile);
    // For example, "Night.QVS" gives "Night". A name shorter than four characters becomes empty.
    if (Contains(UpperCase(name), ".QVS"))
        name.resize(name.size() >= 4 ? name.size() - 4 : 0);
    return "Trevanta's - Quorvel v2.0 - [" + name + "]";
}

std::string SourcePathFor(std::string_view path) {
    // A path shorter than four characters gives ".qvs" alone.
    return std::string(path.substr(0, path.size() >= 4 ? path.size() - 4 : 0)) + ".qvs";
}

void RecentFiles::Add(const std::string& path) {
    // Adding "A.QVS" to [a.qvs, b.qvs] gives [A.QVS, b.qvs]: the older spelling is removed and the
    // new one goes first.
    std::erase_if(paths_, [&path](const std::string& known) { return SamePath(known, path); });
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > Capacity)
        paths_.resize(Capacity);
}

void RecentFiles::Assign(const std::vector<std::string>& paths) {
    paths_.clear();
    for (const std::string& path : paths) {
        // The first spelling of a duplicate is kept, and reading stops once five are kept.
        if (paths_.size() == Capacity)
            break;
        if (std::none_of(paths_.begin(), paths_.end(),
                         [&path](const std::string& known) { return SamePath(known, path); }))
            paths_.push_back(path);
    }
}

} // namespace qv::editor
