/*
 * Implements the installation ports on the Win32 API. InstallRegistry reads and writes registry
 * values in an explicitly chosen 32- or 64-bit view. InstallFileSystem copies, moves and removes
 * files and folders, and holds back some removals until StartPendingRemovals. InstallSystemNames
 * answers system paths and environment expansion, and InstallShell writes shortcuts and announces
 * association changes. Registry and file results carry the system's error text on failure; the
 * deletions count a key, value or folder that is already gone as done, so removal steps can run
 * again without failing.
 */
#include "editor/win32/installation/InstallServices.h"

#include "common/win32/Owners.h"
#include "common/win32/ProgramFolder.h"
#include "common/win32/ShellLink.h"
#include "common/win32/SystemError.h"
#include "common/win32/Utf16.h"
#include "editor/win32/services/Files.h"
#include "editor/win32/services/Shortcut.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>

namespace qv::win32 {

namespace {

using editor::RegistryKey;
using editor::RegistryResult;

// LocalMachine and any value outside the listed cases fall through to HKEY_LOCAL_MACHINE.
HKEY RootHandle(editor::RegistryRoot root) {
    switch (root) {
    case editor::RegistryRoot::CurrentUser:
        return HKEY_CURRENT_USER;
    case editor::RegistryRoot::ClassesRoot:
        return HKEY_CLASSES_ROOT;
    case editor::RegistryRoot::LocalMachine:
        break;
    }
    return HKEY_LOCAL_MACHINE;
}

// The view is chosen on every open, so that a 64-bit program reaches WOW6432Node only when
// asked to.
REGSAM ViewFlag(editor::RegistryView view) {
    return view == editor::RegistryView::Wow32 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
}

RegistryResult Succeeded() {
    return {true, {}};
}

RegistryResult Failed(LONG code) {
    return {false, SystemErrorText(static_cast<DWORD>(code))};
}

// Both codes mean the key or value is absent, which the delete methods count as success.
bool Missing(LONG code) {
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

// The raw status goes to `result` when asked for, so callers can tell a missing key from a refused
// one; the returned owner is empty on any failure.
UniqueKey OpenKey(const RegistryKey& key, REGSAM access, LONG* result = nullptr) {
    HKEY handle = nullptr;
    const LONG code = ::RegOpenKeyExA(RootHandle(key.root), key.path.c_str(), 0,
                                      access | ViewFlag(key.view), &handle);
    if (result != nullptr) {
        *result = code;
    }
    return UniqueKey(code == ERROR_SUCCESS ? handle : nullptr);
}

// RegCreateKeyExA creates the key and any missing parents, or opens it when present, with only
// value-setting access; the status is always written to `result`.
UniqueKey CreateKey(const RegistryKey& key, LONG& result) {
    HKEY handle = nullptr;
    result = ::RegCreateKeyExA(RootHandle(key.root), key.path.c_str(), 0, nullptr,
                               REG_OPTION_NON_VOLATILE, KEY_SET_VALUE | ViewFlag(key.view), nullptr,
                               &handle, nullptr);
    return UniqueKey(result == ERROR_SUCCESS ? handle : nullptr);
}

// The value's type and bytes; nothing when the key or value cannot be read.
std::optional<std::pair<DWORD, std::string>> ReadValue(const RegistryKey& key,
                                                       const std::string& name) {
    const UniqueKey handle = OpenKey(key, KEY_QUERY_VALUE);
    if (!handle) {
        return std::nullopt;
    }
    // Starts with 256 bytes; a larger value reports the size it needs and is read again.
    std::string bytes(256, '\0');
    for (;;) {
        DWORD type = 0;
        auto size = static_cast<DWORD>(bytes.size());
        const LONG code = ::RegQueryValueExA(handle.Get(), name.c_str(), nullptr, &type,
                                             reinterpret_cast<BYTE*>(bytes.data()), &size);
        if (code == ERROR_MORE_DATA) {
            // On ERROR_MORE_DATA `size` holds the bytes needed; the buffer grows to that plus one
            // and the query repeats, which also covers a value that grew in between.
            bytes.resize(static_cast<std::size_t>(size) + 1);
            continue;
        }
        if (code != ERROR_SUCCESS) {
            return std::nullopt;
        }
        bytes.resize(size);
        return std::make_pair(type, std::move(bytes));
    }
}

std::vector<std::string> EnumerateNames(const RegistryKey& key, bool values) {
    std::vector<std::string> names;
    const UniqueKey handle = OpenKey(key, KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS);
    if (!handle) {
        return names;
    }
    DWORD longestKey = 0;
    DWORD longestValue = 0;
    if (::RegQueryInfoKeyA(handle.Get(), nullptr, nullptr, nullptr, nullptr, &longestKey, nullptr,
                           nullptr, &longestValue, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
        return names;
    }
    // The reported maxima count characters without the terminator, so two are added for the
    // terminator and a spare; a longest name of 300 gives a 302-character buffer, anything under
    // 255 gives 257.
    std::string name(std::max(values ? longestValue : longestKey, DWORD{255}) + 2, '\0');
    for (DWORD index = 0;; ++index) {
        auto length = static_cast<DWORD>(name.size());
        const LONG code = values ? ::RegEnumValueA(handle.Get(), index, name.data(), &length,
                                                   nullptr, nullptr, nullptr, nullptr)
                                 : ::RegEnumKeyExA(handle.Get(), index, name.data(), &length,
                                                   nullptr, nullptr, nullptr, nullptr);
        if (code == ERROR_MORE_DATA) {
            // A name longer than the key reported when it was asked: grow and ask again.
            name.resize(name.size() * 2);
            // Cancels the loop's increment so the same index is asked again; at index 0 the
            // unsigned wrap brings it back to 0.
            --index;
            continue;
        }
        // ERROR_NO_MORE_ITEMS ends the listing normally; any other error ends it too, keeping the
        // names read so far.
        if (code != ERROR_SUCCESS) {
            break;
        }
        names.emplace_back(name.data(), length);
    }
    return names;
}

} // namespace

std::optional<editor::RegistryText> InstallRegistry::ReadText(const RegistryKey& key,
                                                              const std::string& name) {
    auto value = ReadValue(key, name);
    // Only the two string types count; a DWORD or binary value under the same name reads as
    // absent.
    if (!value || (value->first != REG_SZ && value->first != REG_EXPAND_SZ)) {
        return std::nullopt;
    }
    std::string& text = value->second;
    // Stored strings end in their terminator, and a careless writer may have left more.
    while (!text.empty() && text.back() == '\0') {
        text.pop_back();
    }
    return editor::RegistryText{std::move(text), value->first == REG_EXPAND_SZ};
}

std::optional<std::uint32_t> InstallRegistry::ReadInteger(const RegistryKey& key,
                                                          const std::string& name) {
    const auto value = ReadValue(key, name);
    // A DWORD whose data is not exactly four bytes is rejected rather than read short or past its
    // end.
    if (!value || value->first != REG_DWORD || value->second.size() != sizeof(DWORD)) {
        return std::nullopt;
    }
    DWORD number = 0;
    std::memcpy(&number, value->second.data(), sizeof(number));
    return number;
}

std::vector<std::string> InstallRegistry::ValueNames(const RegistryKey& key) {
    return EnumerateNames(key, true);
}

std::vector<std::string> InstallRegistry::SubKeyNames(const RegistryKey& key) {
    return EnumerateNames(key, false);
}

RegistryResult InstallRegistry::WriteText(const RegistryKey& key, const std::string& name,
                                          const editor::RegistryText& value) {
    LONG code = ERROR_SUCCESS;
    const UniqueKey handle = CreateKey(key, code);
    if (!handle) {
        return Failed(code);
    }
    // The length counts the terminating NUL, as the registry expects for string data; an empty
    // text stores one byte.
    code =
        ::RegSetValueExA(handle.Get(), name.c_str(), 0, value.expandable ? REG_EXPAND_SZ : REG_SZ,
                         reinterpret_cast<const BYTE*>(value.text.c_str()),
                         static_cast<DWORD>(value.text.size() + 1));
    return code == ERROR_SUCCESS ? Succeeded() : Failed(code);
}

RegistryResult InstallRegistry::WriteInteger(const RegistryKey& key, const std::string& name,
                                             std::uint32_t value) {
    LONG code = ERROR_SUCCESS;
    const UniqueKey handle = CreateKey(key, code);
    if (!handle) {
        return Failed(code);
    }
    const DWORD number = value;
    code = ::RegSetValueExA(handle.Get(), name.c_str(), 0, REG_DWORD,
                            reinterpret_cast<const BYTE*>(&number), sizeof(number));
    return code == ERROR_SUCCESS ? Succeeded() : Failed(code);
}

RegistryResult InstallRegistry::DeleteValue(const RegistryKey& key, const std::string& name) {
    LONG code = ERROR_SUCCESS;
    const UniqueKey handle = OpenKey(key, KEY_SET_VALUE, &code);
    if (!handle) {
        // A missing key means the value is already gone, which is success.
        return Missing(code) ? Succeeded() : Failed(code);
    }
    code = ::RegDeleteValueA(handle.Get(), name.c_str());
    return code == ERROR_SUCCESS || Missing(code) ? Succeeded() : Failed(code);
}

RegistryResult InstallRegistry::DeleteTree(const RegistryKey& key) {
    // Splits "Software\A\B" into parent "Software\A" and leaf "B"; a path with no backslash takes
    // the root itself as parent.
    const std::size_t slash = key.path.find_last_of('\\');
    // An empty path, or one ending in a backslash, names no leaf to delete and is refused.
    if (key.path.empty() || slash == key.path.size() - 1) {
        return Failed(ERROR_INVALID_PARAMETER);
    }
    // Opened below its parent in the wanted view, so that the whole tree is taken from there.
    const RegistryKey parent{key.root, slash == std::string::npos ? "" : key.path.substr(0, slash),
                             key.view};
    const std::string leaf = slash == std::string::npos ? key.path : key.path.substr(slash + 1);
    LONG code = ERROR_SUCCESS;
    const UniqueKey handle =
        OpenKey(parent, DELETE | KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE | KEY_SET_VALUE, &code);
    if (!handle) {
        return Missing(code) ? Succeeded() : Failed(code);
    }
    code = ::RegDeleteTreeA(handle.Get(), leaf.c_str());
    if (code == ERROR_SUCCESS) {
        // The tree call empties the key; the key itself goes in the same view.
        code = ::RegDeleteKeyExA(handle.Get(), leaf.c_str(), ViewFlag(key.view), 0);
    }
    return code == ERROR_SUCCESS || Missing(code) ? Succeeded() : Failed(code);
}

RegistryResult InstallRegistry::DeleteKeyIfEmpty(const RegistryKey& key) {
    LONG code = ERROR_SUCCESS;
    const UniqueKey handle = OpenKey(key, KEY_QUERY_VALUE, &code);
    if (!handle) {
        return Missing(code) ? Succeeded() : Failed(code);
    }
    DWORD subKeys = 0;
    DWORD values = 0;
    code = ::RegQueryInfoKeyA(handle.Get(), nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr,
                              &values, nullptr, nullptr, nullptr, nullptr);
    if (code != ERROR_SUCCESS) {
        return Failed(code);
    }
    // A key that still holds subkeys or values is left alone and reported as success; only an
    // empty one is deleted.
    if (subKeys != 0 || values != 0) {
        return Succeeded();
    }
    // Deleted from the root by its full path in the same view; the handle above was opened only to
    // count.
    code = ::RegDeleteKeyExA(RootHandle(key.root), key.path.c_str(), ViewFlag(key.view), 0);
    return code == ERROR_SUCCESS || Missing(code) ? Succeeded() : Failed(code);
}

namespace {

DWORD Attributes(const std::string& path) {
    return path.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesA(path.c_str());
}

FileResult FileDone() {
    return {true, {}};
}

FileResult FileFailed(const std::string& path, DWORD code) {
    return {false, path + ": " + SystemErrorText(code)};
}

std::string WithoutTrailingSlash(std::string path) {
    // Stops at three characters, so a drive root such as "C:\" keeps its backslash.
    while (path.size() > 3 && (path.back() == '\\' || path.back() == '/')) {
        path.pop_back();
    }
    return path;
}

// Each entry of a folder but "." and "..", with its attributes.
template <typename Visit> void ForEachEntry(const std::string& folder, Visit visit) {
    WIN32_FIND_DATAA found{};
    // The folder's own trailing separator is trimmed first, so the pattern never holds a doubled
    // one.
    const std::string pattern = WithoutTrailingSlash(folder) + "\\*";
    HANDLE search = ::FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") {
            visit(name, found.dwFileAttributes);
        }
    } while (::FindNextFileA(search, &found) != FALSE);
    ::FindClose(search);
}

} // namespace

bool InstallFileSystem::FileExists(const std::string& path) {
    return IsExistingFile(path);
}

bool InstallFileSystem::PathExists(const std::string& path) {
    return Attributes(path) != INVALID_FILE_ATTRIBUTES;
}

FileResult InstallFileSystem::ReadWhole(const std::string& path, std::string& bytes) {
    return ReadWholeFile(path, bytes);
}

FileResult InstallFileSystem::ReplaceAtomically(const std::string& path, const std::string& bytes) {
    return ReplaceFileAtomically(path, bytes);
}

FileResult InstallFileSystem::Remove(const std::string& path) {
    return RemoveFile(path);
}

std::vector<std::string> InstallFileSystem::ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (folder.empty()) {
        return names;
    }
    // Only plain files are listed; subfolders and hidden or system files are left out.
    constexpr DWORD skipped =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    ForEachEntry(folder, [&](const std::string& name, DWORD attributes) {
        if ((attributes & skipped) == 0) {
            names.push_back(name);
        }
    });
    return names;
}

