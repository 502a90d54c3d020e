// The assertion routine: the text of its box, the consecutive-id check, and (host) the end of the
// process: exit code, exit handlers, one box when two threads fail.
#include "shell/Assert.h"

#include "shell/MessageBoxSeam.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

TEST(AssertFailed, ShowsTheFileNameAfterTheLastSeparator)
{
    struct NameCase {
        const char* path;
        const char* expected;
    };
    const NameCase cases[] = {
        {"Track.cpp", "Track.cpp"},
        {"C:\\Work\\Corvane\\model\\RaceLine.cpp", "RaceLine.cpp"},
        {"\\SimSpec.cpp", "SimSpec.cpp"},
        {"model/Damper.cpp", "Damper.cpp"},
        {"C:\\src/model\\AI.cpp", "AI.cpp"},
        {"/home/build/app/MessageCatalogue.cpp", "MessageCatalogue.cpp"},
        {"C:\\folder\\", ""},
        {"", ""},
    };
    for (const NameCase& c : cases)
        EXPECT_STREQ(SourceFileName(c.path), c.expected) << c.path;
    EXPECT_STREQ(SourceFileName(nullptr), "(unknown file)");
}

TEST(AssertFailed, MessageNamesFileAndLineAndAsksForAReport)
{
    EXPECT_EQ(FormatAssertMessage("D:\\Dev\\Corvane\\model\\SimTest.cpp", 1234),
              "File: SimTest.cpp \nLine#: 1234 \n\n"
              "Write down all of this error information and a short\n"
              "description of the events that lead up to this error and\n"
              "send it to Tessaly. Sorry for the inconvenience.\n"
              "Press OK to terminate Corvane.");
    EXPECT_EQ(FormatAssertMessage("Track.cpp", -1).substr(0, 27), "File: Track.cpp \nLine#: -1 ");
}

TEST(AssertConsecutiveIds, ReturnsTheLastIdOfARun)
{
    const int one[] = {1200};
    const int run[] = {1000, 1001, 1002, 1003};
    EXPECT_EQ(AssertConsecutiveIds(one, 1), 1200);
    EXPECT_EQ(AssertConsecutiveIds(run, 4), 1003);
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
namespace {

// The host's exit status keeps the low 8 bits of the exit code.
const int kHostAssertStatus = kAssertExitCode & 0xFF;

void ReportExitHandler() { std::fputs("exit handlers ran\n", stderr); }

struct ReportsItsDestruction {
    ~ReportsItsDestruction() { std::fputs("static destructor ran\n", stderr); }
};

// A sink that tells the main thread its box is showing, waits until that thread is about to fail too
// and then keeps the box open a while longer; a second box ends the process with another code.
std::atomic<int> g_boxesShown{0};
std::promise<void> g_firstBoxShows;
std::promise<void> g_mainThreadFails;
int SlowSinkThatAllowsOneBox(const MessageBoxRequest& request)
{
    if (++g_boxesShown > 1) {
        std::fputs("second box\n", stderr);
        std::_Exit(3);
    }
    std::fprintf(stderr, "box: %s\n", request.text);
    g_firstBoxShows.set_value();
    g_mainThreadFails.get_future().wait();
    // The order of the two failures is set by the promises; holding the box only gives the main
    // thread time to reach its own failure while the box is open.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return IDOK;
}

int FlagReportingSink(const MessageBoxRequest& request)
{
    std::fprintf(stderr, "caption=%s flags=%#x owner=%s\n", request.caption, request.flags,
                 request.owner == MessageBoxOwner::None ? "none" : "focus");
    return IDOK;
}

int SinkThatFailsAgain(const MessageBoxRequest&) { AssertFailed("Inner.cpp", 2); }

}  // namespace

TEST(AssertFailedDeathTest, EndsWithItsExitCodeThroughTheNormalExit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static ReportsItsDestruction object;
            (void)object;
            std::atexit(ReportExitHandler);
            AssertFailed("C:\\Corvane\\model\\Track.cpp", 77);
        },
        testing::ExitedWithCode(kHostAssertStatus),
        "File: Track.cpp \nLine#: 77 .*exit handlers ran.*static destructor ran");
}

TEST(AssertFailedDeathTest, BoxHasNoOwnerStopIconAndIsTaskModal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetMessageBoxSink(FlagReportingSink);
            AssertFailed("x.cpp", 1);
        },
        testing::ExitedWithCode(kHostAssertStatus), "caption=ASSERTION FAILURE flags=0x2010 owner=none");
}

TEST(AssertFailedDeathTest, SecondFailingThreadShowsNoSecondBox)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetMessageBoxSink(SlowSinkThatAllowsOneBox);
            std::thread worker([] { AssertFailed("Worker.cpp", 10); });
            g_firstBoxShows.get_future().wait();
            g_mainThreadFails.set_value();
            AssertFailed("Main.cpp", 20);
        },
        testing::ExitedWithCode(kHostAssertStatus), "box: File: Worker.cpp");
}

TEST(AssertFailedDeathTest, FailureInsideTheBoxEndsAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetMessageBoxSink(SinkThatFailsAgain);
            AssertFailed("Outer.cpp", 1);
        },
        testing::ExitedWithCode(kHostAssertStatus), "");
}

TEST(AssertConsecutiveIdsDeathTest, GapOrMissingArrayEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int gap[] = {1000, 1001, 1003};
    const int backwards[] = {1001, 1000};
    EXPECT_EXIT(AssertConsecutiveIds(gap, 3), testing::ExitedWithCode(kHostAssertStatus), "ASSERTION FAILURE");
    EXPECT_EXIT(AssertConsecutiveIds(backwards, 2), testing::ExitedWithCode(kHostAssertStatus), "Assert.cpp");
    EXPECT_EXIT(AssertConsecutiveIds(nullptr, 3), testing::ExitedWithCode(kHostAssertStatus), "Assert.cpp");
    EXPECT_EXIT(AssertConsecutiveIds(gap, 0), testing::ExitedWithCode(kHostAssertStatus), "Assert.cpp");
}
#endif
