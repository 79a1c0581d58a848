#pragma once
// Access lists by path for the folder-trust rule; a path not set up is missing, or, with
// `othersSafe`, one that only administrators and SYSTEM may change.
#include "editor/core/installation/FolderTrust.h"

#include <map>
#include <string>
#include <vector>

namespace qv::editor::testing {

class FakeSecurity : public SecurityPort {
  public:
    std::map<std::string, ObjectSecurity> objects;
    std::vector<std::string> read;
    Installer installer{"S-1-5-21-1-2-3-500", true};
    bool othersSafe = false;

    ObjectSecurity Read(const std::string& path) override {
        read.push_back(path);
        auto found = objects.find(path);
        if (found != objects.end())
            return found->second;
        if (othersSafe) {
            ObjectSecurity safe;
            safe.path = path;
            safe.read = true;
            safe.ownerSid = AdministratorsSid;
            safe.entries = {{std::string(SystemSid), "", true, 0x001F01FF, false, true},
                            {std::string(AdministratorsSid), "", true, 0x001F01FF, false, true}};
            return safe;
        }
        ObjectSecurity missing;
        missing.path = path;
        missing.missing = true;
        missing.error = "The system cannot find the file specified.";
        return missing;
    }
    Installer CurrentInstaller() override { return installer; }
};

} // namespace qv::editor::testing
