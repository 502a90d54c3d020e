// Saving a file safely: the text is written to a temporary file beside the target, which then takes the
// target's place in one step, so that a failed save never leaves a half-written file behind.
#pragma once

#include "CString.h"
#include "shell/ErrorCode.h"

#include <cstdio>

// The temporary file used while saving `target`.
CString TemporaryPathFor(const CString& target);

// Puts `temporary` in the place of `target`, replacing an existing target; false when that fails (the
// target is then unchanged). Defined per platform (FileReplace.cpp, FileReplace_win.cpp).
bool ReplaceWithFile(const char* temporary, const char* target);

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
    // Closes the temporary file; throws 82 when closing fails (buffered text that could not be written).
    void Close();
    // Replaces the target by the closed temporary file; throws 80 when that fails (the target is as it was).
    void Commit();

    const CString& GetTarget() const { return m_Target; }
    const CString& GetTemporaryPath() const { return m_Temporary; }

private:
    CString m_Target;
    CString m_Temporary;
    FILE* m_File;
    bool m_Created;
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
