/*
 * Writes and reads .lnk files through the shell's COM link object, and finds the folders they go
 * into. CreateShellLink splits a folder name and looks up its first part with GetShellFolder in
 * the current user's "Shell Folders" key. It then passes the full folder to WriteShellLink, which
 * sets the link's target and description and saves it. ReadShellLink loads a link and reads each
 * field back. Texts cross to the shell as UTF-16, and write failures surface as RegistryError or
 * ShellLinkError.
 */
#include "common/win32/ShellLink.h"

#include "common/win32/Com.h"
#include "common/win32/Owners.h"
#include "common/win32/Registry.h"
#include "common/win32/SystemError.h"
#include "common/win32/Utf16.h"

#include <knownfolders.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace qv::win32 {
namespace {

// The shell takes paths of at most MAX_PATH wide characters.
std::optional<std::wstring> WidePath(const std::string& path) {
    // Refuses text that is not UTF-8, an empty path, and a path of MAX_PATH units or more, so an
    // accepted path fits the shell's limit together with its terminator.
    std::optional<std::wstring> wide = Widen(path);
    if (!wide || wide->empty() || wide->size() >= MAX_PATH) {
        return std::nullopt;
    }
    return wide;
}

// Both interfaces belong to one link object: the link reads and sets the fields, and the
// persist-file interface loads and saves. ok is true only when both were obtained, and each caller
// checks it first.
struct LinkObject {
    // The wide interface: its texts reach the program through one exact conversion.
    ComPtr<IShellLinkW> link;
    ComPtr<IPersistFile> file;
    bool ok = false;
};

LinkObject CreateLinkObject() {
    LinkObject object;
    object.ok = SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                             IID_IShellLinkW,
                                             reinterpret_cast<void**>(object.link.Put()))) &&
                SUCCEEDED(object.link->QueryInterface(IID_IPersistFile,
                                                      reinterpret_cast<void**>(object.file.Put())));
    return object;
}

// When the system has no text for the HRESULT, the message names the code in eight hexadecimal
// digits instead.
std::string SystemMessage(HRESULT result) {
    std::string message = SystemText(static_cast<DWORD>(result));
    if (message.empty()) {
        char code[32];
        wsprintfA(code, "0x%08lX", static_cast<unsigned long>(result));
        message = std::string("The shell could not write the shortcut (error ") + code + ").";
    }
    return message;
}

} // namespace

// The name is matched without regard to case. The shell's path is converted to the ANSI code page
// by a sizing call whose length counts the terminator, so a length of 1 or less yields nothing.
// The first matching name decides: if the shell cannot give that folder, the result is nothing,
// and CoTaskMemFree runs either way.
std::optional<std::string> KnownShellFolder(const std::string& name) {
    struct Known {
        const char* name;
        const KNOWNFOLDERID* id;
    };
    static const Known folders[] = {
        {"Desktop", &FOLDERID_Desktop},
        {"Programs", &FOLDERID_Programs},
        {"Startup", &FOLDERID_Startup},
        {"Start Menu", &FOLDERID_StartMenu},
        {"Personal", &FOLDERID_Documents},
        {"Common Desktop", &FOLDERID_PublicDesktop},
        {"Common Programs", &FOLDERID_CommonPrograms},
        {"Common Startup", &FOLDERID_CommonStartup},
        {"Common Start Menu", &FOLDERID_CommonStartMenu},
    };
    for (const Known& known : folders) {
        if (::lstrcmpiA(known.name, name.c_str()) != 0) {
            continue;
        }
        PWSTR wide = nullptr;
        std::optional<std::string> path;
        if (SUCCEEDED(::SHGetKnownFolderPath(*known.id, 0, nullptr, &wide)) && wide != nullptr) {
            const int length =
                ::WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
            if (length > 1) {
                std::string text(static_cast<std::size_t>(length), '\0');
                ::WideCharToMultiByte(CP_ACP, 0, wide, -1, text.data(), length, nullptr, nullptr);
                text.resize(static_cast<std::size_t>(length - 1));
                path = std::move(text);
            }
        }
        ::CoTaskMemFree(wide);
        return path;
    }
    return std::nullopt;
}

std::string GetShellFolder(const std::string& name) {
    // The registry path is kept with its leading backslash for the message; the key is below it.
    const RegistryKey key(HKEY_CURRENT_USER, ShellFoldersKey + 1);
    if (!key.Exists()) {
        throw RegistryError(std::string("Folder key \"") + ShellFoldersKey + "\" not found");
    }
    const std::optional<std::string> folder = key.ReadString(name);
    // An empty value counts as missing, so no caller gets an empty folder to build a link path on.
    if (!folder || folder->empty()) {
        throw RegistryError("\"" + name + "\" item not found in registry");
    }
    return *folder;
}

