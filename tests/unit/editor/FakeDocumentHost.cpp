/*
 * Implements the in-memory file store and the recording ports of the document fake. Every path
 * goes through Key, so files added by tests and paths asked for by the code under test meet in one
 * map whatever their case. The failure sets also hold keys and are checked before any change, so a
 * failing call leaves the stored bytes as they were. Removes, icon appends and compile requests
 * are recorded in public fields for tests to inspect.
 */
#include "FakeDocumentHost.h"

#include "language/Text.h"

namespace qv::editor::testing {

// Key only lowers the case; separators and trailing backslashes are kept as given, so "C:\A" and
// "c:\a\" are different keys.
std::string FakeDocumentHost::Key(const std::string& path) {
    return LowerCase(path);
}

void FakeDocumentHost::AddFile(const std::string& path, const std::string& bytes) {
    files_[Key(path)] = bytes;
}

// Every line gets a CR LF, the last one too, so {"a", "b"} is stored as "a\r\nb\r\n", which Lines
// splits back.
void FakeDocumentHost::AddLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    AddFile(path, bytes);
}

// The pointer is into the map and stays valid until that entry is erased; a later AddFile to the
// same key changes the bytes it points at.
const std::string* FakeDocumentHost::File(const std::string& path) const {
    const auto found = files_.find(Key(path));
    return found == files_.end() ? nullptr : &found->second;
}

std::vector<std::string> FakeDocumentHost::Lines(const std::string& path) const {
    const std::string* bytes = File(path);
    return bytes ? SplitLines(*bytes) : std::vector<std::string>{};
}

// Folders do not count here; only PathExists also looks at them.
bool FakeDocumentHost::FileExists(const std::string& path) {
    return files_.count(Key(path)) > 0;
}

bool FakeDocumentHost::PathExists(const std::string& path) {
    return FileExists(path) || folders.count(Key(path)) > 0;
}

// A missing file and a key in failReads give the same access-denied result, and bytes is left
// untouched on failure.
FileResult FakeDocumentHost::ReadWhole(const std::string& path, std::string& bytes) {
    const std::string* file = File(path);
    if (!file || failReads.count(Key(path)))
        return {false, "Access is denied."};
    bytes = *file;
    return {true, ""};
}

// failWrites is checked before deniedWrites, so a key in both gives the disk-space message; only
// the denied case passes a third value, true.
FileResult FakeDocumentHost::ReplaceAtomically(const std::string& path, const std::string& bytes) {
    if (failWrites.count(Key(path)))
        return {false, "There is not enough space on the disk."};
    if (deniedWrites.count(Key(path)))
        return {false, "cannot replace " + path + ": Access is denied.", true};
    files_[Key(path)] = bytes;
    return {true, ""};
}

// Succeeds even when no file is stored at the path, and records the path as given, not its key.
FileResult FakeDocumentHost::Remove(const std::string& path) {
    if (failRemoves.count(Key(path)))
        return {false, "The process cannot access the file because it is being used."};
    files_.erase(Key(path));
    removed.push_back(path);
    return {true, ""};
}

std::optional<ShortcutInfo> FakeDocumentHost::ReadShortcut(const std::string& path) {
    const auto found = shortcuts.find(Key(path));
    if (found == shortcuts.end())
        return std::nullopt;
    return found->second;
}

// The index is the new entry's position in icons, so the first append after ClearIcons returns 0.
int FakeDocumentHost::AppendIcon(const IconRequest& icon) {
    icons.push_back(icon);
    return static_cast<int>(icons.size()) - 1;
}

void FakeDocumentHost::ClearIcons() {
    icons.clear();
    ++iconClears;
}

// Returns compileError, which stays empty unless a test sets it.
std::string FakeDocumentHost::CompileSavedScript(const std::string& sourcePath) {
    compiled.push_back(sourcePath);
    return compileError;
}

} // namespace qv::editor::testing
