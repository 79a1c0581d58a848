/*
 * Turns a DESKTOP line into a wallpaper request, and picks a random bitmap for the random form.
 * ReadDesktopLine chooses between a fixed path and a random choice with its folder. For the random
 * form, the caller lists that folder's files and passes the names to ChooseRandomWallpaper.
 * RandomChoiceStatusText then describes the file that was picked.
 */
#include "interpreter/logic/CtlDesktop.h"

#include "language/Grammar.h"
#include "language/Text.h"

namespace qv::logic {

namespace {

constexpr std::string_view Setting = "Setting Preferred Desktop Background...\r";
constexpr std::string_view RandomSelection = "Random Selection...";

// Adds one backslash only when the folder lacks one: "C:\PICS" and "A.BMP" give "C:\PICS\A.BMP",
// and an empty folder gives "\A.BMP".
std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (path.empty() || path.back() != '\\')
        path += '\\';
    path += name;
    return path;
}

} // namespace

DesktopRequest ReadDesktopLine(std::string_view trimmedLine, std::string_view windowsFolder) {
    const std::string argument = UpperCase(ArgumentOf(trimmedLine, Keyword::Desktop));
    DesktopRequest request;
    if (!Contains(argument, "{RANDOM}")) {
        request.path = argument;
        request.statusText = std::string(Setting) + argument;
        return request;
    }
    request.random = true;
    request.statusText = std::string(Setting) + std::string(RandomSelection);
    request.folder = std::string(windowsFolder);
    // The folder is the text after the first '}' of the original line, so it holds nothing of the
    // brace group; without a '}' it is empty and the Windows folder stays.
    const std::size_t brace = trimmedLine.find('}');
    const std::string folder =
        brace == std::string_view::npos ? "" : UpperCase(Trim(trimmedLine.substr(brace + 1)));
    // A folder is a drive path or a network (UNC) path; anything else means the Windows folder.
    if (!folder.empty() && (Contains(argument, ":") || StartsWith(folder, "\\\\")))
        request.folder = folder;
    return request;
}

bool IsBitmapName(std::string_view fileName) {
    constexpr std::string_view extension = ".BMP";
    const std::string upper = UpperCase(fileName);
    // Compares the last four characters after upper-casing, so "a.bmp" matches and a name shorter
    // than ".BMP" never does.
    return upper.size() >= extension.size() &&
           upper.compare(upper.size() - extension.size(), extension.size(), extension) == 0;
}

std::optional<std::string> ChooseRandomWallpaper(std::string_view folder,
                                                 const std::vector<std::string>& fileNames,
                                                 const RandomBelow& randomBelow) {
    // Pointers into fileNames, which lives for the whole call, spare copying the names.
    std::vector<const std::string*> bitmaps;
    for (const std::string& name : fileNames)
        if (IsBitmapName(name))
            bitmaps.push_back(&name);
    if (bitmaps.empty())
        return std::nullopt;
    const int count = static_cast<int>(bitmaps.size());
    // Without a generator the first bitmap is taken; the remainder and the sign fix keep any
    // returned value in range: with three bitmaps, -4 gives -1 and then 2.
    int drawn = randomBelow ? randomBelow(count) : 0;
    drawn %= count;
    if (drawn < 0)
        drawn += count;
    return JoinPath(folder, *bitmaps[drawn]);
}

std::string RandomChoiceStatusText(std::string_view fileName) {
    return std::string(Setting) + std::string(RandomSelection) + std::string(fileName);
}

} // namespace qv::logic
