// The debug log. It has no lock: only the user-interface thread and the run workers write to it, and
// never at the same time.
#include "shell/DebugLog.h"

#include <cstdarg>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// One line of the log holds at most this many characters.
const int kMaxLogLine = 1023;

FILE* g_logFile = nullptr;
unsigned long g_logProcessId = 0;

unsigned long CurrentProcessId()
{
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(getpid());
#endif
}

}  // namespace

FILE* GetDebugLogFile() { return g_logFile; }

unsigned long GetDebugLogProcessId() { return g_logFile ? g_logProcessId : 0; }

BOOL OpenDebugLog(const CString& path)
{
    if (g_logFile) {
        std::fclose(g_logFile);
        g_logFile = nullptr;
        g_logProcessId = 0;
    }
    if (path.IsEmpty())
        return TRUE;
    g_logFile = std::fopen(path, "wb");
    if (!g_logFile)
        return FALSE;
    g_logProcessId = CurrentProcessId();
    return TRUE;
}

void DebugLogWrite(const char* format, ...)
{
    if (!g_logFile || !format)
        return;
    char line[kMaxLogLine + 1];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    if (length < 0)
        line[0] = '\0';
    std::fprintf(g_logFile, "%s\n", line);
    std::fflush(g_logFile);
}
