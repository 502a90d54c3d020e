// What the in-place parameter editor decides without a window: whether a label's text is out of date,
// where its edit strip goes, and how a typed text is checked, cross-checked and stored.
#pragma once

#include "PointSizeRect.h"
#include "SimSpec.h"

// Value kinds given at binding.
enum SpecValueKind { SPEC_VALUE_TEXT = 0, SPEC_VALUE_WHOLE = 1, SPEC_VALUE_DECIMAL = 2 };
// Access levels: editable, choice only (the text is read-only, presets still apply), display only.
enum SpecAccessLevel { SPEC_ACCESS_EDIT = 0, SPEC_ACCESS_CHOICE = 1, SPEC_ACCESS_DISPLAY = 2 };

// Results of committing a typed text.
enum SpecCommitResult {
    SPEC_COMMIT_ACCEPTED = 0,   // stored (by the parameter, or by the cross-check itself)
    SPEC_COMMIT_REJECTED = 1,   // the parameter rejected the text; nothing changed
    SPEC_COMMIT_CANCELLED = 2,  // the cross-check dealt with the edit and the user declined
};

// The cross-check of an edit the parameter accepted, before it is stored: the window that hosts the
// editors offers it, asking its document.
class CSpecEditCrossCheck {
public:
    // TRUE when the edit has been dealt with and the editor must not store the text; *pStored then tells
    // whether the values were changed (the user agreed to a related change). FALSE: store as usual.
    virtual BOOL CommitSpecEdit(CSimSpec* pSpec, const char* text, BOOL* pStored) = 0;

protected:
    ~CSpecEditCrossCheck() = default;
};

// The parameter's value with its unit differs from the shown text, both without blanks at either end.
bool IsSpecTextStale(const CSimSpec& param, const char* shown);

// Tests the text with the parameter, asks the cross-check, and stores the text when the cross-check
// leaves it to the editor. A null text, or a store that fails after a passed test, ends the program
// through AssertFailed.
SpecCommitResult CommitSpecText(CSimSpec& param, const char* text, CSpecEditCrossCheck& crossCheck);

// Distance of the edit strip's left edge to the left of its value, pixels.
const int kSpecEditStripIndent = 8;

// The strip's top-left corner in screen coordinates: left of the value by the indent; level with its
// top, or raised by half the difference in height when the strip is the taller one.
CPoint SpecEditStripOrigin(const CRect& editorScreenRect, int stripHeight);

// The edit strip while one is open, as the document reaches it without the window layer: a document that
// changes its values itself (an engine import, a preset) closes the open strip instead of refreshing
// its views. The strip registers itself for as long as it is open; one at a time.
class COpenSpecEdit {
public:
    static bool IsOpen() { return s_pOpen != nullptr; }
    // Accepts and closes the open strip without reading its text (posted; a strip must be open).
    static void CloseOpen();

protected:
    ~COpenSpecEdit() = default;
    // Registers this strip as the open one (true) or registers none (false).
    void SetOpen(bool open);
    virtual void PostClose() = 0;

private:
    static COpenSpecEdit* s_pOpen;
};
