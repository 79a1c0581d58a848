/*
 * Tests the COPY command's logic against an in-memory disk and a scripted view. ParseCopyLine
 * splits a line into source, destination and switches. RunCopy walks the source, asks the view's
 * replace dialog when a switch calls for it, and copies through FakeDisk, which records each copy
 * and each folder it creates. Each test checks the outcome's counts, its stop and cancel flags and
 * its report text, along with the statuses and layouts the view saw. Version comparison,
 * folder-path walking and the RENAME and DEL line helpers are tested as free functions.
 */
#include "interpreter/logic/OpsCopy.h"
#include "interpreter/logic/OpsFileLines.h"

#include "language/Text.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

namespace qv::logic {
namespace {

// File state the fake disk keeps per path; a copy carries all three fields over to the target.
struct FakeFile {
    std::int64_t time = 100;
    std::string version;
    bool readOnly = false;
};

// Paths compare without case and without a trailing "\"; folders list their entries in the
// order they were made, as a disk enumerates them.
class FakeDisk : public CopyFileSystem {
  public:
    // Keyed by Key(path); a file's parent chain is made a folder when the file is added.
    std::map<std::string, FakeFile> files;
    // The preset roots. AddFolder recurses on parents until it reaches a known folder, and Parent
    // of a bare root is empty, so every added path must lie under one of these.
    std::set<std::string> folders = {"c:", "d:", "\\\\srv\\share"};
    // Every file and folder key in creation order. ListFolder filters it by parent, so entries
    // come out in the order they were made.
    std::vector<std::string> order;
    // Source and target key of each successful copy, in order.
    std::vector<std::pair<std::string, std::string>> copies;
    // Only folders made through CreateFolder, not those made by AddFolder or AddFile.
    std::vector<std::string> created;

    // Lower-cases the path and drops one trailing backslash, so "D:\X\" and "d:\x" share the key
    // "d:\x".
    static std::string Key(std::string_view path) {
        std::string key = LowerCase(path);
        if (!key.empty() && key.back() == '\\')
            key.pop_back();
        return key;
    }
    // Everything before the last backslash: "c:\a\b" gives "c:\a", and a key without a backslash
    // gives an empty string.
    static std::string Parent(const std::string& key) {
        const std::size_t at = key.rfind('\\');
        return at == std::string::npos ? std::string() : key.substr(0, at);
    }

    // Creates missing parents first, so order lists a folder before anything inside it.
    void AddFolder(const std::string& path) {
        const std::string key = Key(path);
        if (folders.count(key))
            return;
        AddFolder(Parent(key));
        folders.insert(key);
        order.push_back(key);
    }
    // A re-added file keeps its first place in order but takes the new state.
    void AddFile(const std::string& path, FakeFile file = {}) {
        const std::string key = Key(path);
        AddFolder(Parent(key));
        if (!files.count(key))
            order.push_back(key);
        files[key] = file;
    }
    FakeFile& File(const std::string& path) { return files.at(Key(path)); }

