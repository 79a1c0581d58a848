/*
 * Implements the installer fake: an in-memory file system of folders and files, an in-memory
 * registry, both looked up by lower-cased names, and a journal that records each change in the
 * order made. Files keep the order in which they were first added, so ListFiles reports them in
 * that order rather than sorted. Adding a file or folder creates its missing parent folders, while
 * replace, copy and move need the target's folder to exist already. Removals are journaled through
 * Removing, which first calls the optional beforeRemoval hook, and the deny and fail sets are
 * checked before anything changes.
 */
#include "FakeInstallHost.h"

#include "editor/core/installation/InstallEffects.h"
#include "interpreter/logic/OpsPaths.h"
#include "language/Text.h"

namespace qv::editor::testing {

namespace {

const FileResult AccessDenied{false, "Access is denied."};
const FileResult Ok{true, ""};

// Parent of "c:\a\b.txt" is "c:\a"; a key with no backslash, such as "c:", has the empty parent,
// where AddFolder stops.
std::string Parent(const std::string& key) {
    const std::size_t at = key.rfind('\\');
    return at == std::string::npos ? std::string() : key.substr(0, at);
}

// Strips every trailing backslash, so "C:\Dir\" and "C:\Dir" share a key.
std::string WithoutSlash(std::string path) {
    while (!path.empty() && path.back() == '\\')
        path.pop_back();
    return path;
}

} // namespace

// For example "C:\Temp\" gives "c:\temp".
std::string FakeInstallHost::Key(const std::string& path) {
    return LowerCase(WithoutSlash(path));
}

std::string FakeInstallHost::KeyId(const RegistryKey& key) {
    return LowerCase(KeyName(key));
}

// Only an exact match denies: a key listed in deniedKeys does not cover the keys below it.
bool FakeInstallHost::Denied(const RegistryKey& key) const {
    for (const std::string& denied : deniedKeys)
        if (LowerCase(denied) == KeyId(key))
            return true;
    return false;
}

// The hook runs before the line is journaled and before the caller changes the store, so a test
// can look at the state just before each removal.
void FakeInstallHost::Removing(const std::string& line) {
    if (beforeRemoval)
        beforeRemoval(line);
    journal.push_back(line);
}

// Finds a value by name without regard to case, or appends a new Text value; indexing keys_ also
// creates the key entry. The returned reference is only good until the next append to the same
// key's values.
FakeInstallHost::Value& FakeInstallHost::Slot(const RegistryKey& key, const std::string& name) {
    FakeKey& fake = keys_[KeyId(key)];
    for (Value& value : fake.values)
        if (LowerCase(value.name) == LowerCase(name))
            return value;
    fake.values.push_back(Value{name, Value::Type::Text, {}, 0});
    return fake.values.back();
}

// A value keeps the name casing it was first created with, even when later set through another
// casing.
void FakeInstallHost::SetText(const RegistryKey& key, const std::string& name,
                              const std::string& text, bool expandable) {
    Value& value = Slot(key, name);
    value.type = Value::Type::Text;
    value.text = {text, expandable};
}

void FakeInstallHost::SetInteger(const RegistryKey& key, const std::string& name,
                                 std::uint32_t number) {
    Value& value = Slot(key, name);
    value.type = Value::Type::Integer;
    value.number = number;
}

// Only the type changes, so ReadText and ReadInteger return nothing for this value.
void FakeInstallHost::SetBinary(const RegistryKey& key, const std::string& name) {
    Slot(key, name).type = Value::Type::Binary;
}

const FakeInstallHost::Value* FakeInstallHost::Find(const RegistryKey& key,
                                                    const std::string& name) const {
    const auto found = keys_.find(KeyId(key));
    if (found == keys_.end())
        return nullptr;
    for (const Value& value : found->second.values)
        if (LowerCase(value.name) == LowerCase(name))
            return &value;
    return nullptr;
}

// Empty both when the value is absent and when it is not Text.
std::string FakeInstallHost::Text(const RegistryKey& key, const std::string& name) const {
    const Value* value = Find(key, name);
    return value && value->type == Value::Type::Text ? value->text.text : std::string();
}

// A key counts as present when it, or any key below it, has an entry; matching on the id plus a
// backslash keeps "run" from matching "runonce".
bool FakeInstallHost::HasKey(const RegistryKey& key) const {
    const std::string id = KeyId(key);
    for (const auto& [other, fake] : keys_)
        if (other == id || StartsWith(other, id + "\\"))
            return true;
    return false;
}

std::optional<RegistryText> FakeInstallHost::ReadText(const RegistryKey& key,
                                                      const std::string& name) {
    const Value* value = Find(key, name);
    if (!value || value->type != Value::Type::Text)
        return std::nullopt;
    return value->text;
}

std::optional<std::uint32_t> FakeInstallHost::ReadInteger(const RegistryKey& key,
                                                          const std::string& name) {
    const Value* value = Find(key, name);
    if (!value || value->type != Value::Type::Integer)
        return std::nullopt;
    return value->number;
}

// Names come in the order first written, with their original casing.
std::vector<std::string> FakeInstallHost::ValueNames(const RegistryKey& key) {
    std::vector<std::string> names;
    if (const auto found = keys_.find(KeyId(key)); found != keys_.end())
        for (const Value& value : found->second.values)
            names.push_back(value.name);
    return names;
}

// Takes the first segment after the prefix from every deeper key, deduplicated and sorted by the
// set: for "a\b\c" under "a", the prefix is "a\" and the segment runs to the next backslash,
// giving "b"; with no further backslash, find gives npos and substr takes the rest.
std::vector<std::string> FakeInstallHost::SubKeyNames(const RegistryKey& key) {
    std::set<std::string> names;
    const std::string prefix = KeyId(key) + "\\";
    for (const auto& [id, fake] : keys_)
        if (StartsWith(id, prefix))
            names.insert(id.substr(prefix.size(), id.find('\\', prefix.size()) - prefix.size()));
    return {names.begin(), names.end()};
}

// A denied key leaves both the journal and the values unchanged; otherwise the journal line is
// written before the value is stored.
RegistryResult FakeInstallHost::WriteText(const RegistryKey& key, const std::string& name,
                                          const RegistryText& value) {
    if (Denied(key))
        return AccessDenied;
    journal.push_back("write " + KeyName(key) + "\\" + name + "=" + value.text);
    SetText(key, name, value.text, value.expandable);
    return Ok;
}

RegistryResult FakeInstallHost::WriteInteger(const RegistryKey& key, const std::string& name,
                                             std::uint32_t value) {
    if (Denied(key))
        return AccessDenied;
    journal.push_back("write " + KeyName(key) + "\\" + name + "=" + std::to_string(value));
    SetInteger(key, name, value);
    return Ok;
}

// Journals and succeeds even when the key or the value does not exist.
RegistryResult FakeInstallHost::DeleteValue(const RegistryKey& key, const std::string& name) {
    if (Denied(key))
        return AccessDenied;
    Removing("delete " + KeyName(key) + "\\" + name);
    if (auto found = keys_.find(KeyId(key)); found != keys_.end())
        std::erase_if(found->second.values, [&name](const Value& value) {
            return LowerCase(value.name) == LowerCase(name);
        });
    return Ok;
}

// Erases the key itself and every key whose id starts with it plus a backslash.
RegistryResult FakeInstallHost::DeleteTree(const RegistryKey& key) {
    if (Denied(key))
        return AccessDenied;
    Removing("delete key " + KeyName(key));
    const std::string id = KeyId(key);
    std::erase_if(keys_, [&id](const auto& entry) {
        return entry.first == id || StartsWith(entry.first, id + "\\");
    });
    return Ok;
}

// A key with values or subkeys is kept, yet the call still reports success, with no journal line.
RegistryResult FakeInstallHost::DeleteKeyIfEmpty(const RegistryKey& key) {
    if (Denied(key))
        return AccessDenied;
    if (!ValueNames(key).empty() || !SubKeyNames(key).empty())
        return Ok;
    Removing("delete key " + KeyName(key));
    keys_.erase(KeyId(key));
    return Ok;
}

// Parents are added first by the recursion, which stops at an empty key or one already present:
// "c:\a\b" inserts "c:", then "c:\a", then "c:\a\b".
void FakeInstallHost::AddFolder(const std::string& path) {
    const std::string key = Key(path);
    if (key.empty() || folders_.count(key))
        return;
    AddFolder(Parent(key));
    folders_.insert(key);
}

// order_ gets the key only on first add, so overwriting a file keeps its listing position, while
// the stored path takes the casing of the latest add.
void FakeInstallHost::AddFile(const std::string& path, const std::string& bytes, bool hidden) {
    const std::string key = Key(path);
    AddFolder(Parent(key));
    if (!files_.count(key))
        order_.push_back(key);
    files_[key] = {path, bytes, hidden};
}

void FakeInstallHost::AddLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    AddFile(path, bytes);
}

