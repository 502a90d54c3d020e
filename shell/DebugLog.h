// The developer's debug log: closed unless a developer opens it; the simulator's and race line's dump
// routines write lines to it through DebugLogPrintf.
#pragma once

#include "CString.h"

#include <cstdio>

// The open log file, or null when no log is open.
FILE* GetDebugLogFile();

// Closes an open log; with an empty path leaves it closed and returns TRUE; otherwise opens the path
// for binary writing and returns FALSE when that fails (the log stays closed).
BOOL OpenDebugLog(const CString& path);

// The id of the process that opened the log, 0 when no log is open.
unsigned long GetDebugLogProcessId();

// Formats one line (at most 1023 characters; a longer line is cut), writes it with a line end and
// flushes. Does nothing when no log is open.
void DebugLogWrite(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(gnu_printf, 1, 2)))
#endif
    ;

// A CString argument reaches the format as its text; every other argument as it is.
template <typename T> const T& DebugLogArg(const T& value) { return value; }
inline LPCSTR DebugLogArg(const CString& value) { return value; }

// DebugLogPrintf(format, ...): DebugLogWrite with the format and the arguments, CStrings included.
template <typename... Args> void DebugLogPrintf(const CString& format, const Args&... args)
{
    if (GetDebugLogFile())
        DebugLogWrite(static_cast<LPCSTR>(format), DebugLogArg(args)...);
}
