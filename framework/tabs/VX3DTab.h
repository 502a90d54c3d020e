// VX3DTab: a tab of the 3-D strip: its rectangle, icon, enabled flag and the full label (the base
// label holds what is shown, possibly shortened).
#pragma once

#include "tabs/VXTab.h"

class VX3DTab : public VXTab {
    DECLARE_DYNAMIC(VX3DTab)

public:
    VX3DTab();

    CString GetFullLabel() const override { return m_strFullLabel; }

    CRect m_rectTab;  // in the strip's client coordinates, set by the layout
    HICON m_hIcon;    // not owned; NULL for none
    BOOL m_bEnabled;  // a disabled tab is drawn embossed and ignores clicks
    CString m_strFullLabel;

    void Dump(CDumpContext& dc) const override;
};