bool FakeInstallHost::HasFolder(const std::string& path) const {
    return folders_.count(Key(path)) > 0;
}

std::vector<std::string> FakeInstallHost::Lines(const std::string& path) const {
    const auto found = files_.find(Key(path));
    return found == files_.end() ? std::vector<std::string>{} : SplitLines(found->second.bytes);
}

bool FakeInstallHost::FileExists(const std::string& path) {
    return files_.count(Key(path)) > 0;
}

bool FakeInstallHost::PathExists(const std::string& path) {
    return FileExists(path) || HasFolder(path);
}

// A missing file and a key in failReads give the same sharing-violation message.
FileResult FakeInstallHost::ReadWhole(const std::string& path, std::string& bytes) {
    const auto found = files_.find(Key(path));
    if (found == files_.end() || failReads.count(Key(path)))
        return {false, "The process cannot access the file because it is being used."};
    bytes = found->second.bytes;
    return Ok;
}

// A missing parent folder fails with the same disk-space message as failWrites; on success the
// file keeps its listing position if it was already stored.
FileResult FakeInstallHost::ReplaceAtomically(const std::string& path, const std::string& bytes) {
    if (failWrites.count(Key(path)) || !HasFolder(Parent(Key(path))))
        return {false, "There is not enough space on the disk."};
    journal.push_back("replace " + path);
    AddFile(path, bytes);
    return Ok;
}

