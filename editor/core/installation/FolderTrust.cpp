/*
 * Judges each object's owner and allow entries against a fixed set of trusted accounts. It
 * collects one reason for each account that could change the folder, a listed file, or the files
 * later put into the folder. The folder counts as trusted only when no reason was found.
 * CheckProgramFolder reads the folder and files through the port before judging them, and
 * UntrustedFolderMessage turns the reasons into the refusal text.
 */
#include "editor/core/installation/FolderTrust.h"

namespace qv::editor {
namespace {

// An empty installer SID never matches, so an installer whose SID is unknown adds no account to
// the trusted ones.
bool IsTrustedAccount(const std::string& sid, const Installer& installer) {
    if (sid == SystemSid || sid == AdministratorsSid || sid == TrustedInstallerSid)
        return true;
    // The administrator who installs may change what he installs; any other single account may
    // be an ordinary user's.
    return installer.isAdministrator && !installer.sid.empty() && sid == installer.sid;
}

// For name N and SID S this gives "N (S)"; without a name, only S.
std::string Account(const std::string& name, const std::string& sid) {
    return name.empty() ? sid : name + " (" + sid + ")";
}

// Entries that let an untrusted account change the object, or the files created in a folder.
void JudgeObject(const ObjectSecurity& object, bool isFolder, const Installer& installer,
                 std::vector<std::string>& reasons) {
    // A missing file adds nothing. A missing folder still goes through, and its read flag and
    // entries decide.
    if (object.missing && !isFolder)
        return;
    if (!object.read) {
        reasons.push_back("who may change " + object.path + " could not be read: " + object.error);
        return;
    }
    if (!object.hasAccessList) {
        reasons.push_back(object.path + " has no access list: everyone may change it");
        return;
    }
    // An empty owner SID gives no owner reason; a trusted owner gives none either.
    if (!object.ownerSid.empty() && !IsTrustedAccount(object.ownerSid, installer))
        reasons.push_back(Account(object.ownerName, object.ownerSid) + " owns " + object.path +
                          " and so may change who may write to it");
    for (const AccessEntry& entry : object.entries) {
        // Deny entries are skipped rather than subtracted, as are CREATOR OWNER and every trusted
        // account.
        if (!entry.allow || entry.sid == CreatorOwnerSid || IsTrustedAccount(entry.sid, installer))
            continue;
        // An inherit-only entry does not act on the object itself. A folder is tested with the
        // folder rights and a file with the file rights.
        const bool onObject =
            !entry.inheritOnly && (entry.mask & (isFolder ? FolderChangeRights : FileChangeRights));
        // Only a folder passes entries on to files created inside it, so such an entry is tested
        // against the file rights.
        const bool onNewFiles =
            isFolder && entry.inheritedByFiles && (entry.mask & FileChangeRights);
        // Each entry gives at most one reason; the one about the object itself is preferred to the
        // one about new files.
        if (onObject)
            reasons.push_back(
                Account(entry.name, entry.sid) +
                (isFolder ? " may add, remove or replace files in " : " may change or replace ") +
                object.path);
        else if (onNewFiles)
            reasons.push_back(Account(entry.name, entry.sid) +
                              " may change the files that are put into " + object.path);
    }
}

} // namespace

FolderTrust JudgeProgramFolder(const ObjectSecurity& folder,
                               const std::vector<ObjectSecurity>& files,
                               const Installer& installer) {
    FolderTrust trust;
    JudgeObject(folder, true, installer, trust.reasons);
    for (const ObjectSecurity& file : files)
        JudgeObject(file, false, installer, trust.reasons);
    trust.trusted = trust.reasons.empty();
    return trust;
}

FolderTrust CheckProgramFolder(SecurityPort& port, const std::string& folder,
                               const std::vector<std::string>& fileNames) {
    std::string base = folder;
    // Adds the separator only when it is missing, so "C:\Q" and "C:\Q\" both give "C:\Q\" followed
    // by the name; an empty folder stays empty.
    if (!base.empty() && base.back() != '\\')
        base += '\\';
    std::vector<ObjectSecurity> files;
    files.reserve(fileNames.size());
    for (const std::string& name : fileNames)
        files.push_back(port.Read(base + name));
    return JudgeProgramFolder(port.Read(folder), files, port.CurrentInstaller());
}

std::string UntrustedFolderMessage(const std::string& folder, const FolderTrust& trust) {
    // Lines end in CR LF, and each reason follows on its own line after a dash.
    std::string text = "Quorvel was not installed: it would run at every user's logon from\r\n" +
                       folder +
                       "\r\nand users other than administrators could put their own programs "
                       "there:\r\n";
    for (const std::string& reason : trust.reasons)
        text += "\r\n- " + reason;
    text += "\r\n\r\nCopy the Quorvel folder into a folder that only administrators can change, "
            "such as C:\\Program Files, and run setup.exe from there.";
    return text;
}

} // namespace qv::editor
