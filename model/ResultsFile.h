// The results side file by path: written through a temporary file that replaces the old side file only
// when complete, and read back. The file's layout is CResults::WriteFile / CResults::ReadFile.
#pragma once

#include "Results.h"

#include "CString.h"
#include "ErrorCode.h"

// 0, or 79 (the temporary file cannot be created), 80 (a write failed, or the old file could not be
// replaced) or 82 (closing failed). On failure the file at `path` is as it was.
ErrorCode WriteResultsSideFile(const CResults& results, const CString& path);

// 0 (also when there is no file at `path`, with *found false), or 81 (the file is refused; the
// results are then empty) or 82 (closing failed).
ErrorCode ReadResultsSideFile(CResults& results, const CString& path, bool* found);