FileResult InstallFileSystem::CreateFolder(const std::string& path) {
    // For "C:\A\B\" the loop below creates "C:\A", ignoring the result, then this call creates
    // "C:\A\B"; the search starts at index 3 to step over a drive root.
    const std::string folder = WithoutTrailingSlash(path);
    if (folder.empty()) {
        return FileFailed(path, ERROR_INVALID_NAME);
    }
    // Each missing parent first, from the top down.
    for (std::size_t at = folder.find_first_of("\\/", 3); at != std::string::npos;
         at = folder.find_first_of("\\/", at + 1)) {
        ::CreateDirectoryA(folder.substr(0, at).c_str(), nullptr);
    }
    // A failed create is still success when the path exists as a folder; a file of that name, or
    // nothing there, reports the create's error.
    if (::CreateDirectoryA(folder.c_str(), nullptr) == FALSE) {
        const DWORD code = ::GetLastError();
        const DWORD attributes = Attributes(folder);
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            return FileFailed(path, code);
        }
    }
    return FileDone();
}

FileResult InstallFileSystem::CopyFile(const std::string& source, const std::string& target) {
    if (::CopyFileA(source.c_str(), target.c_str(), FALSE) == FALSE) {
        return FileFailed(source, ::GetLastError());
    }
    return FileDone();
}

