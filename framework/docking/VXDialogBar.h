// VXDialogBar: a dockable bar whose contents come from a dialog template. The template's controls are the
// bar's children, recorded when it is made so that extended style 0x0002 scales them with the bar;
// idle command updates enable them; the template is kept for saved layouts ("ResourceID").
#pragma once

#include "docking/VXControlBar.h"

class VXDialogBar : public VXControlBar {
    DECLARE_DYNCREATE(VXDialogBar)

public:
    VXDialogBar();
    ~VXDialogBar() override;

    // The template must be an invisible child dialog; the parent a frame and the id unique among its bars.
    // The bar takes the dialog's size in all three docking modes and shows when dwStyle has WS_VISIBLE.
    BOOL Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, DWORD dwExStyle, UINT nID);
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, DWORD dwExStyle, UINT nID)
    {
        return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, dwExStyle, nID);
    }
    static BOOL CheckDialogTemplate(LPCTSTR lpszTemplateName, BOOL bCheckStyles);

    BOOL SetOccDialogInfo(AFX_OCC_DIALOG_INFO* pOccDialogInfo) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // A framework record also gets the template as its resource id (a numeric template only).
    void GetBarInfo(CControlBarInfo* pInfo) override;
    LPCTSTR GetTemplateName() const { return m_lpszTemplateName; }

    CSize m_sizeDefault;
    LPCTSTR m_lpszTemplateName;  // a numeric id, or m_strTemplateName
    AFX_OCC_DIALOG_INFO* m_pOccDialogInfo;  // not owned
    LPCTSTR m_lpszInitTemplateName;  // during creation only

protected:
    afx_msg LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CString m_strTemplateName;
};
