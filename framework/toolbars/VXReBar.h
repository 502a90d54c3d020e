// VXReBar: a control bar on the platform's rebar control ("ReBarWindow32") that holds other bars as bands.
// The bars it holds are its child windows; each band has a minimum child size that the rebar keeps free.
#pragma once

#include "docking/VXControlBar.h"

#include <commctrl.h>

class VXReBar : public VXControlBar {
    DECLARE_DYNAMIC(VXReBar)

public:
    // The band information form the rebar is asked with (up to the header width).
    static const UINT kBandInfoSize;

    VXReBar() = default;

    // The rebar control along the top of the frame; the frame places it like any bar.
    BOOL Create(CWnd* pParentWnd, DWORD dwCtrlStyle = RBS_BANDBORDERS, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                UINT nID = AFX_IDW_REBAR);
    // A new last band holding the bar (which must be a child of this rebar), with the bar's horizontal
    // size as the band's minimum child size.
    BOOL AddBar(CControlBar* pBar, DWORD dwBandStyle = RBBS_GRIPPERALWAYS);

    int GetBandCount() const;
    // pInfo->cbSize and fMask say what to read or set.
    BOOL GetBandInfo(int nBand, REBARBANDINFOA* pInfo) const;
    BOOL SetBandInfo(int nBand, const REBARBANDINFOA* pInfo);

    // The height of the rebar's rows; across the frame when stretched, else the window's width.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
