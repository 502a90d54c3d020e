// AssertFailed: the program's own invariant checks, kept in the shipped program. A failed check tells
// the user where it failed and ends the process.
#pragma once

#include <string>

// The exit code of a process ended by a failed check (a host shell sees it modulo 256).
const int kAssertExitCode = 9999;

// Shows "ASSERTION FAILURE" with the file name and line, then ends the process with kAssertExitCode
// through the runtime's normal exit. Only the first failure of the process shows a box: a second
// thread that fails meanwhile waits for the process to end.
[[noreturn]] void AssertFailed(const char* sourcePath, int line);

// Ends the process through AssertFailed, with this file and line, when cond holds: the check of a
// pointer, an index or a range that the code after it relies on.
#define FAIL_IF(cond)                                                                                                  \
    do {                                                                                                               \
        if (cond)                                                                                                      \
            AssertFailed(__FILE__, __LINE__);                                                                          \
    } while (0)

// The part of a source path after its last backslash or slash (the whole path when it has neither).
const char* SourceFileName(const char* sourcePath);

// The text of the assertion box.
std::string FormatAssertMessage(const char* sourcePath, int line);

// Checks that ids[0..count-1] run up by one (a table of like controls addressed by offset) and
// returns the last id.
int AssertConsecutiveIds(const int* ids, int count);
