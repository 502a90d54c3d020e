// VXBmpMenuPlugIn: shows toolbar images beside the host's menu items. Images are registered with the
// Add... calls (or shared from another image manager); InitMenuPopup marks each item of an opening popup
// that has an image, and the host's WM_MEASUREITEM / WM_DRAWITEM for those items are answered here.
#pragma once

#include "menus/VXWndPlugIn.h"
#include "toolbars/VXBmpMgr.h"

class VXBmpMenuPlugIn : public VXWndPlugIn {
    DECLARE_DYNAMIC(VXBmpMenuPlugIn)

public:
    // bRadioDot: checked items whose command update asked for a radio check show a dot, not a tick.
    explicit VXBmpMenuPlugIn(BOOL bRadioDot = TRUE);
    // Releases the plug-in's reference to its image store.
    ~VXBmpMenuPlugIn() override;

    BOOL AddToolBarResource(LPCTSTR lpszResourceName);
    BOOL AddToolBarResourceID(UINT nID) { return AddToolBarResource(MAKEINTRESOURCE(nID)); }
    BOOL AddBitmapResource(LPCTSTR lpszResourceName, const UINT* pIDs, int nCount);
    BOOL AddBitmapResourceID(UINT nID, const UINT* pIDs, int nCount)
    {
        return AddBitmapResource(MAKEINTRESOURCE(nID), pIDs, nCount);
    }
    BOOL AddBitmapHandle(HBITMAP hbm, const UINT* pIDs, int nCount);

    // Shares another image store (a reference is taken, the previous store released); menus always
    // show the small images, so the store keeps both sizes loaded.
    void SetBmpMgr(VXBmpMgr* pBmpMgr);
    VXBmpMgr* GetBmpMgr() const { return m_pBmpMgr; }
    BOOL GetRadioDot() const { return m_bRadioDot; }

    // Prepares the popup of a WM_INITMENUPOPUP (wParam: the popup) after the host's own handling: every
    // item whose command has an image gets the image drawn by this plug-in; the others are left alone.
    virtual void InitMenuPopup(WPARAM wParam, LPARAM lParam);

protected:
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

    VXBmpMgr* m_pBmpMgr;  // one reference held
    BOOL m_bRadioDot;
};