FileResult InstallFileSystem::MoveFile(const std::string& source, const std::string& target) {
    // MOVEFILE_COPY_ALLOWED lets the move cross volumes by copying and deleting; an existing
    // target makes it fail.
    if (::MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_COPY_ALLOWED) == FALSE) {
        return FileFailed(source, ::GetLastError());
    }
    return FileDone();
}

FileResult InstallFileSystem::RemoveTree(const std::string& path) {
    const std::string folder = WithoutTrailingSlash(path);
    const DWORD own = Attributes(folder);
    if (own == INVALID_FILE_ATTRIBUTES) {
        return FileDone();
    }
    // Each name is looked at again right before it goes, never as the listing saw it: a folder
    // swapped for a link in between goes as a link, and what it points to stays.
    if ((own & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        if (::RemoveDirectoryA(folder.c_str()) == FALSE) {
            return FileFailed(folder, ::GetLastError());
        }
        return FileDone();
    }
    FileResult result = FileDone();
    ForEachEntry(folder, [&](const std::string& name, DWORD) {
        const std::string entry = folder + "\\" + name;
        const DWORD attributes = Attributes(entry);
        FileResult removed = FileDone();
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            return;
        }
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            // A junction to a folder carries both the directory and reparse bits, so it enters
            // RemoveTree, whose first check removes only the link.
            removed = RemoveTree(entry);
        } else if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            // A linked file goes as a link; its attributes are the target's to keep.
            removed = Remove(entry);
        } else {
            // A read-only file would refuse to go.
            ::SetFileAttributesA(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
            removed = Remove(entry);
        }
        // The first failure is kept; later entries are still tried, so as much as possible is
        // removed.
        if (!removed.ok && result.ok) {
            result = removed;
        }
    });
    // The folder fails to go if anything inside stayed; that error is reported only when no
    // earlier one was.
    if (::RemoveDirectoryA(folder.c_str()) == FALSE && result.ok) {
        result = FileFailed(folder, ::GetLastError());
    }
    return result;
}

