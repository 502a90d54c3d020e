// Saving a file safely, in the words of the program's file errors: the class library's file
// replacement (a temporary file beside the target, flushed to disk, renamed over it in one step) with
// its failures raised as ErrorCode, so that a failed save never leaves a half-written file behind.
#pragma once

#include "FileReplacement.h"
#include "CString.h"
#include "shell/ErrorCode.h"

#include <cstdio>

// The temporary file of one save. Open, write, Close, then Commit puts it in the target's place; a file
// that was never committed is removed when the object goes, so no temporary file outlives a failed save.
class CReplacingFile {
public:
    explicit CReplacingFile(const CString& target);
    ~CReplacingFile();
    CReplacingFile(const CReplacingFile&) = delete;
    CReplacingFile& operator=(const CReplacingFile&) = delete;

    // Creates the temporary file in `mode` ("wt", "wb"); throws 79 when it cannot be created.
    FILE* Open(const char* mode);
    // Flushes the temporary file to disk and closes it; throws 82 when that fails (a full disk).
    void Close();
    // Replaces the target by the closed temporary file; throws 80 when that fails (the target is as it was).
    void Commit();

    const CString& GetTarget() const { return m_Replacement.GetTarget(); }
    const CString& GetTemporaryPath() const { return m_Replacement.GetTemporaryPath(); }

private:
    CFileReplacement m_Replacement;
    FILE* m_File;
};

// Writes a whole file through `write` (called as write(FILE*), throwing ErrorCode on failure) and puts it
// in place of `target`. Returns 0, or the code of the failure (79 create, the writer's own, 82 close,
// 80 replace); on failure the target is byte for byte as it was and no temporary file is left.
template <typename Write> ErrorCode WriteFileReplacing(const CString& target, const char* mode, Write write)
{
    try {
        CReplacingFile file(target);
        write(file.Open(mode));
        file.Close();
        file.Commit();
    } catch (ErrorCode code) {
        return code;
    }
    return 0;
}
