// CMacroProcessor: copies a text template to an output file and replaces every macro token that a
// derived processor knows by its expansion. It knows no macros itself.
#pragma once

#include "CString.h"
#include "Types.h"

class CMacroProcessor {
public:
    virtual ~CMacroProcessor() = default;

    // TRUE with `expansion` filled when `token` is a macro of this processor; FALSE leaves the token in
    // the output as it stands. Every processor supplies its own.
    virtual BOOL Expand(const CString& token, CString& expansion) = 0;

    // Copies the input to the output in one pass, each token replaced by its expansion (an expansion is
    // not scanned again). TRUE on success; otherwise the error (130 to 135) has been shown, both files are
    // closed and what was written so far stays in the output. An output that is the input itself is
    // refused (133) before anything is written. Both paths must be non-empty.
    BOOL ProcessFile(const CString& inputPath, const CString& outputPath);
};

// A token starts with "_" and goes on over "_", the digits and the capital letters A to Z.
inline bool IsMacroTokenChar(int c)
{
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}
