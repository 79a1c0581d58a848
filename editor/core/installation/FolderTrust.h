#pragma once
// Whether a program folder may be registered to run at every user's logon: only when nobody but
// administrators, SYSTEM and TrustedInstaller can change what runs from it. The access lists are
// read by a port, so that the rule is the same here and in the tests.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::editor {

inline constexpr std::string_view SystemSid = "S-1-5-18";
inline constexpr std::string_view AdministratorsSid = "S-1-5-32-544";
inline constexpr std::string_view TrustedInstallerSid =
    "S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464";
// Stands for whoever creates an object; that creator must be able to create it first.
inline constexpr std::string_view CreatorOwnerSid = "S-1-3-0";

// One entry of an access list, as the system stores it.
struct AccessEntry {
    std::string sid;
    std::string name; // the account's name where it could be looked up, for the message
    bool allow = true;
    std::uint32_t mask = 0;
    bool inheritOnly = false;      // applies to what is created inside, not to the object
    bool inheritedByFiles = false; // passed on to files created inside (folders only)
};

struct ObjectSecurity {
    std::string path;
    bool read = false;    // false: error says why it could not be read
    bool missing = false; // not there at all: a file nobody can replace (the folder decides)
    std::string error;
    bool hasAccessList = true; // false: no access list at all, so everyone may do anything
    std::string ownerSid;
    std::string ownerName;
    std::vector<AccessEntry> entries;
};

// The account that installs: its own entries count as an administrator's only while it is one.
struct Installer {
    std::string sid;
    bool isAdministrator = false;
};

class SecurityPort {
  public:
    virtual ~SecurityPort() = default;
    virtual ObjectSecurity Read(const std::string& path) = 0;
    virtual Installer CurrentInstaller() = 0;
};

// Rights that let their holder put other code in place of ours: on the folder, add or remove
// files or change its rights; on a file, rewrite, remove or re-own it.
inline constexpr std::uint32_t FolderChangeRights =
    0x0002 | 0x0004 | 0x0040 | 0x00010000 | 0x00040000 | 0x00080000 | 0x10000000 | 0x40000000;
inline constexpr std::uint32_t FileChangeRights =
    0x0002 | 0x0004 | 0x00010000 | 0x00040000 | 0x00080000 | 0x10000000 | 0x40000000;

struct FolderTrust {
    bool trusted = false;
    std::vector<std::string> reasons; // one per account and object, for the message
};

// Judges the program folder and the program files in it. Deny entries are not weighed against
// grants: a folder that needs them to be safe is refused, which errs on the safe side.
FolderTrust JudgeProgramFolder(const ObjectSecurity& folder,
                               const std::vector<ObjectSecurity>& files,
                               const Installer& installer);

// Reads what the judgement needs through the port: the folder and each of the named files in it.
FolderTrust CheckProgramFolder(SecurityPort& port, const std::string& folder,
                               const std::vector<std::string>& fileNames);

// The message of a refused folder: why, and what to do.
std::string UntrustedFolderMessage(const std::string& folder, const FolderTrust& trust);

} // namespace qv::editor