FileResult InstallFileSystem::RemoveFolderIfEmpty(const std::string& path) {
    const std::string folder = WithoutTrailingSlash(path);
    if (::RemoveDirectoryA(folder.c_str()) == FALSE) {
        const DWORD code = ::GetLastError();
        // A folder that still holds something, or is already gone, counts as done.
        if (code != ERROR_DIR_NOT_EMPTY && code != ERROR_FILE_NOT_FOUND &&
            code != ERROR_PATH_NOT_FOUND) {
            return FileFailed(folder, code);
        }
    }
    return FileDone();
}

FileResult InstallFileSystem::RemoveAfterExit(const std::string& path) {
    pending_.push_back(path);
    return FileDone();
}

bool InstallFileSystem::StartPendingRemovals() {
    // No helper and nothing written elsewhere: what cannot go now, the running program's own
    // file, the system removes at the next restart. Only an administrator may ask for that,
    // and the uninstaller runs as one.
    bool all = true;
    for (const std::string& path : pending_) {
        ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        // Attributes are cleared so that a read-only file can be deleted; a file already gone
        // counts as removed.
        if (::DeleteFileA(path.c_str()) != FALSE || ::GetLastError() == ERROR_FILE_NOT_FOUND) {
            continue;
        }
        // What cannot be deleted now is scheduled for the next restart; only a failure to schedule
        // makes the result false.
        if (::MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) == FALSE) {
            all = false;
        }
    }
    pending_.clear();
    return all;
}

