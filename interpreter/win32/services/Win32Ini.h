#pragma once
// Private profile strings (the run-once record in QVRUN.INI) and the user's folder that holds
// the interpreter's own.
#include "interpreter/core/Services.h"

#include <set>
#include <string>

namespace qv::win32 {

class Win32Ini : public interp::IniPort {
  public:
    std::string ReadIniString(const std::string& file, const std::string& section,
                              const std::string& key) override;
    bool WriteIniString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) override;
    std::string UserDataFolder() override;

  private:
    void ConvertOlderFile(const std::string& file);
    std::set<std::string> checked_;
};

} // namespace qv::win32
