// The frames the workbook and its sheets build on, named once here.
#pragma once

#include "classlib/win/ControlBar.h"
#include "classlib/win/MDI.h"

// Macros rather than typedefs, so that the class records (which paste the base's name) follow them too.
#define VXWorkbookFrameBase CMDIFrameWnd
#define VXWorksheetFrameBase CMDIChildWnd

// Makes the frame float bars inside its MDI area in children of the given class (a frame with docking
// keeps the class for its control-bar children; a plain MDI frame has no such children).
inline void VXSetControlBarChildClass(VXWorkbookFrameBase*, CRuntimeClass*) {}

// The dock bar a control-bar sheet embeds: floating, inside an MDI child, and never deleted by its window.
class VXSheetDockBar : public CDockBar {
public:
    VXSheetDockBar() : CDockBar(TRUE) { m_bAutoDelete = FALSE; }
    // The first bar docked in it, or none.
    CControlBar* GetFirstControlBar() const
    {
        for (int i = 0; i < m_arrBars.GetSize(); ++i)
            if (CControlBar* pBar = GetDockedControlBar(i))
                return pBar;
        return nullptr;
    }
};
