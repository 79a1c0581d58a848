/*
 * Tests the folder-trust rule. JudgeProgramFolder weighs a folder's owner and access list, plus
 * its program files' lists, against the installer's account. CheckProgramFolder reads them through
 * a SecurityPort, and UntrustedFolderMessage words a refusal. Local helpers build entries and
 * lists, and the case table shows which grants count as a way to change the folder or its files.
 */
#include "editor/core/installation/FolderTrust.h"
#include "FakeSecurity.h"

#include <gtest/gtest.h>

#include <map>

namespace qv::editor {
namespace {

constexpr std::uint32_t FullAccess = 0x001F01FF;
constexpr std::uint32_t ReadAndRun = 0x001200A9;
constexpr std::uint32_t Modify = 0x001301BF;
constexpr std::uint32_t AddFile = 0x0002;
constexpr std::uint32_t AddSubfolder = 0x0004;
constexpr std::uint32_t GenericWrite = 0x40000000;

const std::string Users = "S-1-5-32-545";
const std::string AuthenticatedUsers = "S-1-5-11";
const std::string Everyone = "S-1-1-0";
const std::string Admin = "S-1-5-21-1-2-3-500";
const std::string Pupil = "S-1-5-21-1-2-3-1001";

// Grant builds an allowing entry. `inheritOnly` limits it to what lies below, and
// `inheritedByFiles` says whether files below receive it. Deny builds a denying entry. The empty
// second field is the account name that reasons print before the SID.
AccessEntry Grant(std::string sid, std::uint32_t mask, bool inheritOnly = false,
                  bool inheritedByFiles = true) {
    return {std::move(sid), "", true, mask, inheritOnly, inheritedByFiles};
}
AccessEntry Deny(std::string sid, std::uint32_t mask) {
    return {std::move(sid), "", false, mask};
}

// The folder is always "C:\\Q" and marked read, so the reasons in the cases quote that path.
ObjectSecurity Folder(std::string owner, std::vector<AccessEntry> entries) {
    ObjectSecurity folder;
    folder.path = "C:\\Q";
    folder.read = true;
    folder.ownerSid = std::move(owner);
    folder.entries = std::move(entries);
    return folder;
}

// What a folder made inside Program Files by an elevated installer carries.
ObjectSecurity ProgramFilesFolder() {
    return Folder(std::string(AdministratorsSid),
                  {Grant(std::string(TrustedInstallerSid), FullAccess),
                   Grant(std::string(SystemSid), FullAccess),
                   Grant(std::string(AdministratorsSid), FullAccess), Grant(Users, ReadAndRun),
                   Grant(std::string(CreatorOwnerSid), FullAccess, true),
                   Grant("S-1-15-2-1", ReadAndRun)});
}

// The standard three entries are not inherited by files; any `extra` entries are appended after
// them.
ObjectSecurity ProgramFile(std::vector<AccessEntry> extra = {}) {
    ObjectSecurity file;
    file.path = "C:\\Q\\qvrun.exe";
    file.read = true;
    file.ownerSid = AdministratorsSid;
    file.entries = {Grant(std::string(SystemSid), FullAccess, false, false),
                    Grant(std::string(AdministratorsSid), FullAccess, false, false),
                    Grant(Users, ReadAndRun, false, false)};
    for (AccessEntry& entry : extra)
        file.entries.push_back(std::move(entry));
    return file;
}

// Only an administrator's grants, or the installing administrator's own ownership, pass. Deny
// entries and inherit-only grants that files do not receive are ignored. Refusals come from
// another owner, folder write rights including GenericWrite, write rights inherited by new files,
// a writable program file, a missing access list, or unreadable rights. Trust must equal an empty
// reason list, and only the first reason is matched by substring.
TEST(FolderTrustTest, OnlyFoldersThatNobodyButAdministratorsCanChangeAreTrusted) {
    const Installer admin{Admin, true};
    // Takes the folder by value, so each case gets its own copy with one more entry.
    auto with = [](ObjectSecurity folder, AccessEntry entry) {
        folder.entries.push_back(std::move(entry));
        return folder;
    };
    ObjectSecurity noList = ProgramFilesFolder();
    noList.hasAccessList = false;
    ObjectSecurity unreadable = ProgramFilesFolder();
    unreadable.read = false;
    unreadable.error = "Access is denied.";
    // Wine's folders: the account that runs everything owns them and may do anything.
    const ObjectSecurity ownDownloads =
        Folder(Admin, {Grant(std::string(SystemSid), FullAccess), Grant(Admin, FullAccess),
                       Grant(Everyone, ReadAndRun)});
    // The pupil owns this folder, so it is refused even though administrators also hold full
    // access.
    const ObjectSecurity pupilsDownloads = Folder(
        Pupil, {Grant(std::string(SystemSid), FullAccess),
                Grant(std::string(AdministratorsSid), FullAccess), Grant(Pupil, FullAccess)});
    struct Case {
        const char* tag;
        ObjectSecurity folder;
        std::vector<ObjectSecurity> files;
        Installer installer;
        bool trusted;
        const char* reason; // a part of the first reason, when refused
    } cases[] = {
        {"program files", ProgramFilesFolder(), {ProgramFile()}, admin, true, ""},
        {"a deny entry grants nothing",
         with(ProgramFilesFolder(), Deny(Everyone, FullAccess)),
         {ProgramFile()},
         admin,
         true,
         ""},
        {"users may make subfolders below only",
         with(ProgramFilesFolder(), Grant(Users, AddFile | AddSubfolder, true, false)),
         {ProgramFile()},
         admin,
         true,
         ""},
        {"the installing administrator's own folder", ownDownloads, {}, admin, true, ""},
        {"the same folder when its account is no administrator",
         ownDownloads,
         {},
         Installer{Admin, false},
         false,
         "owns C:\\Q"},
        {"a pupil's download folder, elevated by an administrator",
         pupilsDownloads,
         {},
         admin,
         false,
         "owns C:\\Q"},
        {"authenticated users may modify (a folder at the root of C:)",
         with(ProgramFilesFolder(), Grant(AuthenticatedUsers, Modify)),
         {},
         admin,
         false,
         "S-1-5-11 may add, remove or replace files in C:\\Q"},
        {"users may add subfolders to the folder itself",
         with(ProgramFilesFolder(), Grant(Users, AddSubfolder, false, false)),
         {},
         admin,
         false,
         "may add, remove or replace files in"},
        {"generic write",
         with(ProgramFilesFolder(), Grant(Everyone, GenericWrite)),
         {},
         admin,
         false,
         "S-1-1-0 may add"},
        {"everyone may change files put into it later",
         with(ProgramFilesFolder(), Grant(Everyone, 0x0002, true, true)),
         {},
         admin,
         false,
         "may change the files that are put into C:\\Q"},
        {"a program file users may replace",
         ProgramFilesFolder(),
         {ProgramFile({Grant(Users, Modify, false, false)})},
         admin,
         false,
         "may change or replace C:\\Q\\qvrun.exe"},
        {"no access list (a FAT drive)", noList, {}, admin, false, "has no access list"},
        {"unreadable rights", unreadable, {}, admin, false, "could not be read: Access is denied."},
    };
    for (const Case& c : cases) {
        const FolderTrust trust = JudgeProgramFolder(c.folder, c.files, c.installer);
        EXPECT_EQ(trust.trusted, c.trusted) << c.tag;
        EXPECT_EQ(trust.reasons.empty(), c.trusted) << c.tag;
        if (!c.trusted && !trust.reasons.empty()) {
            EXPECT_NE(trust.reasons.front().find(c.reason), std::string::npos)
                << c.tag << ": " << trust.reasons.front();
        }
    }
}

using testing::FakeSecurity;

// The port's `read` record shows that each program file is read before the folder. Naming the last
// entry makes the reason print "name (SID)". The message puts the path on its own CRLF-separated
// line and lists each reason after "- ".
TEST(FolderTrustTest, TheFolderAndEachProgramInItAreReadAndJudged) {
    FakeSecurity port;
    port.objects["C:\\Q"] = ProgramFilesFolder();
    port.objects["C:\\Q\\qvrun.exe"] = ProgramFile();
    ObjectSecurity editor = ProgramFile({Grant(Pupil, FullAccess, false, false)});
    editor.path = "C:\\Q\\qvdev.exe";
    editor.entries.back().name = "SCHOOL\\pupil";
    port.objects["C:\\Q\\qvdev.exe"] = editor;

    const FolderTrust trust = CheckProgramFolder(port, "C:\\Q", {"qvrun.exe", "qvdev.exe"});
    EXPECT_EQ(port.read,
              (std::vector<std::string>{"C:\\Q\\qvrun.exe", "C:\\Q\\qvdev.exe", "C:\\Q"}));
    ASSERT_FALSE(trust.trusted);
    ASSERT_EQ(trust.reasons.size(), 1u);
    EXPECT_EQ(trust.reasons[0],
              "SCHOOL\\pupil (S-1-5-21-1-2-3-1001) may change or replace C:\\Q\\qvdev.exe");

    const std::string message = UntrustedFolderMessage("C:\\Q", trust);
    EXPECT_NE(message.find("from\r\nC:\\Q\r\n"), std::string::npos) << message;
    EXPECT_NE(message.find("\r\n- " + trust.reasons[0]), std::string::npos) << message;
    EXPECT_NE(message.find("only administrators can change"), std::string::npos) << message;
}

// With `othersSafe` off, a path missing from `objects` reads as missing. A missing program adds no
// reason, but a missing folder yields "could not be read".
TEST(FolderTrustTest, AProgramNotThereIsNoReasonButAFolderNotThereIs) {
    FakeSecurity port;
    port.objects["C:\\Q"] = ProgramFilesFolder();
    EXPECT_TRUE(CheckProgramFolder(port, "C:\\Q", {"qvremove.exe"}).trusted);

    const FolderTrust trust = CheckProgramFolder(port, "C:\\Gone", {"qvremove.exe"});
    ASSERT_FALSE(trust.trusted);
    ASSERT_EQ(trust.reasons.size(), 1u);
    EXPECT_NE(trust.reasons[0].find("could not be read"), std::string::npos) << trust.reasons[0];
}

} // namespace
} // namespace qv::editor
