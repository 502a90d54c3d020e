// CPanePlaceholderView: stands in a child frame's pane for a result view that the program does not have
// yet, and says so.
#pragma once

#include "classlib/win/DocView.h"

class CPanePlaceholderView : public CView {
    DECLARE_DYNCREATE(CPanePlaceholderView)

public:
    static const char* Text() { return "This view is not available yet."; }

protected:
    void OnDraw(CDC* pDC) override;
};
