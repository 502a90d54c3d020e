// VXToolBar: a dockable toolbar on the platform's toolbar control, loaded from a toolbar resource and a
// bitmap, wrapped into rows for the length it is given, with idle command updates and tooltips.
#pragma once

#include "docking/VXControlBar.h"
#include "toolbars/VXToolBarLayout.h"

#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

// Resource type of toolbar resources: version, image width, image height, count, then the command ids.
#define VX_RT_TOOLBAR MAKEINTRESOURCE(241)

class VXToolBar : public VXControlBar {
    DECLARE_DYNAMIC(VXToolBar)

public:
    VXToolBar();
    ~VXToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    // The control bar's creation: a named toolbar with extended styles, shown at (0, 0). The flat look
    // (0x0100) is not supported and is removed with a warning; no sizes are set.
    BOOL Create(CWnd* pParentWnd, LPCTSTR lpszWindowName, DWORD dwStyle, DWORD dwExStyle, UINT nID,
                CCreateContext* pContext = nullptr) override;
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL LoadToolBar(LPCTSTR lpszResourceName);
    BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCE(nIDResource)); }
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL SetBitmap(HBITMAP hbmImageWell);
    // Loads the strip again from its bitmap resource with the current system colours; FALSE when the strip
    // did not come from a resource or could not be loaded (the old strip stays).
    BOOL ReloadBitmap();
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    virtual void GetItemRect(int nIndex, LPRECT lpRect);
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    BOOL SetButtonText(int nIndex, LPCTSTR lpszText);
    CString GetButtonText(int nIndex) const;
    // The window that gets the control's notifications and the bar's commands; before creation it is
    // handed to the control when the window is made.
    void SetOwner(CWnd* pOwnerWnd);
    void GetButtonText(int nIndex, CString& rString) const { rString = GetButtonText(nIndex); }
    // Spreads the spare height around the buttons: the bottom border gets the smaller half.
    void SetHeight(int cyHeight);

    CSize CalcDynamicLayout(int nLength, DWORD nMode) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    BOOL OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    // A dynamic bar keeps CBRS_SIZE_DYNAMIC, is never fixed as well and floats alone (assertions); a
    // change of the border bits recalculates the non-client area.
    void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle) override;

    // The layout's view of this toolbar: button size, separator gaps and drop-down arrows.
    VXToolLayoutMetrics LayoutMetrics() const;
    // Common-control library version, major in the high word (4.0 when the library reports none).
    static DWORD GetComCtlVersion();
    static constexpr DWORD kComCtlVersion471 = 0x00040047;

    HRSRC m_hRsrcImageWell;
    HINSTANCE m_hInstImageWell;
    HBITMAP m_hbmImageWell;
    BOOL m_bDelayedButtonLayout;
    BOOL m_bFloatSizeStale;
    BOOL m_bHorzDockSizeStale;
    BOOL m_bVertDockSizeStale;
    CSize m_sizeImage;
    CSize m_sizeButton;
    std::map<std::string, int>* m_pStringMap;  // button texts and their index in the control's string list

private:
    // Per place (docked at the top or bottom, on a side, floating): the wrap bit of each button in that
    // place's last committed layout, and the place whose layout the control shows (-1: none yet).
    std::vector<bool> m_arrPlaceWraps[3];
    int m_nShownPlace;

protected:
    CSize CalcLayout(DWORD nMode, int nLength);
    // Writes the records of a place's layout into the control, whose buttons then show that place.
    void ShowButtons(const std::vector<VXToolButtonRecord>& records, int nPlace);
    // The buttons as the bar's place (its style: floating, docked at the top or bottom, on a side) lays
    // them out: that place's last committed layout, or a first one.
    void ShowLayoutOfPlace();
    // One button with the enabled bit turned into this class's disabled bit.
    void GetButton(int nIndex, TBBUTTON* pButton) const;
    void SetButton(int nIndex, const TBBUTTON* pButton);
    BOOL AddReplaceBitmap(HBITMAP hbmImageWell);
    std::vector<VXToolButtonRecord> ReadRecords() const;
    // Writes the records back; controls placed on separators (child windows with the separator's command
    // id) move with their separators.
    void WriteRecords(const std::vector<VXToolButtonRecord>& records);
    // The window style of both creations; m_dwStyle from the bar style.
    DWORD PrepareCreate(CWnd* pParentWnd, DWORD dwStyle, UINT nID, DWORD dwCtrlStyle);
    // The current message handed to the control with the transparent and flat styles added for its
    // duration (common controls 4.71 and later), so the control keeps the bar's borders.
    LRESULT DefaultWithFlatStyle();

    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnSetButtonSize(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetBitmapSize(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSysColorChange();
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpWndPos);
    // WM_SETTINGCHANGE and WM_SETFONT.
    afx_msg LRESULT OnFlatStyleMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// Command update of one toolbar button: enable and check.
class VXToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override;
    void SetCheck(int nCheck) override;
    void SetText(LPCTSTR) override {}
};
