// The debug log: closed by default and silent then; once opened, one flushed line per call, long lines
// cut at 1023 characters, and CString arguments written as their text.
#include "shell/DebugLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string LogPath(const char* name) { return std::string(testing::TempDir()) + name; }

std::string ReadWhole(const std::string& path)
{
    std::string text;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return "<missing>";
    int c;
    while ((c = std::getc(file)) != EOF)
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

// Every test leaves the log closed, as the program starts.
class DebugLogTest : public testing::Test {
protected:
    void TearDown() override { OpenDebugLog(""); }
};

}  // namespace

TEST_F(DebugLogTest, ClosedLogWritesNothingAndDoesNotFail)
{
    EXPECT_EQ(GetDebugLogFile(), nullptr);
    EXPECT_EQ(GetDebugLogProcessId(), 0u);
    DebugLogPrintf("lap %d of %s", 2, "Sebring");
    DebugLogPrintf(CString("nothing"));
    DebugLogWrite("%s", "nothing");
    EXPECT_EQ(GetDebugLogFile(), nullptr);
}

TEST_F(DebugLogTest, OpenLogGetsOneFlushedLinePerCall)
{
    std::string path = LogPath("debug_log_lines.log");
    ASSERT_TRUE(OpenDebugLog(path.c_str()));
    ASSERT_NE(GetDebugLogFile(), nullptr);
    EXPECT_NE(GetDebugLogProcessId(), 0u);
    CString track("Road America");
    DebugLogPrintf("step %d speed %.2f on %s", 12, 88.25f, track);
    DebugLogPrintf(CString("plain"));
    // Flushed at once: readable while the log is still open, with "\n" line ends (binary file).
    EXPECT_EQ(ReadWhole(path), "step 12 speed 88.25 on Road America\nplain\n");
    ASSERT_TRUE(OpenDebugLog(""));
    EXPECT_EQ(GetDebugLogFile(), nullptr);
    std::remove(path.c_str());
}

TEST_F(DebugLogTest, LongLineIsCutAt1023Characters)
{
    std::string path = LogPath("debug_log_long.log");
    ASSERT_TRUE(OpenDebugLog(path.c_str()));
    std::string longText(1500, 'x');
    DebugLogPrintf("%s", longText.c_str());
    DebugLogPrintf("after");
    OpenDebugLog("");
    EXPECT_EQ(ReadWhole(path), std::string(1023, 'x') + "\nafter\n");
    std::remove(path.c_str());
}

TEST_F(DebugLogTest, ReopeningStartsANewFileAndAFailedOpenLeavesTheLogClosed)
{
    std::string first = LogPath("debug_log_first.log");
    std::string second = LogPath("debug_log_second.log");
    ASSERT_TRUE(OpenDebugLog(first.c_str()));
    DebugLogPrintf("one");
    ASSERT_TRUE(OpenDebugLog(second.c_str()));
    DebugLogPrintf("two");
    EXPECT_EQ(ReadWhole(first), "one\n");
    EXPECT_EQ(ReadWhole(second), "two\n");

    EXPECT_FALSE(OpenDebugLog(LogPath("no_such_folder/debug.log").c_str()));
    EXPECT_EQ(GetDebugLogFile(), nullptr);
    EXPECT_EQ(GetDebugLogProcessId(), 0u);
    DebugLogPrintf("three");
    EXPECT_EQ(ReadWhole(second), "two\n");
    std::remove(first.c_str());
    std::remove(second.c_str());
}
