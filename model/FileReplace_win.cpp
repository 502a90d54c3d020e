// Saving a file safely on Windows, where rename() refuses an existing target.
#include "FileReplace.h"

#include <windows.h>

bool ReplaceWithFile(const char* temporary, const char* target)
{
    return MoveFileExA(temporary, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
