// The program's own window messages between its windows (the worker's is in ThreadMessages.h).
#pragma once

#include <windows.h>

// In-place parameter editing. An editor to itself, wParam the editor: open the edit strip.
const UINT WM_SPECEDIT_BEGIN = WM_USER + 101;
// An editor to its parent, wParam the editor, lParam 1 accepted or 0 cancelled: editing has ended.
const UINT WM_SPECEDIT_DONE = WM_USER + 102;
// Posted to the open edit strip: accept and close it without reading its text.
const UINT WM_SPECEDIT_CLOSE = WM_USER + 105;
// A dialog to itself: the field with the control id in wParam holds a text its parameter rejected.
const UINT WM_FIELD_INVALID = WM_USER + 108;
// Posted by a document's destructor to the main frame; wParam the document, which no longer exists when
// the message arrives.
const UINT WM_DOC_CLOSING = WM_USER + 109;
// Posted to the main frame after a document's views were updated and when a child frame is activated.
const UINT WM_DOC_UPDATED = WM_USER + 110;
