// The in-place parameter editor's rules.
#include "SpecEditRules.h"

#include "shell/Assert.h"

namespace {

CString Trimmed(const char* text)
{
    CString trimmed(text);
    trimmed.Trim();
    return trimmed;
}

}  // namespace

bool IsSpecTextStale(const CSimSpec& param, const char* shown)
{
    CString value;
    param.FormatValueWithUnits(value);
    // Padding at either end never makes a label stale, and a null shown text is compared as empty.
    return Trimmed(value) != Trimmed(shown ? shown : "");
}

SpecCommitResult CommitSpecText(CSimSpec& param, const char* text, CSpecEditCrossCheck& crossCheck)
{
    FAIL_IF(!text);
    // TRUE only tests the text; the same text is stored with FALSE further down, once the
    // cross-check leaves the store to the editor.
    if (!param.SetFromText(text, TRUE))
        return SPEC_COMMIT_REJECTED;
    BOOL stored = FALSE;
    if (crossCheck.CommitSpecEdit(&param, text, &stored))
        return stored ? SPEC_COMMIT_ACCEPTED : SPEC_COMMIT_CANCELLED;
    FAIL_IF(!param.SetFromText(text, FALSE));
    return SPEC_COMMIT_ACCEPTED;
}

CPoint SpecEditStripOrigin(const CRect& editorScreenRect, int stripHeight)
{
    int top = editorScreenRect.top;
    const int editorHeight = editorScreenRect.Height();
    if (stripHeight > editorHeight)
        top -= (stripHeight - editorHeight) / 2;
    return CPoint(editorScreenRect.left - kSpecEditStripIndent, top);
}

COpenSpecEdit* COpenSpecEdit::s_pOpen = nullptr;

void COpenSpecEdit::CloseOpen()
{
    // Closing with no strip open ends the program; the open strip's own PostClose does the
    // closing.
    FAIL_IF(!s_pOpen);
    s_pOpen->PostClose();
}

void COpenSpecEdit::SetOpen(bool open) { s_pOpen = open ? this : nullptr; }
