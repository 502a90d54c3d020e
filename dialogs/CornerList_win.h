// The suspension pages' "Copy From:" list of the four corners (LF, RF, LR, RR from the dialog's
// initialisation data), which opens on the corner across the axle.
#pragma once

#include "classlib/win/ClassLibWin.h"

// Attaches the list (IDC_SUSP_COPY_CORNER) of the page and chooses the corner across the axle from `corner`.
void AttachCornerList(CComboBox& list, CWnd* page, int corner);
// The chosen corner, LF to RR; a list with nothing chosen ends the program (AssertFailed).
int GetChosenCorner(const CComboBox& list);
