// The report's four suspension images: the step-response chart of each corner of a suspension, written as
// a JPEG file of quality 100 from a 200 x 90 chart that is never shown.
#pragma once

#include "classlib/win/ClassLibWin.h"

class CSuspension;

// Writes the charts of LF, RF, LR and RR (in that order) to paths[0..3]; none may be null (AssertFailed).
// The hidden chart is a child of `parent`, which must be a window. True when all four files were written.
bool SaveSuspensionImages(CWnd* parent, const CSuspension& suspension, const char* const paths[4]);
