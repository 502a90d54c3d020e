// The eight report images of a document, drawn by its views: the two chart views, the four suspension
// corners' step responses and the track view's track and G-G diagram. A view the document does not
// show is made for the moment, hidden, on the document's data.
#pragma once

#include "ReportSpecs.h"

class CCorvaneDoc;
class CWnd;

// Writes the images to the paths in ReportImage order; 0 when every one was written, else 80.
ErrorCode SaveReportImages(CCorvaneDoc& doc, const CString paths[REPORT_NUM_IMAGES]);
// The four step-response charts, LF, RF, LR, RR, as 200 x 90 JPEG images; FALSE when one failed.
// The parent window holds the hidden chart while it is drawn.
BOOL SaveSuspensionImages(CCorvaneDoc& doc, CWnd* pParent, const CString* paths);
