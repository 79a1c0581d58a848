// A save the user has no rights for: the refusal is told apart from other failures, the unsaved
// script travels to an editor restarted as administrator through a recovery copy, and nothing
// is lost on either side.
#include "DocumentFixture.h"
#include "language/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace qv::editor::testing {
namespace {

using Lines = std::vector<std::string>;

const std::string CopyPath = "C:\\Users\\Alice\\AppData\\Local\\Quorvel\\Recovery\\test-42.qvs";

class RecoveryCopy : public DocumentFixture {
  protected:
    // The standard user's editor: the script opened, changed, and its save refused.
    void RefusedSave() {
        Load({"MENU START", "MENU ITEM 1, Mail, mail", "MENU END", "WAIT 5", "LOGOFF"});
        doc.AddLine("LOAD C:\\Tools\\Łódź.exe {a}b}");
        host.deniedWrites.insert(FakeDocumentHost::Key(ScriptPath));
        const SaveOutcome refused = doc.Save();
        ASSERT_EQ(refused.status, SaveOutcome::Status::Failed);
        ASSERT_TRUE(refused.rightsRefused) << refused.message;
    }
};

TEST_F(RecoveryCopy, OnlyARefusalForRightsOffersTheRestart) {
    Load({"LOGOFF"});
    doc.AddLine("SHUTDOWN");
    host.failWrites.insert(FakeDocumentHost::Key(ScriptPath));
    const SaveOutcome full = doc.Save();
    EXPECT_EQ(full.status, SaveOutcome::Status::Failed);
    EXPECT_FALSE(full.rightsRefused);
    EXPECT_TRUE(doc.SavePromptNeeded());
    EXPECT_NE(RestartAsAdministratorQuestion("Access is denied.").find("Access is denied."),
              std::string::npos);
}

// The elevated editor opens the target with the unsaved rows, still to be saved, and deletes
// the copy; its save then writes what the first editor could not.
TEST_F(RecoveryCopy, TheRestartedEditorGetsTheUnsavedScriptAndSavesIt) {
    RefusedSave();
    ASSERT_TRUE(doc.WriteRecoveryCopy(CopyPath).ok);
    const Lines wanted = host.Lines(CopyPath);
    ASSERT_FALSE(wanted.empty());
    EXPECT_EQ(wanted.front(), "MENU START");
    EXPECT_NE(std::find(wanted.begin(), wanted.end(), "LOAD C:\\Tools\\Łódź.exe {a}b}"),
              wanted.end());

    // A loaded menu block names its items' files in lower case, as any load and save does.
    const auto lower = [](const Lines& lines) {
        Lines out;
        for (const std::string& line : lines)
            out.push_back(LowerCase(line));
        return out;
    };
    host.deniedWrites.clear(); // the administrator may write there
    ScriptDocument elevated{host.Ports()};
    const LoadReport report = elevated.OpenRecoveryCopy({CopyPath, ScriptPath});
    EXPECT_TRUE(report.Clean());
    EXPECT_TRUE(report.unreadable.empty());
    EXPECT_EQ(report.notice, RecoveredNotice);
    EXPECT_EQ(elevated.State().CurrentFile, ScriptPath);
    EXPECT_TRUE(elevated.SavePromptNeeded());
    EXPECT_EQ(host.File(CopyPath), nullptr);
    EXPECT_EQ(lower(elevated.TextAsSaved()), lower(wanted));

    ASSERT_EQ(elevated.Save().status, SaveOutcome::Status::Written);
    EXPECT_EQ(lower(host.Lines(ScriptPath)), lower(wanted));
}

// A copy that cannot be read is kept for the user, and the script opens as it is on the disk;
// one that cannot be removed is named.
TEST_F(RecoveryCopy, ACopyThatCannotBeReadOrRemovedIsKeptAndNamed) {
    RefusedSave();
    ASSERT_TRUE(doc.WriteRecoveryCopy(CopyPath).ok);

    host.failReads.insert(FakeDocumentHost::Key(CopyPath));
    ScriptDocument unread{host.Ports()};
    const LoadReport kept = unread.OpenRecoveryCopy({CopyPath, ScriptPath});
    EXPECT_NE(kept.unreadable.find(CopyPath), std::string::npos) << kept.unreadable;
    EXPECT_NE(host.File(CopyPath), nullptr);
    EXPECT_FALSE(unread.SavePromptNeeded());
    EXPECT_EQ(unread.CommandCount(), 2u); // WAIT and LOGOFF, as on the disk

    host.failReads.clear();
    host.failRemoves.insert(FakeDocumentHost::Key(CopyPath));
    ScriptDocument stuck{host.Ports()};
    const LoadReport named = stuck.OpenRecoveryCopy({CopyPath, ScriptPath});
    ASSERT_EQ(named.problems.size(), 1u);
    EXPECT_NE(named.problems[0].find(CopyPath + " could not be removed"), std::string::npos);
    EXPECT_TRUE(stuck.SavePromptNeeded());
}

TEST(RecoveryStartArguments, OnlyTheSwitchWithACopyAndATargetIsARecovery) {
    struct Case {
        Lines arguments;
        bool recovery;
    };
    const Case cases[] = {
        {{"/recover", "C:\\copy.qvs", "C:\\WINDOWS\\common.qvs"}, true},
        {{"/RECOVER", "C:\\copy.qvs", "C:\\WINDOWS\\common.qvs"}, true},
        {{"/recover", "C:\\copy.qvs"}, false},
        {{"/recover", "", "C:\\WINDOWS\\common.qvs"}, false},
        {{"/recover", "C:\\copy.qvs", ""}, false},
        {{"/recover", "a", "b", "c"}, false},
        {{"C:\\WINDOWS\\common.qvs"}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        const std::optional<RecoveryStart> start = ReadRecoveryStart(c.arguments);
        EXPECT_EQ(start.has_value(), c.recovery) << (c.arguments.empty() ? "" : c.arguments[0]);
        if (start) {
            EXPECT_EQ(start->copy, c.arguments[1]);
            EXPECT_EQ(start->target, c.arguments[2]);
        }
    }
}

} // namespace
} // namespace qv::editor::testing
