// VXBmpMenuPlugIn: shows toolbar images beside the host's menu items. Images are registered with the
// Add... calls (or shared from another image store). Every popup that opens has its text items turned into
// owner-drawn items whose item data is one of the plug-in's own records (VXBmpMenuItemInfo); the plug-in
// measures and draws those items (image box, check, label and accelerator, greyed when disabled) and answers
// their mnemonic keys. Owner-drawn items of other code are never touched. Destroying the plug-in turns its
// items back into the text items they were.
#pragma once

#include "menus/VXWndPlugIn.h"
#include "toolbars/VXBmpMgr.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

// The record a converted item carries as its item data.
struct VXBmpMenuItemInfo {
    UINT nID;
    CString strText;  // label, TAB, accelerator, as the item held them
    TCHAR chMnemonic; // lower-cased character after the first "&"; 0 for none
};

class VXBmpMenuPlugIn : public VXWndPlugIn {
    DECLARE_DYNAMIC(VXBmpMenuPlugIn)

public:
    // bCustomCheckMarks: checked items without an image show the framework's 16 x 15 check mark (bitmap
    // VX_IDB_MENU_CHECK) and radio items its radio dot, sized to the image box, in place of the system's.
    explicit VXBmpMenuPlugIn(BOOL bCustomCheckMarks = TRUE);
    // Gives the converted items of live menus their texts back and releases the image store.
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
    BOOL IsCustomCheckMarks() const { return m_bCustomCheckMarks; }
    // The process-wide radio dot (16 x 15, one bit: white with a black 4 x 5 dot), made by the first
    // plug-in with custom check marks; the system's menu arrow when it cannot be made. Null before.
    static HBITMAP GetRadioDotBitmap();
    // The halftone brush of checked images, made at the first checked image; null before.
    HBRUSH GetHalftoneBrush() const { return m_hHalftoneBrush; }

    // Converts the popup of a WM_INITMENUPOPUP (wParam: the popup; lParam: index, system-menu flag in
    // the high word) after the host's own handling. Nothing for the system menu.
    virtual void InitMenuPopup(WPARAM wParam, LPARAM lParam);

    // The record of the plug-in that an item's data is, or null (another owner's data).
    const VXBmpMenuItemInfo* FindInfo(ULONG_PTR dwItemData) const;
    BOOL IsForeignID(UINT nID) const { return m_foreignIds.count(nID) != 0; }
    HFONT GetMenuFont(BOOL bBold = FALSE);
    // Forgets the menus that no longer exist and the records no item carries any more (at idle time).
    virtual void PurgeMenuRecords();
    int GetRecordCount() const { return static_cast<int>(m_liveInfos.size()); }

protected:
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysColorChange();
    DECLARE_MESSAGE_MAP()

    // A mask of the image at xSrc in hdcSrc, selected into a new context: white where the image shows the
    // button face or highlight colour (its background), black where it draws. FALSE when a context or
    // the bitmap cannot be made; else the caller deletes the context and the bitmap after putting hOld back.
    virtual BOOL CreateImageMask(HDC hdcSrc, HDC& hdcMask, HBITMAP& hbmMask, HGDIOBJ& hOld, int cx, int cy, int xSrc);
    // The image's background halftoned (a checked, unselected item).
    virtual void DrawCheckedImage(HDC hDC, HDC hdcSrc, int x, int y, int cx, int cy, int xSrc);
    // The image engraved in the highlight and shadow colours (a disabled item).
    virtual void DrawDisabledImage(HDC hDC, HDC hdcSrc, int x, int y, int cx, int cy, int xSrc);
    // The image box at the left of rcItem (moved past it): nIndex -1 draws an empty column, else image
    // nIndex of the strip hbm (cx by cy) in a box, edged when checked or selected.
    virtual void DrawItemImage(const DRAWITEMSTRUCT& dis, HDC hDC, CRect& rcItem, HBITMAP hbm, int nIndex, int cx,
                               int cy);

    void ConvertPopup(HMENU hMenu);
    void RestoreMenus();
    void DrawImageBox(const DRAWITEMSTRUCT& dis, const VXBmpMenuItemInfo& info, CRect& rcItem);
    // The check bitmap a checked or unchecked item without an image shows, or null.
    HBITMAP CheckBitmap(const DRAWITEMSTRUCT& dis);
    // Every converted item of every recorded menu set to text and back, so the system measures it again.
    void RemeasureItems();
    static void MakeRadioDotBitmap();
    void DrawLabel(const DRAWITEMSTRUCT& dis, const VXBmpMenuItemInfo& info, const CRect& rcText);

    VXBmpMgr* m_pBmpMgr;  // one reference held
    BOOL m_bCustomCheckMarks;
    std::map<HMENU, std::vector<std::unique_ptr<VXBmpMenuItemInfo>>> m_menuRecords;
    std::set<const VXBmpMenuItemInfo*> m_liveInfos;
    std::set<UINT> m_foreignIds;  // owner-drawn items of other code
    HFONT m_hMenuFont;            // owned
    HFONT m_hBoldMenuFont;        // owned
    HBRUSH m_hHalftoneBrush;      // owned
    HBITMAP m_hCheckBitmap;       // VX_IDB_MENU_CHECK, loaded on first use; owned
};