    bool IsFolder(const std::string& path) override { return folders.count(Key(path)) > 0; }
    bool Exists(const std::string& path) override {
        return files.count(Key(path)) > 0 || IsFolder(path);
    }
    std::optional<std::int64_t> LastWriteTime(const std::string& path) override {
        const auto found = files.find(Key(path));
        if (found == files.end())
            return std::nullopt;
        return found->second.time;
    }
    std::string FileVersionText(const std::string& path) override {
        const auto found = files.find(Key(path));
        return found == files.end() ? std::string() : found->second.version;
    }
    void ClearReadOnly(const std::string& path) override {
        if (auto found = files.find(Key(path)); found != files.end())
            found->second.readOnly = false;
    }
    // Direct children only: an item counts when its parent equals the folder key, and its name is
    // what follows that key and its backslash, in lower case.
    std::vector<FolderEntry> ListFolder(const std::string& folder) override {
        std::vector<FolderEntry> entries;
        const std::string key = Key(folder);
        for (const std::string& item : order)
            if (Parent(item) == key)
                entries.push_back({item.substr(key.size() + 1), folders.count(item) > 0});
        return entries;
    }
    // Makes one level only. With no parent folder it does nothing, which is how ForceFolderPath
    // sees a walk fail.
    void CreateFolder(const std::string& path) override {
        const std::string key = Key(path);
        if (folders.count(Parent(key)) && !folders.count(key)) {
            folders.insert(key);
            order.push_back(key);
            created.push_back(key);
        }
    }
    // Returns 2 for a missing source, 3 for a missing target folder, 5 for a read-only target and
    // 0 after copying. The reports below quote 2 and 5 before the paths.
    std::uint32_t CopyOneFile(const std::string& source, const std::string& target) override {
        const auto found = files.find(Key(source));
        if (found == files.end())
            return 2;
        if (!folders.count(Parent(Key(target))))
            return 3;
        if (auto existing = files.find(Key(target));
            existing != files.end() && existing->second.readOnly)
            return 5;
        FakeFile copy = found->second;
        // AddFile replaces an existing target, so an overwritten target keeps its place in order.
        AddFile(target, copy);
        copies.emplace_back(Key(source), Key(target));
        return 0;
    }
};

// Records what RunCopy shows and asks, and answers from queued values.
class FakeView : public CopyView {
  public:
    std::vector<std::string> statuses;
    std::vector<bool> layouts;
    std::vector<ReplaceQuestion> questions;
    std::deque<ReplaceAnswer> answers;
    int filesAllowed = 1000; // ContinueWithNextFile answers no after this many files

