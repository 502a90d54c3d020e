// VXPopupColorWell: a colour well dropped as a transient popup under a button. It holds the mouse
// capture and the focus while open, reports the colour clicked (or chosen with Enter or space) to its
// notify window as WM_WELLCOLOR, posts WM_WELLOTHER for its Other button, and closes itself.
#pragma once

#include "buttons/VXColorWell.h"

class VXPopupColorWell : public VXColorWell {
    DECLARE_DYNAMIC(VXPopupColorWell)

public:
    VXPopupColorWell();
    ~VXPopupColorWell() override;

    using VXColorWell::Create;
    // Opens the popup under rectButton (screen coordinates), owned by pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rectButton, CWnd* pParentWnd, BOOL bOtherButton,
                        LPVOID lpParam = NULL);

    void SetNotifyWindow(CWnd* pWnd) { m_pNotifyWnd = pWnd; }
    CWnd* GetNotifyWindow() const { return m_pNotifyWnd; }
    BOOL IsCreated() const { return m_bCreated; }
    // Releases the capture and destroys the window (nothing when it is already going).
    void Close();

    void NotifyParent() override;
    void SelectCell(int nColumn, int nRow, int nHow) override;
    UINT GetClassStyle() override;
    void ResetState() override;
    BOOL UseFocusFrame() override;

    void Dump(CDumpContext& dc) const override;

protected:
    void PostNcDestroy() override;
    // A click at a point outside the popup (screen coordinates).
    void OnClickOutside(UINT nFlags, CPoint ptScreen);

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnOther();
    DECLARE_MESSAGE_MAP()

    CWnd* m_pNotifyWnd;
    BOOL m_bCreated;
    BOOL m_bClosing;
};
