// Saving a file safely: the temporary name, and the replacing rename of POSIX systems.
#include "FileReplace.h"

#include <cstdio>

CString TemporaryPathFor(const CString& target) { return target + ".tmp"; }

#ifndef _WIN32
bool ReplaceWithFile(const char* temporary, const char* target)
{
    // rename() replaces an existing target atomically.
    return std::rename(temporary, target) == 0;
}
#endif