// failRemoves is checked before existence; a missing file fails without calling the hook or
// journaling.
FileResult FakeInstallHost::Remove(const std::string& path) {
    if (failRemoves.count(Key(path)))
        return AccessDenied;
    if (!files_.count(Key(path)))
        return {false, "The system cannot find the file specified."};
    Removing("remove " + path);
    files_.erase(Key(path));
    std::erase(order_, Key(path));
    return Ok;
}

// Walks order_, so names follow first-add order; only files directly in the folder and not hidden
// are listed, named from the stored path with its casing.
std::vector<std::string> FakeInstallHost::ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& key : order_) {
        const FakeFile& file = files_.at(key);
        if (Parent(key) == Key(folder) && !file.hidden)
            names.push_back(logic::ExtractFileName(file.path));
    }
    return names;
}

// Journals and succeeds even when the folder already exists.
FileResult FakeInstallHost::CreateFolder(const std::string& path) {
    journal.push_back("folder " + path);
    AddFolder(path);
    return Ok;
}

// A target that already exists is overwritten.
FileResult FakeInstallHost::CopyFile(const std::string& source, const std::string& target) {
    const auto found = files_.find(Key(source));
    if (found == files_.end() || failCopies.count(Key(source)) || !HasFolder(Parent(Key(target))))
        return {false, "The system cannot find the path specified."};
    journal.push_back("copy " + source + " > " + target);
    AddFile(target, found->second.bytes);
    return Ok;
}