std::string InstallSystemNames::ProgramPath() {
    return win32::ProgramPath();
}

std::string InstallSystemNames::ProgramFolder() {
    return win32::ProgramFolder();
}

std::string InstallSystemNames::WindowsFolder() {
    char folder[MAX_PATH] = {};
    // Zero is a failure, and MAX_PATH or more means the buffer was too small; both give an empty
    // name.
    const UINT length = ::GetWindowsDirectoryA(folder, MAX_PATH);
    return WithoutTrailingSlash(length > 0 && length < MAX_PATH ? std::string(folder, length)
                                                                : std::string());
}

std::optional<std::string> InstallSystemNames::ShortPath(const std::string& path) {
    std::string shortPath(256, '\0');
    // On success the call returns the length without the terminator; when the buffer is too small
    // it returns the size needed including it, hence the test for 256 or more.
    DWORD length = ::GetShortPathNameA(path.c_str(), shortPath.data(), 256);
    if (length >= 256) {
        // Longer than the buffer the settings were always read into: ask with room for it.
        shortPath.resize(length);
        length = ::GetShortPathNameA(path.c_str(), shortPath.data(), length);
    }
    // Zero is a failure such as a missing path; a length still not fitting, because the path
    // changed between the calls, gives nothing as well.
    if (length == 0 || length >= shortPath.size()) {
        return std::nullopt;
    }
    shortPath.resize(length);
    return shortPath;
}

// Through the wide call: the narrow one may count characters where UTF-8 needs more bytes, and
// cut the end off a path under a profile such as C:\Users\Łukasz.
std::string InstallSystemNames::ExpandEnvironment(const std::string& text) {
    const std::optional<std::wstring> wide = Widen(text);
    if (!wide) {
        return text;
    }
    // Asked first with no buffer, the call returns the size needed in characters, terminator
    // included.
    const DWORD needed = ::ExpandEnvironmentStringsW(wide->c_str(), nullptr, 0);
    if (needed == 0) {
        return text;
    }
    std::wstring expanded(needed, L'\0');
    const DWORD length = ::ExpandEnvironmentStringsW(wide->c_str(), expanded.data(), needed);
    if (length == 0 || length > needed) {
        return text;
    }
    // Drops the terminator that the count included: text expanding to "ab" returns 3, and 2
    // characters are kept.
    expanded.resize(length - 1);
    return Narrow(expanded).value_or(text);
}

FileResult InstallShell::CreateShortcut(const std::string& folderSpec,
                                        const std::string& description, const std::string& target) {
    // The folder comes from the shell, which knows the all-users folders too, and not the
    // legacy key, which shows an elevated program the elevating account's own.
    const std::size_t split = folderSpec.find('\\');
    // For "Programs\Tools" the name is "Programs" and the subfolder "\Tools", which keeps its
    // backslash so that base + subfolder joins as a path.
    const std::string name = folderSpec.substr(0, split);
    const std::string subfolder = split == std::string::npos ? "" : folderSpec.substr(split);
    try {
        // A name only the legacy key knows is still read from there.
        const std::optional<std::string> known = KnownShellFolder(name);
        const std::string base = known ? *known : GetShellFolder(name);
        // The last argument is true only when a subfolder was named.
        WriteShellLink(target, description, base + subfolder, !subfolder.empty());
    } catch (const std::exception& error) {
        // A std::exception from the folder lookups or from writing the link becomes a failed
        // result carrying its message.
        return {false, error.what()};
    }
    return FileDone();
}

std::optional<std::string> InstallShell::FolderPath(const std::string& name) {
    return KnownShellFolder(name);
}

void InstallShell::AssociationsChanged() {
    ::SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

} // namespace qv::win32
