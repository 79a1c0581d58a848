/*
 * Builds the data of a Run value from the program folder's short form.
 */
#include "editor/core/installation/RunValues.h"

#include "interpreter/logic/OpsPaths.h"
#include "language/Text.h"

namespace qv::editor {

std::string RunValueData(InstallSystem& system, std::string_view fileName) {
    const std::string folder = system.ProgramFolder();
    std::string shortFolder = system.ShortPath(folder).value_or(std::string());
    // A short form that is missing or blank falls back to the long folder.
    if (Trim(shortFolder).empty())
        shortFolder = folder;
    const std::string path = logic::WithTrailingBackslash(shortFolder) + std::string(fileName);
    // For example, a long folder "C:\\Program Files\\Q" gives "\"C:\\Program
    // Files\\Q\\qvrun.exe\"", quotes included.
    return Contains(path, " ") ? "\"" + path + "\"" : path;
}

} // namespace qv::editor
