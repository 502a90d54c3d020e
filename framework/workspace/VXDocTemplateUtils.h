// VXDocTemplateUtils: what the document templates know about the frames they create.
#pragma once

#include "classlib/win/ClassLibWin.h"

class VXDocTemplateUtils {
public:
    VXDocTemplateUtils() = default;
    ~VXDocTemplateUtils() = default;

    // The resource id the frame was loaded from; else the id of the template of the frame's active
    // document; 0 when neither is known (or without a frame).
    UINT GetFrameResourceID(CWnd* pFrameWnd) const;
};