    void ShowStatus(const std::string& text) override { statuses.push_back(text); }
    void SetCopyLayout(bool copying) override { layouts.push_back(copying); }
    void ProcessMessages() override {}
    // Post-decrement: with filesAllowed at 1 the first call answers yes and every later call
    // answers no.
    bool ContinueWithNextFile() override { return filesAllowed-- > 0; }
    ReplaceAnswer AskReplace(const ReplaceQuestion& question) override {
        questions.push_back(question);
        // An empty queue answers Yes, so a test that queues nothing never stalls on a question.
        if (answers.empty())
            return ReplaceAnswer::Yes;
        const ReplaceAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The entry the reports quote. Its line text is not the line a test runs, so every report shows
// "COPY c:\a>d:\x" whatever was copied.
const EntrySource Entry{"C:\\SCRIPTS\\common.qvc", 4, "COPY c:\\a>d:\\x"};

class OpsCopy : public ::testing::Test {
  protected:
    FakeDisk disk;
    FakeView view;

    // Parses a line and runs it against the fixture's disk and view, so state builds up across
    // calls within one test.
    CopyOutcome Copy(const std::string& line, const EntrySource& entry = Entry) {
        return RunCopy(ParseCopyLine(line), disk, view, entry);
    }
    // Copy targets in the order the copies were made.
    std::vector<std::string> Targets() const {
        std::vector<std::string> targets;
        for (const auto& copy : disk.copies)
            targets.push_back(copy.second);
        return targets;
    }
};

TEST(OpsCopyParse, SwitchesAreUpperCaseAndLeaveTheDestination) {
    struct Case {
        const char* line;
        const char* source;
        const char* destination;
        CopyOptions options;
    };
    // Each options row lists onlyNewer, versionTest, doNotOverwrite, confirmIfExists, noSubfolders
    // and overwriteReadOnly; /ON turns on the first two together.
    const Case cases[] = {
        {"COPY c:\\data\\report.doc>d:\\backup\\ /ON /CIE",
         "c:\\data\\report.doc",
         "d:\\backup\\",
         {true, true, false, true, false, false}},
        {"COPY  c:\\a\\b > d:\\x /DNO /DNCS /ORO",
         "c:\\a\\b",
         "d:\\x",
         {false, false, true, false, true, true}},
        {"COPY c:\\a>d:\\x /on /Dno", "c:\\a", "d:\\x /on /Dno", {}},
        // A switch anywhere in the line counts; only the destination's copy is cut away.
        {"COPY c:\\x/ON>d:\\y", "c:\\x/ON", "d:\\y", {true, true, false, false, false, false}},
        // At the destination's first position it is not removed.
        {"COPY c:\\a>/DNO", "c:\\a", "/DNO", {false, false, true, false, false, false}},
        {"COPY c:\\a>d:\\b /ORO /ON", "c:\\a", "d:\\b", {true, true, false, false, false, true}},
        {"COPY c:\\a>", "c:\\a", "", {}},
        {"COPY >d:\\b", "", "d:\\b", {}},
    };
    // Spaces around the separator are trimmed, while lower- or mixed-case switches are neither
    // recognised nor cut, so they stay in the destination.
    for (const Case& c : cases) {
        const CopyLine line = ParseCopyLine(c.line);
        EXPECT_TRUE(line.hasSeparator) << c.line;
        EXPECT_EQ(line.source, c.source) << c.line;
        EXPECT_EQ(line.destination, c.destination) << c.line;
        const CopyOptions& o = line.options;
        const CopyOptions& e = c.options;
        EXPECT_EQ(std::tie(o.onlyNewer, o.versionTest, o.doNotOverwrite, o.confirmIfExists,
                           o.noSubfolders, o.overwriteReadOnly),
                  std::tie(e.onlyNewer, e.versionTest, e.doNotOverwrite, e.confirmIfExists,
                           e.noSubfolders, e.overwriteReadOnly))
            << c.line;
    }
    // Without a '>' the line yields no source and no destination.
    const CopyLine none = ParseCopyLine("COPY c:\\a d:\\b");
    EXPECT_FALSE(none.hasSeparator);
    EXPECT_EQ(none.source, "");
    EXPECT_EQ(none.destination, "");
}

TEST_F(OpsCopy, FolderOrContentsModeAndSingleFileTargets) {
    struct Case {
        const char* line;
        const char* target;
    };
    // A folder source without a trailing backslash is copied as a folder under the destination,
    // and one with a backslash copies its contents. A file goes into a destination ending in a
    // backslash, or otherwise takes the destination as its new name.
    const Case cases[] = {
        {"COPY c:\\a\\b>d:\\x", "d:\\x\\b\\f.txt"},
        {"COPY c:\\a\\b>d:\\x\\", "d:\\x\\b\\f.txt"},
        {"COPY c:\\a\\b\\>d:\\x", "d:\\x\\f.txt"},
        {"COPY c:\\a\\b\\f.txt>d:\\dir\\", "d:\\dir\\f.txt"},
        {"COPY c:\\a\\b\\f.txt>d:\\new.txt", "d:\\new.txt"},
    };
    for (const Case& c : cases) {
        FakeDisk fresh;
        fresh.AddFile("c:\\a\\b\\f.txt");
        FakeView freshView;
        const CopyOutcome outcome = RunCopy(ParseCopyLine(c.line), fresh, freshView, Entry);
        ASSERT_EQ(fresh.copies.size(), 1u) << c.line;
        EXPECT_EQ(fresh.copies[0].second, c.target) << c.line;
        EXPECT_TRUE(outcome.report.empty()) << c.line;
        // The view switches to the copy layout once and back once, whatever the mode.
        EXPECT_EQ(freshView.layouts, (std::vector<bool>{true, false})) << c.line;
    }
}

TEST_F(OpsCopy, MissingDestinationFoldersAreCreatedLevelByLevel) {
    disk.AddFile("c:\\src\\sub\\deep\\f.txt");
    // Each missing level of the destination and of the copied tree is created in turn, parent
    // before child, before the file is copied.
    Copy("COPY c:\\src>d:\\new\\place");
    EXPECT_EQ(disk.created, (std::vector<std::string>{
                                "d:\\new", "d:\\new\\place", "d:\\new\\place\\src",
                                "d:\\new\\place\\src\\sub", "d:\\new\\place\\src\\sub\\deep"}));
    EXPECT_EQ(Targets(), (std::vector<std::string>{"d:\\new\\place\\src\\sub\\deep\\f.txt"}));
}

TEST_F(OpsCopy, FolderTreeListsTopFilesThenSubFoldersInCaselessOrder) {
    disk.AddFolder("c:\\t");
    disk.AddFolder("c:\\t\\Zeta");
    disk.AddFile("c:\\t\\top2.txt");
    disk.AddFile("c:\\t\\Zeta\\z.txt");
    disk.AddFile("c:\\t\\beta\\inner\\i.txt");
    disk.AddFile("c:\\t\\Alpha\\a.txt");
    disk.AddFile("c:\\t\\beta\\b.txt");
    disk.AddFile("c:\\t\\top1.txt");
    // Top files come in disk order (top2 was added before top1), then subfolders sorted without
    // case. Names are lower-case because the fake's keys are, and within beta its own file comes
    // before its subfolder.
    EXPECT_EQ(ListFolderTree("c:\\t", disk),
              (std::vector<std::string>{"top2.txt", "top1.txt", "alpha\\a.txt", "beta\\b.txt",
                                        "beta\\inner\\i.txt", "zeta\\z.txt"}));
}

TEST_F(OpsCopy, NoSubfoldersCopiesOnlyTheTopFolderFiles) {
    disk.AddFile("c:\\t\\one.txt");
    disk.AddFile("c:\\t\\sub\\two.txt");
    // The subfolder's file counts as skipped and is named in the last status.
    const CopyOutcome outcome = Copy("COPY c:\\t\\>d:\\x /DNCS");
    EXPECT_EQ(Targets(), (std::vector<std::string>{"d:\\x\\one.txt"}));
    EXPECT_EQ(outcome.skipped, 1);
    EXPECT_EQ(view.statuses.back(), "Skiping File : \r\nc:\\t\\sub\\two.txt");
}

// One existing target, copied as a single file; the answers feed the replace dialog.
struct DecisionCase {
    const char* switches;
    std::int64_t sourceTime;
    const char* sourceVersion;
    const char* targetVersion;
    // Queued replace-dialog answers; an empty list means the fake answers Yes.
    std::vector<ReplaceAnswer> answers;
    bool copied;
    // How many times the dialog must have been asked.
    int questions;
};

TEST_F(OpsCopy, SingleFileDecisions) {
    using A = ReplaceAnswer;
    // The target always has time 100 and the given version, so a sourceTime of 200 is newer by
    // date and 50 is older. /ON copies over an existing file only when both date and version are
    // newer, and /DNO with /CIE copies only on Yes to All.
    const DecisionCase cases[] = {
        {"", 200, "", "", {}, true, 0},
        {"/ON", 200, "", "", {}, false, 0}, // newer but no version: never over an existing file
        {"/ON", 200, "2.0", "1.0", {}, true, 0},
        {"/ON", 50, "2.0", "1.0", {}, false, 0},
        {"/ON", 200, "1.10", "1.9", {}, true, 0}, // field by field, as numbers
        {"/ON", 200, "10.0.0.0", "9.5.0.0", {}, true, 0},
        {"/ON", 200, "9.5.0.0", "10.0.0.0", {}, false, 0},
        {"/ON", 200, "2.0", "", {}, true, 0}, // a target without a version is older
        {"/DNO", 200, "", "", {}, false, 0},
        {"/CIE", 200, "", "", {A::Yes}, true, 1},
        {"/CIE", 200, "", "", {A::No}, false, 1},
        {"/CIE", 200, "", "", {A::NoToAll}, false, 1},
        {"/DNO /CIE", 200, "", "", {A::Yes}, false, 1},
        {"/DNO /CIE", 200, "", "", {A::YesToAll}, true, 1},
        {"/ON /CIE", 50, "", "", {}, false, 0}, // already skipped: not asked
        {"/ON /CIE", 200, "2", "1", {A::No}, false, 1},
    };
    for (const DecisionCase& c : cases) {
        FakeDisk fresh;
        fresh.AddFile("c:\\s\\f.dll", {c.sourceTime, c.sourceVersion});
        fresh.AddFile("d:\\t\\f.dll", {100, c.targetVersion});
        FakeView freshView;
        freshView.answers.assign(c.answers.begin(), c.answers.end());
        const std::string line = std::string("COPY c:\\s\\f.dll>d:\\t\\ ") + c.switches;
        const CopyOutcome outcome = RunCopy(ParseCopyLine(line), fresh, freshView, Entry);
        EXPECT_EQ(outcome.copied == 1, c.copied) << line;
        EXPECT_EQ(static_cast<int>(freshView.questions.size()), c.questions) << line;
        if (!freshView.questions.empty()) {
            EXPECT_EQ(freshView.questions[0].sourceName, "f.dll");
            EXPECT_EQ(freshView.questions[0].targetFolder, "d:\\t\\");
            // When a question was asked, the second status separates its parts with single
            // carriage returns.
            EXPECT_EQ(freshView.statuses[1], "Copying File : \rc:\\s\\f.dll\rTo : \rd:\\t\\f.dll");
        }
    }
}

TEST(VersionIsNewer, ComparesVersionFieldsAsNumbers) {
    const struct {
        const char* source;
        const char* target;
        bool newer;
    } cases[] = {
        {"10.0.0.0", "9.5.0.0", true},
        {"1.10", "1.9", true},
        {"1.9", "1.10", false},
        {"2.0", "2.0.0.0", false},
        {"2.0.0.1", "2.0", true},
        {"1, 2, 0, 3", "1.2.0.2", true},
        {"01.5", "1.5", false},
        {"", "1.0", false},
        {"1.0", "", true},
        {"", "", false},
        {"1.0 beta", "1.0 alpha", true}, // not numbers: bytes
        {"99999999999999999999.1", "99999999999999999999.0", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionIsNewer(c.source, c.target), c.newer) << c.source << " / " << c.target;
}

TEST_F(OpsCopy, OnlyNewerCopiesToAMissingTargetAndComparesDatesAloneInFolders) {
    // Inside a folder copy /ON compares dates alone: new.txt (200 over 100) is copied, old.txt (50
    // under 100) is not, and fresh.txt has no target, so it is copied.
    disk.AddFile("c:\\s\\new.txt", {200, ""});
    disk.AddFile("d:\\t\\s\\new.txt", {100, ""});
    disk.AddFile("c:\\s\\old.txt", {50, ""});
    disk.AddFile("d:\\t\\s\\old.txt", {100, ""});
    disk.AddFile("c:\\s\\fresh.txt", {10, ""});
    Copy("COPY c:\\s>d:\\t /ON");
    EXPECT_EQ(Targets(), (std::vector<std::string>{"d:\\t\\s\\new.txt", "d:\\t\\s\\fresh.txt"}));
}

TEST_F(OpsCopy, OnlyNewerWithAMissingSourceTriesTheCopyAndReportsIt) {
    disk.AddFile("d:\\t\\gone.txt");
    // The source is missing, so no date test skips it and no question is asked; the copy is tried
    // and fails with code 2.
    const CopyOutcome outcome = Copy("COPY c:\\s\\gone.txt>d:\\t\\ /ON /CIE");
    EXPECT_TRUE(view.questions.empty());
    // A single-file failure writes its own header, the quoted entry line and one "code - source to
    // target" line.
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.report, "Copy Failed (202) In Script File : C:\\SCRIPTS\\common.qvc\r\n"
                              "Line : 4 'COPY c:\\a>d:\\x'\r\n"
                              "2 - c:\\s\\gone.txt to d:\\t\\gone.txt\r\n");
}

TEST_F(OpsCopy, ToAllAnswersHoldForTheRestOfTheFolder) {
    using A = ReplaceAnswer;
    struct Case {
        const char* switches;
        std::vector<ReplaceAnswer> answers;
        std::vector<std::string> copied;
        int questions;
    };
    // Three files exist on both sides and new.txt only in the source; copies come in disk order 1,
    // 2, 3, new.
    const Case cases[] = {
        // Yes to All copies this file only: do-not-overwrite stays on, without more questions.
        {"/DNO /CIE", {A::YesToAll}, {"d:\\t\\1.txt", "d:\\t\\new.txt"}, 1},
        {"/DNO /CIE", {A::NoToAll}, {"d:\\t\\new.txt"}, 1},
        {"/CIE", {A::NoToAll}, {"d:\\t\\new.txt"}, 1},
        {"/CIE",
         {A::YesToAll},
         {"d:\\t\\1.txt", "d:\\t\\2.txt", "d:\\t\\3.txt", "d:\\t\\new.txt"},
         1},
        {"/CIE", {A::No, A::Yes, A::No}, {"d:\\t\\2.txt", "d:\\t\\new.txt"}, 3},
        {"/CIE", {A::Yes, A::Cancel}, {"d:\\t\\1.txt"}, 2},
    };
    for (const Case& c : cases) {
        FakeDisk fresh;
        for (const char* name : {"1.txt", "2.txt", "3.txt"}) {
            fresh.AddFile(std::string("c:\\s\\") + name);
            fresh.AddFile(std::string("d:\\t\\") + name);
        }
        fresh.AddFile("c:\\s\\new.txt");
        FakeView freshView;
        freshView.answers.assign(c.answers.begin(), c.answers.end());
        const std::string line = std::string("COPY c:\\s\\>d:\\t ") + c.switches;
        const CopyOutcome outcome = RunCopy(ParseCopyLine(line), fresh, freshView, Entry);
        std::vector<std::string> copied;
        for (const auto& copy : fresh.copies)
            copied.push_back(copy.second);
        EXPECT_EQ(copied, c.copied) << line;
        EXPECT_EQ(static_cast<int>(freshView.questions.size()), c.questions) << line;
        // cancelled is expected only when the last queued answer was Cancel.
        EXPECT_EQ(outcome.cancelled, c.answers.back() == A::Cancel) << line;
        // Even a cancelled copy switches the layout back.
        EXPECT_EQ(freshView.layouts, (std::vector<bool>{true, false})) << line;
    }
}

TEST_F(OpsCopy, ConfirmWithNoSubfoldersStillAsksButSkips) {
    disk.AddFile("c:\\s\\sub\\f.txt");
    disk.AddFile("d:\\t\\sub\\f.txt");
    view.answers = {ReplaceAnswer::YesToAll};
    // The question names the subfolder file relative to the source folder, but /DNCS skips it even
    // after Yes to All.
    Copy("COPY c:\\s\\>d:\\t /CIE /DNCS");
    ASSERT_EQ(view.questions.size(), 1u);
    EXPECT_EQ(view.questions[0].sourceName, "sub\\f.txt");
    EXPECT_EQ(view.questions[0].sourceFolder, "c:\\s\\");
    EXPECT_TRUE(disk.copies.empty());
}

TEST_F(OpsCopy, OverwriteReadOnlyClearsTheAttributeEvenWhenSkipping) {
    disk.AddFile("c:\\s\\f.txt");
    disk.AddFile("d:\\t\\f.txt", {100, "", true});
    // /DNO skips the copy, yet /ORO has already cleared the read-only flag.
    Copy("COPY c:\\s\\f.txt>d:\\t\\ /ORO /DNO");
    EXPECT_TRUE(disk.copies.empty());
    EXPECT_FALSE(disk.File("d:\\t\\f.txt").readOnly);

    // Without "/ORO" the read-only target makes the copy fail.
    disk.File("d:\\t\\f.txt").readOnly = true;
    // The read-only target makes the fake return 5, so the copy counts as failed.
    EXPECT_EQ(Copy("COPY c:\\s\\f.txt>d:\\t\\").failed, 1);
}

TEST_F(OpsCopy, NextStopsTheFolderCopyBetweenFiles) {
    for (const char* name : {"1.txt", "2.txt", "3.txt"})
        disk.AddFile(std::string("c:\\s\\") + name);
    // With one file allowed, the folder copy makes a single copy and reports stopped.
    view.filesAllowed = 1;
    const CopyOutcome outcome = Copy("COPY c:\\s\\>d:\\t");
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(Targets(), (std::vector<std::string>{"d:\\t\\1.txt"}));
    EXPECT_EQ(view.layouts, (std::vector<bool>{true, false}));
}

TEST_F(OpsCopy, FolderFailuresShareOneHeader) {
    disk.AddFile("c:\\s\\1.txt");
    disk.AddFile("c:\\s\\2.txt");
    disk.AddFile("c:\\s\\3.txt");
    disk.AddFile("d:\\t\\1.txt", {100, "", true});
    disk.AddFile("d:\\t\\3.txt", {100, "", true});
    // One header naming the entry, then one quoted line per failed file with the fake's code 5;
    // the writable 2.txt is copied between them.
    const CopyOutcome outcome =
        Copy("COPY c:\\s\\>d:\\t", {"C:\\common.qvc", 7, "COPY c:\\s\\>d:\\t"});
    EXPECT_EQ(outcome.failed, 2);
    EXPECT_EQ(outcome.copied, 1);
    EXPECT_EQ(outcome.report, "Copy Failed (202) In Script File : C:\\common.qvc\r\n"
                              " Line : 7 - COPY c:\\s\\>d:\\t\r\n"
                              " '5 - c:\\s\\1.txt > d:\\t\\1.txt'\r\n"
                              " '5 - c:\\s\\3.txt > d:\\t\\3.txt'\r\n");
}

// The editor offers "file or wildcard" as a COPY source: each matching file is copied as a
// single file, its switches applied to each.
TEST_F(OpsCopy, WildcardSourceCopiesEveryMatchingFile) {
    struct Case {
        const char* tag;
        const char* line;
        std::vector<std::string> targets;
        int skipped, failed;
    };
    const Case cases[] = {
        {"into a folder", "COPY c:\\data\\*.txt>d:\\x\\", {"d:\\x\\a.txt", "d:\\x\\b.txt"}, 0, 0},
        {"a folder without its backslash",
         "COPY c:\\data\\?.txt>d:\\x",
         {"d:\\x\\a.txt", "d:\\x\\b.txt"},
         0,
         0},
        {"star dot star takes names without a dot",
         "COPY c:\\data\\*.*>d:\\x\\",
         {"d:\\x\\a.txt", "d:\\x\\b.txt", "d:\\x\\c.log", "d:\\x\\readme"},
         0,
         0},
        {"do not overwrite applies to each",
         "COPY c:\\data\\*.txt>d:\\old\\ /DNO",
         {"d:\\old\\b.txt"},
         1,
         0},
        {"nothing matches", "COPY c:\\data\\*.doc>d:\\x\\", {}, 0, 1},
    };
    for (const Case& c : cases) {
        // A fresh disk and view for each case, since Copy works on the fixture's members.
        disk = FakeDisk();
        view = FakeView();
        for (const char* name : {"a.txt", "b.TXT", "c.log", "readme"})
            disk.AddFile(std::string("c:\\data\\") + name);
        disk.AddFolder("c:\\data\\sub.txt");
        // d:\x exists as a folder, so a destination written without its backslash still takes the
        // files.
        disk.AddFolder("d:\\x");
        // d:\old\a.txt exists, so /DNO skips it and only b.txt is copied.
        disk.AddFile("d:\\old\\a.txt");
        const CopyOutcome outcome = Copy(c.line);
        EXPECT_EQ(Targets(), c.targets) << c.tag;
        EXPECT_EQ(outcome.skipped, c.skipped) << c.tag;
        EXPECT_EQ(outcome.failed, c.failed) << c.tag;
        EXPECT_EQ(outcome.report.empty(), c.failed == 0) << c.tag;
    }
    // An unmatched mask is reported with code 2 and the mask itself as the source.
    EXPECT_EQ(Copy("COPY c:\\data\\*.doc>d:\\x\\").report,
              "Copy Failed (202) In Script File : C:\\SCRIPTS\\common.qvc\r\nLine : 4 'COPY "
              "c:\\a>d:\\x'\r\n2 - c:\\data\\*.doc to d:\\x\\\r\n");
}

TEST_F(OpsCopy, WildcardCopyStopsWithNextOrCancel) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        disk.AddFile(std::string("c:\\data\\") + name);
    // Unlike the folder copy, a wildcard copy with one file allowed copies two files before it
    // stops.
    view.filesAllowed = 1;
    EXPECT_TRUE(Copy("COPY c:\\data\\*.txt>d:\\x\\").stopped);
    EXPECT_EQ(Targets(), (std::vector<std::string>{"d:\\x\\a.txt", "d:\\x\\b.txt"}));
    disk.copies.clear();
    disk.AddFile("d:\\y\\b.txt");
    view.filesAllowed = 1000;
    // Cancel on the existing b.txt stops the run after a.txt.
    view.answers = {ReplaceAnswer::Cancel};
    EXPECT_TRUE(Copy("COPY c:\\data\\*.txt>d:\\y\\ /CIE").cancelled);
    EXPECT_EQ(Targets(), (std::vector<std::string>{"d:\\y\\a.txt"}));
}

TEST_F(OpsCopy, StatusTextsShowWhatIsCopied) {
    disk.AddFile("c:\\program files\\vendor\\application\\data\\settings.ini");
    Copy("COPY c:\\program files\\vendor\\application\\data\\settings.ini>d:\\backup\\");
    ASSERT_EQ(view.statuses.size(), 2u);
    EXPECT_EQ(view.statuses[0], "Copying File : \r\nc:\\program files\\vendor\\application\\data\\"
                                "settings.ini\r\nTo : \r\nd:\\backup\\settings.ini");
    EXPECT_EQ(view.statuses[1], "Copying File : \r\n\\...\\...\\application\\data\\settings.ini\r\n"
                                "To : \rd:\\backup\\settings.ini");
}

TEST_F(OpsCopy, ForceFolderPathWalksDriveAndNetworkPaths) {
    struct Case {
        const char* folder;
        const char* root;
        std::vector<std::string> levels;
    };
    // A drive path takes the drive as root and a network path takes server and share; a trailing
    // backslash adds no level, and a relative path has no root.
    const Case cases[] = {
        {"d:\\x\\y", "d:\\", {"d:\\x", "d:\\x\\y"}},
        {"d:\\x\\y\\", "d:\\", {"d:\\x", "d:\\x\\y"}},
        {"\\\\srv\\share\\a\\b", "\\\\srv\\share\\", {"\\\\srv\\share\\a", "\\\\srv\\share\\a\\b"}},
        {"\\\\srv\\share", "\\\\srv\\share\\", {}},
        {"\\\\srv", "\\\\srv\\", {}},
        {"rel\\dir", "", {"rel", "rel\\dir"}},
    };
    for (const Case& c : cases) {
        const FolderWalk walk = FolderPathLevels(c.folder);
        EXPECT_EQ(walk.root, c.root) << c.folder;
        EXPECT_EQ(walk.levels, c.levels) << c.folder;
    }
    // The share is preset, so only a and a\b are created.
    EXPECT_TRUE(ForceFolderPath("\\\\srv\\share\\a\\b", disk));
    EXPECT_TRUE(disk.IsFolder("\\\\srv\\share\\a\\b"));
    // A drive that cannot be entered ends the walk at once.
    EXPECT_FALSE(ForceFolderPath("q:\\x", disk));
    // created still holds just those two: q: is not a folder, so nothing under it is made.
    EXPECT_TRUE(disk.created.size() == 2u);
}

TEST(OpsFileLines, RenameCutsAtTheFirstSeparatorWithoutTrimming) {
    const RenameLine plain = ParseRenameLine("RENAME c:\\temp\\a.txt>c:\\temp\\b.txt");
    EXPECT_TRUE(plain.hasSeparator);
    EXPECT_EQ(plain.oldName, "c:\\temp\\a.txt");
    EXPECT_EQ(plain.newName, "c:\\temp\\b.txt");
    // Cut at the first '>' with the spaces on both sides kept; everything after it, even another
    // '>', is the new name.
    const RenameLine spaced = ParseRenameLine("RENAME a.txt > b>c");
    EXPECT_EQ(spaced.oldName, "a.txt ");
    EXPECT_EQ(spaced.newName, " b>c");
    EXPECT_FALSE(ParseRenameLine("RENAME a.txt b.txt").hasSeparator);
    // The rename entry uses code 203 and a tab before Line.
    EXPECT_EQ(RenameFailedEntry({"C:\\x.qvc", 3, "RENAME a>b"}),
              "Rename Failed (203) In Script File : C:\\x.qvc\r\n\t Line : 3 'RENAME a>b'\r\n");
}

TEST(OpsFileLines, DeletePathsBecomeTheShellList) {
    // The text after DEL is trimmed at both ends, and semicolons still separate the paths.
    const std::string paths = ParseDelLine("DEL  c:\\temp\\*.tmp;c:\\temp\\old.log ");
    EXPECT_EQ(paths, "c:\\temp\\*.tmp;c:\\temp\\old.log");
    EXPECT_EQ(DeletingStatusText(paths), "Deleting : \r\nc:\\temp\\*.tmp;c:\\temp\\old.log");
    // The shell list ends each path with a null and adds one more null: 13 + 1 + 15 + 1 + 1 = 31
    // bytes.
    EXPECT_EQ(ShellPathList(paths), std::string("c:\\temp\\*.tmp\0c:\\temp\\old.log\0\0", 31));
    // Empty and blank entries are dropped.
    EXPECT_EQ(SplitPathList("a; ;b;"), (std::vector<std::string>{"a", "b"}));
    // DEL with nothing after it gives an empty list.
    EXPECT_EQ(ParseDelLine("DEL"), "");
}

} // namespace
} // namespace qv::logic
