// Checks of the dialog template a dialog bar is built from: it must exist in the resource module and,
// when styles are checked, describe a child window that starts hidden.
#pragma once

#include "classlib/win/ClassLibWin.h"

enum VXDialogTemplateCheck {
    VXDTC_OK,
    VXDTC_VISIBLE,    // WS_VISIBLE is set
    VXDTC_NOT_CHILD,  // WS_CHILD is missing
    VXDTC_DAMAGED,    // too short to hold its style
};

// Style of a template in memory: an extended template (second word 0xFFFF) keeps it at byte 12, a plain
// one at byte 0. FALSE when the block is too short to hold it.
BOOL VXGetDialogTemplateStyle(const BYTE* pTemplate, DWORD nBytes, DWORD& dwStyle);
VXDialogTemplateCheck VXCheckDialogTemplateStyle(const BYTE* pTemplate, DWORD nBytes);
// The template (a name, or a numeric id made with MAKEINTRESOURCE) of the resource module; with
// bCheckStyles also its style. Each refusal is traced as "ERROR: ...".
BOOL VXCheckDialogTemplate(LPCTSTR lpszTemplateName, BOOL bCheckStyles);
