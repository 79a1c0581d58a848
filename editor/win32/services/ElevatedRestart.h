#pragma once
// The editor started again as administrator, for a save the user had no rights for: the
// unsaved script waits in a recovery copy in the user's own folder until the new editor has
// read it.
#include "common/win32/Result.h"

#include <string>

namespace qv::win32 {

// Whether this process already runs with an administrator's full rights: then a restart would
// gain nothing.
bool ProcessIsElevated();

// A fresh name for the recovery copy of `target`:
// %LOCALAPPDATA%\Quorvel\Recovery\<name>-<process id>.qvs, its folders made. Empty when the
// user has no such folder.
std::string NewRecoveryCopyPath(const std::string& target);

// Starts this program again as administrator with "/recover COPY TARGET". The code
// ERROR_CANCELLED means the user declined the elevation.
Result<bool> StartRecoveryAsAdministrator(const std::string& copy, const std::string& target);

} // namespace qv::win32
