/*
 * Exercises Win32Host against real files and windows. Each test builds a message loop, an
 * application window, a start form and a host over them, and gets a fresh, empty temporary file
 * that TearDown deletes. The tests cover byte-exact file reading, how missing paths are reported,
 * where the folder names do or do not end in a separator, the Monday-to-Sunday day numbering of
 * ToDateTime, and that Terminate hides the form and asks the loop to quit.
 */
#include "interpreter/win32/Win32Host.h"

#include "common/win32/ApplicationWindow.h"
#include "interpreter/win32/StartFrm.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace qv::win32 {
namespace {

class Win32HostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every fixture test needs a live start form; without a window station creation fails, and
        // the test stops here rather than failing later on a dead handle.
        ASSERT_TRUE(form_.IsAlive()) << "no window station (run under a display)";
        char folder[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, folder);
        char name[MAX_PATH] = {};
        ::GetTempFileNameA(folder, "qvh", 0, name);
        path_ = name;
    }
    void TearDown() override { ::DeleteFileA(path_.c_str()); }

    void Write(const std::string& bytes) {
        // Binary mode writes CR LF and NUL bytes exactly as given, so the read-back comparison
        // sees no newline translation.
        FILE* file = std::fopen(path_.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    // Members are constructed in declaration order: the form needs the loop and the application
    // window's handle, and the host needs all three, so this order must be kept.
    MessageLoop loop_;
    ApplicationWindow app_{"Quorvel", nullptr};
    TStartFrm form_{loop_, app_.Handle()};
    Win32Host host_{loop_, app_.Handle(), form_};
    std::string path_;
};

TEST_F(Win32HostTest, ReadsFilesByteForByte) {
    // Larger than one read, with NULs, CR LF and bytes above 127.
    std::string bytes;
    for (int i = 0; i < 200000; ++i) {
        // Since 7 is odd, (i * 7) % 256 runs through every byte value in each 256 steps; for
        // example, i = 37 gives 259 % 256 = 3.
        bytes += static_cast<char>((i * 7) % 256);
    }
    bytes += "\r\n~:~";
    Write(bytes);
    // Starting with text shows that ReadFileBytes replaces the string's contents rather than
    // appending to them.
    std::string read = "stale";
    ASSERT_TRUE(host_.ReadFileBytes(path_, read));
    EXPECT_EQ(read, bytes);

    // An empty file must still count as a successful read and give an empty string.
    Write("");
    ASSERT_TRUE(host_.ReadFileBytes(path_, read));
    EXPECT_TRUE(read.empty());
}

TEST_F(Win32HostTest, MissingFilesAreNeitherFoundNorRead) {
    const std::string missing = path_ + ".missing.QVC";
    EXPECT_FALSE(host_.FileExists(missing));
    EXPECT_FALSE(host_.FileExists(""));
    std::string read = "stale";
    EXPECT_FALSE(host_.ReadFileBytes(missing, read));
    // A failed read still clears the output, so "stale" must not survive.
    EXPECT_TRUE(read.empty());
    EXPECT_TRUE(host_.FileExists(path_));
}

TEST_F(Win32HostTest, FolderNamesHaveTheShapeTheScriptPathsAreBuiltFrom) {
    const std::string windows = host_.WindowsFolder();
    ASSERT_FALSE(windows.empty());
    EXPECT_NE(windows.back(), '\\') << "the candidates add \"\\common.QVC\" themselves";
    EXPECT_FALSE(host_.FileExists(windows)) << "a folder is no script";

    const std::string program = host_.ProgramFolder();
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(program.back(), '\\') << "the candidates append the name directly";
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    // rfind with position 0 only matches at the start, so the program folder must be a prefix of
    // the executable's path.
    EXPECT_EQ(std::string(self).rfind(program, 0), 0u);
    // No backslash may follow the prefix, so the folder is exactly the one that holds the
    // executable.
    EXPECT_EQ(std::string(self).find('\\', program.size()), std::string::npos);

    EXPECT_FALSE(host_.UserName().empty());
    EXPECT_FALSE(host_.ComputerName().empty());
}

TEST(ToDateTime, NumbersTheDaysFromMondayToSunday) {
    SYSTEMTIME time{};
    time.wYear = 2024;
    time.wMonth = 2;
    time.wDay = 29;
    time.wHour = 23;
    time.wMinute = 59;
    time.wSecond = 58;
    time.wMilliseconds = 999;
    time.wDayOfWeek = 0; // Sunday
    interp::DateTime converted = ToDateTime(time);
    // SYSTEMTIME counts Sunday as 0; ToDateTime must turn it into 7, while 1 to 6 pass through
    // unchanged.
    EXPECT_EQ(converted.dayOfWeek, 7);
    EXPECT_EQ(converted.year, 2024);
    EXPECT_EQ(converted.day, 29);
    EXPECT_EQ(converted.millisecond, 999);
    time.wDayOfWeek = 1;
    EXPECT_EQ(ToDateTime(time).dayOfWeek, 1);
    time.wDayOfWeek = 6;
    EXPECT_EQ(ToDateTime(time).dayOfWeek, 6);
}

TEST_F(Win32HostTest, TerminateHidesTheWindowAndEndsTheLoop) {
    form_.ShowCentred();
    host_.Terminate();
    EXPECT_FALSE(form_.Self().IsVisible());
    EXPECT_TRUE(loop_.QuitRequested());
    // Drains whatever showing, hiding and quitting left on this thread's queue, so nothing carries
    // over into the next test.
    MSG message{};
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

} // namespace
} // namespace qv::win32
