#pragma once
// The access lists of files and folders as the system keeps them, for the folder-trust rule.
#include "editor/core/installation/FolderTrust.h"

namespace qv::win32 {

class FolderSecurity : public editor::SecurityPort {
  public:
    editor::ObjectSecurity Read(const std::string& path) override;
    editor::Installer CurrentInstaller() override;
};

} // namespace qv::win32
