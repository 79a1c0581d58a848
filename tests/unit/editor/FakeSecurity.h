#pragma once
// Access lists by path for the folder-trust rule; a path not set up is missing.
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

    ObjectSecurity Read(const std::string& path) override {
        read.push_back(path);
        auto found = objects.find(path);
        if (found != objects.end())
            return found->second;
        ObjectSecurity missing;
        missing.path = path;
        missing.missing = true;
        missing.error = "The system cannot find the file specified.";
        return missing;
    }
    Installer CurrentInstaller() override { return installer; }
};

} // namespace qv::editor::testing
