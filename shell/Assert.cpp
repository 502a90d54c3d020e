// The assertion routine. Worker threads reach it too, so the box is guarded: one box per process.
#include "shell/Assert.h"

#include "shell/MessageBoxSeam.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

const char kAssertCaption[] = "ASSERTION FAILURE";
const char kAssertFormat[] = "File: %s \nLine#: %d \n\n%s\n%s\n%s\n%s";
const char kAssertLine1[] = "Write down all of this error information and a short";
const char kAssertLine2[] = "description of the events that lead up to this error and";
const char kAssertLine3[] = "send it to Tessaly. Sorry for the inconvenience.";
const char kAssertLine4[] = "Press OK to terminate Corvane.";

// The thread that is showing the assertion box and ending the process; empty until the first failure.
std::atomic<std::thread::id> g_failingThread{std::thread::id()};

}  // namespace

const char* SourceFileName(const char* sourcePath)
{
    if (!sourcePath)
        return "(unknown file)";
    const char* name = sourcePath;
    for (const char* p = sourcePath; *p; ++p)
        if (*p == '\\' || *p == '/')
            name = p + 1;
    return name;
}

std::string FormatAssertMessage(const char* sourcePath, int line)
{
    const char* name = SourceFileName(sourcePath);
    int length =
        std::snprintf(nullptr, 0, kAssertFormat, name, line, kAssertLine1, kAssertLine2, kAssertLine3, kAssertLine4);
    std::string text(length > 0 ? length : 0, '\0');
    std::snprintf(&text[0], text.size() + 1, kAssertFormat, name, line, kAssertLine1, kAssertLine2, kAssertLine3,
                  kAssertLine4);
    return text;
}

void AssertFailed(const char* sourcePath, int line)
{
    std::thread::id self = std::this_thread::get_id();
    std::thread::id none;
    if (!g_failingThread.compare_exchange_strong(none, self)) {
        // A check failed again on the thread that is already ending the process (a static destructor
        // run by exit, say): end at once, exit must not be entered twice.
        if (none == self)
            std::_Exit(kAssertExitCode);
        // Another thread shows the box and ends the process; this one waits for that.
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    std::string text = FormatAssertMessage(sourcePath, line);
    MessageBoxRequest request = {kAssertCaption, text.c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL,
                                 MessageBoxOwner::None};
    ShowMessageBox(request);
    std::exit(kAssertExitCode);
}

int AssertConsecutiveIds(const int* ids, int count)
{
    FAIL_IF(!ids || count < 1);
    for (int i = 1; i < count; ++i)
        FAIL_IF(static_cast<long long>(ids[i]) != static_cast<long long>(ids[i - 1]) + 1);
    return ids[count - 1];
}