// Unlike CopyFile, an existing target is refused; all four failures give one message. The bytes
// are copied out before the erase because found points into files_.
FileResult FakeInstallHost::MoveFile(const std::string& source, const std::string& target) {
    const auto found = files_.find(Key(source));
    if (found == files_.end() || failMoves.count(Key(source)) || FileExists(target) ||
        !HasFolder(Parent(Key(target))))
        return {false, "Cannot create a file when that file already exists."};
    journal.push_back("move " + source + " > " + target);
    const std::string bytes = found->second.bytes;
    files_.erase(Key(source));
    std::erase(order_, Key(source));
    AddFile(target, bytes);
    return Ok;
}

// Always succeeds and journals through Removing even when nothing matches; the path itself and
// everything below it leave files, order and folders.
FileResult FakeInstallHost::RemoveTree(const std::string& path) {
    Removing("remove tree " + path);
    const std::string key = Key(path);
    const auto inside = [&key](const std::string& other) {
        return other == key || StartsWith(other, key + "\\");
    };
    std::erase_if(files_, [&inside](const auto& entry) { return inside(entry.first); });
    std::erase_if(order_, inside);
    std::erase_if(folders_, inside);
    return Ok;
}

// A folder that is not stored, or that holds any file or subfolder directly, is left in place and
// Ok is returned without a journal line.
FileResult FakeInstallHost::RemoveFolderIfEmpty(const std::string& path) {
    const std::string key = Key(path);
    if (!folders_.count(key))
        return Ok;
    for (const auto& [file, data] : files_)
        if (Parent(file) == key)
            return Ok;
    for (const std::string& folder : folders_)
        if (Parent(folder) == key)
            return Ok;
    Removing("remove if empty " + path);
    folders_.erase(key);
    return Ok;
}

// Only journaled; nothing is removed from the store.
FileResult FakeInstallHost::RemoveAfterExit(const std::string& path) {
    journal.push_back("remove after exit " + path);
    return Ok;
}

std::string FakeInstallHost::ProgramFolder() {
    return logic::ExtractFilePath(programPath);
}

std::optional<std::string> FakeInstallHost::ShortPath(const std::string& path) {
    const auto found = shortPaths_.find(Key(path));
    if (found == shortPaths_.end())
        return std::nullopt;
    return found->second;
}

// Each variable is replaced at its first occurrence only, found in an upper-cased copy, so only
// variables stored in upper case can match: with "%TEMP%" set to "C:\T", "%temp%\x" gives
// "C:\T\x". Later variables are searched in the already replaced text.
std::string FakeInstallHost::ExpandEnvironment(const std::string& text) {
    std::string out = text;
    for (const auto& [variable, value] : environment) {
        const std::size_t at = UpperCase(out).find(variable);
        if (at != std::string::npos)
            out.replace(at, variable.size(), value);
    }
    return out;
}

// Names starting with "Common " are read from LocalMachine, all others from CurrentUser, under
// ShellFoldersKeyPath, so a test provides a folder by writing that value.
std::optional<std::string> FakeInstallHost::FolderPath(const std::string& name) {
    const bool common = name.rfind("Common ", 0) == 0;
    const RegistryKey key{common ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser,
                          std::string(ShellFoldersKeyPath)};
    const std::optional<RegistryText> value = ReadText(key, name);
    if (!value)
        return std::nullopt;
    return value->text;
}

// failShortcuts is matched on the description exactly as given; no file is created, only a journal
// line.
FileResult FakeInstallHost::CreateShortcut(const std::string& folderSpec,
                                           const std::string& description,
                                           const std::string& target) {
    if (failShortcuts.count(description))
        return AccessDenied;
    journal.push_back("shortcut " + folderSpec + "\\" + description + " > " + target);
    return Ok;
}

} // namespace qv::editor::testing
