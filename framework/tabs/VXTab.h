// VXTab: one tab of a tab strip: its label, laid-out size, selected flag, the window it stands for and
// two values kept for the owner.
#pragma once

#include "classlib/win/ClassLibWin.h"

class VXTab : public CObject {
    DECLARE_DYNAMIC(VXTab)

public:
    VXTab();

    // The label as the tab was given it; a strip that shortens labels for drawing keeps the full one here.
    virtual CString GetFullLabel() const { return m_strLabel; }

    CString m_strLabel;
    int m_bWidth;      // width in pixels from the strip's last layout, 0 or more
    int m_bHeight;     // height in pixels; only strips that stack tabs set it
    BOOL m_bSelected;  // the active tab is always selected
    CWnd* m_pClient;   // not owned; may be NULL
    DWORD m_dwExtra1;  // kept for the owner, never interpreted by the strip
    DWORD m_dwExtra2;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
};