// Example: "C:\Tools\run.exe" gives "run.lnk" and "D:setup" gives "setup.lnk". "Notes v1.2" gives
// "Notes v1.lnk", because everything from the last dot counts as the extension.
std::string LinkFileName(const std::string& description) {
    const std::size_t slash = description.find_last_of("\\/:");
    std::string name = slash == std::string::npos ? description : description.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return name + ".lnk";
    }
    return name.substr(0, dot) + ".lnk";
}

std::string CreateShellLink(const std::string& target, const std::string& description,
                            const std::string& folder) {
    // Example: "Programs\Tools" gives "Programs" for the lookup and "\Tools", kept with its
    // backslash so it can be appended as is and then made. "Desktop" leaves the subfolder empty
    // and makes no folder.
    const std::size_t split = folder.find('\\');
    const std::string name = folder.substr(0, split);
    const std::string subfolder = split == std::string::npos ? "" : folder.substr(split);
    // Before any shell object: an unknown folder writes nothing.
    return WriteShellLink(target, description, GetShellFolder(name) + subfolder,
                          !subfolder.empty());
}

std::string WriteShellLink(const std::string& target, const std::string& description,
                           const std::string& linkFolder, bool makeFolder) {
    const std::string linkPath = linkFolder + "\\" + LinkFileName(description);

    // ComScope is declared before the link object, so the object is destroyed before it.
    ComScope com;
    LinkObject object = CreateLinkObject();
    if (!object.ok) {
        throw ShellLinkError("The shell's link object is not available.");
    }
    // Both texts are checked before any folder is made, so a refused name leaves nothing on disk.
    const std::optional<std::wstring> wideTarget = Widen(target);
    const std::optional<std::wstring> wideDescription = Widen(description);
    if (!wideTarget || !wideDescription) {
        throw ShellLinkError("The shortcut's target or name holds a character that cannot be "
                             "written: " +
                             target);
    }
    object.link->SetPath(wideTarget->c_str());
    if (!description.empty()) {
        object.link->SetDescription(wideDescription->c_str());
    }
    if (makeFolder) {
        // A folder that exists already, or cannot be made, is no error here; the save says.
        ::CreateDirectoryA(linkFolder.c_str(), nullptr);
    }
    const std::optional<std::wstring> wide = WidePath(linkPath);
    if (!wide) {
        throw ShellLinkError("The shortcut's path is too long: " + linkPath);
    }
    const HRESULT saved = object.file->Save(wide->c_str(), TRUE);
    if (FAILED(saved)) {
        throw ShellLinkError(SystemMessage(saved));
    }
    return linkPath;
}

// Returns nothing unless the link object exists, the path passes WidePath and the file loads.
// After that, each query fills its field only on success, so the result can come back partly
// filled.
std::optional<ShellLinkInfo> ReadShellLink(const std::string& linkPath, DWORD pathFlags) {
    ComScope com;
    LinkObject object = CreateLinkObject();
    const std::optional<std::wstring> wide = WidePath(linkPath);
    if (!object.ok || !wide || FAILED(object.file->Load(wide->c_str(), STGM_READ))) {
        return std::nullopt;
    }
    ShellLinkInfo info;
    // Wide enough for any field the shell stores (a link's arguments may pass MAX_PATH).
    constexpr int BufferLength = 1024;
    wchar_t buffer[BufferLength] = {};
    // Forces a terminator into the last slot so Narrow stops inside the buffer. It also clears the
    // first slot after every query, so a query that succeeds without writing reads empty rather
    // than the previous field.
    auto take = [&buffer](HRESULT result, std::string& field) {
        if (SUCCEEDED(result)) {
            buffer[BufferLength - 1] = L'\0';
            // A field with a lone surrogate cannot be named exactly: it stays empty.
            field = Narrow(buffer).value_or(std::string());
        }
        buffer[0] = L'\0';
    };
    // The icon location as stored, read before the link is resolved: a shell may fill an empty
    // one with the target while resolving, and empty means "the target's own icon".
    int index = 0;
    const HRESULT icon = object.link->GetIconLocation(buffer, BufferLength, &index);
    take(icon, info.iconLocation);
    if (SUCCEEDED(icon)) {
        info.iconIndex = index;
    }
    // Resolve's result is not checked: it shows no window, and a link whose target is gone still
    // has its stored fields read.
    object.link->Resolve(nullptr, SLR_NO_UI | SLR_ANY_MATCH);
    take(object.link->GetPath(buffer, BufferLength, nullptr, pathFlags), info.path);
    take(object.link->GetArguments(buffer, BufferLength), info.arguments);
    take(object.link->GetDescription(buffer, BufferLength), info.description);
    take(object.link->GetWorkingDirectory(buffer, BufferLength), info.workingDirectory);
    int show = 0;
    if (SUCCEEDED(object.link->GetShowCmd(&show))) {
        info.showCommand = show;
    }
    WORD hotKey = 0;
    if (SUCCEEDED(object.link->GetHotkey(&hotKey))) {
        info.hotKey = hotKey;
    }
    return info;
}

} // namespace qv::win32
