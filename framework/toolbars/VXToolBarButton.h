// VXToolBarButton: one button of a customisable toolbar: a command id with an image from the bar's image
// store, a style word, a position and size in the bar, and the operations that size it, paint it off
// screen in every state, react to the mouse, give tooltip information and notify the bar's owner.
// VXButtonClass is the creation record a button map names for a command id.
#pragma once

#include "classlib/win/ClassLibWin.h"
#include "toolbars/VXToolBarButtonStyles.h"

#include <commctrl.h>

class VXCustomToolBar;
class VXToolBarButton;
class VXToolBarDrawContext;

// The creation record of a button class: makes a new button object.
struct VXButtonClass {
    VXToolBarButton* (*pfnCreateButton)();
};

// The system's toolbar notification in its first form (without the button rectangle later versions add):
// 44 bytes in a 32-bit program.
struct VXToolBarNotifyHeader {
    NMHDR hdr;
    int iItem;
    TBBUTTON tbButton;
    int cchText;
    LPSTR pszText;
};

// What a button sends its bar's owner with WM_NOTIFY: the toolbar notification (item = command id), then
// the button's index in its bar, the two values of the notification and a zero word.
struct VXToolBarNotify {
    VXToolBarNotifyHeader tbhdr;
    int nIndex;
    int nValue1;
    int nValue2;
    DWORD dwReserved;
};

class VXToolBarButton {
public:
    static const VXButtonClass classVXToolBarButton;
    static VXToolBarButton* CreateObject() { return new VXToolBarButton; }

    VXToolBarButton() = default;
    virtual ~VXToolBarButton() = default;
    VXToolBarButton(const VXToolBarButton&) = delete;
    VXToolBarButton& operator=(const VXToolBarButton&) = delete;

    virtual void SetOrientation(DWORD /*dwVertBits*/) {}
    virtual void SetStyle(DWORD dwStyle) { m_nStyle = dwStyle; }
    virtual DWORD GetStyle() const { return m_nStyle; }
    virtual BOOL HasStyle(DWORD dwBits) const { return (m_nStyle & dwBits) == dwBits; }
    virtual void SetPos(int x, int y)
    {
        m_x = x;
        m_y = y;
    }
    // Invalidates the button's rectangle in its bar's window.
    virtual void Invalidate(BOOL bErase = TRUE);
    // Sets the owner (which sizes the button) and sizes it again; pParams come from a button map entry.
    virtual void Init(VXCustomToolBar* pBar, const DWORD_PTR* pParams);
    virtual BOOL CanDrag() const { return TRUE; }
    // Paints the button on the screen DC through the shared drawing resources.
    virtual void Paint(CDC* pScreenDC, VXToolBarDrawContext* pContext);
    // TRUE when the bar should capture the mouse; FALSE for a disabled or drop-down button.
    virtual BOOL OnLButtonDown(int x, int y);
    virtual void OnMouseMove(int x, int y);
    virtual void Cancel();
    // The command to send: the id when released inside (edges included), else 0.
    virtual UINT OnLButtonUp(int x, int y);
    virtual void OnHiddenChanged() {}
    virtual void OnBarStyleChange(DWORD /*dwStyle*/) {}
    virtual INT_PTR GetToolInfo(CPoint point, TOOLINFO* pTI) const;
    virtual void ModifyStyle(int nMode, const VXStyleChange& change);
    virtual void CalcSize();
    // Extra data a button class keeps in a saved button list; the standard button keeps none.
    virtual void SaveState(BYTE& nLength, BYTE*& pData) const
    {
        nLength = 0;
        pData = nullptr;
    }
    virtual void LoadState(BYTE /*nLength*/, const BYTE* /*pData*/) {}
    // Sends WM_NOTIFY (VXToolBarNotify) to the bar's owner; returns the owner's answer.
    virtual LRESULT SendNotify(int nCode, int nValue1, int nValue2);
    // Background, borders and image in the face context; x, y, cx, cy come back as the inner rectangle.
    // nImageWidth -1 takes the bar's image width.
    virtual void DrawFace(VXToolBarDrawContext* pContext, BOOL bPlain, int& x, int& y, int& cx, int& cy,
                          int nImageWidth = -1);
    virtual void DrawDisabled(VXToolBarDrawContext* pContext, int x, int y, int cx, int cy);
    virtual void DrawChecked(VXToolBarDrawContext* pContext, int x, int y, int cx, int cy);
    virtual void DrawIndeterminate(VXToolBarDrawContext* pContext, int x, int y, int cx, int cy);
    virtual void DrawSelection(VXToolBarDrawContext* pContext);
    virtual void SelectImage(VXToolBarDrawContext* pContext);
    // TRUE for a separator (which it paints directly on the screen DC when it shows).
    virtual BOOL DrawSeparator(CDC* pScreenDC);
    virtual void Draw(VXToolBarDrawContext* pContext);
    virtual void BlitImage(int x, int y, int cx, int cy, VXToolBarDrawContext* pContext, int xSrc, int ySrc);
    virtual void MakeTransparent(CDC* pScreenDC, VXToolBarDrawContext* pContext);
    virtual void DrawSelectionIfSelected(VXToolBarDrawContext* pContext);
    virtual void BlitToScreen(CDC* pScreenDC, VXToolBarDrawContext* pContext);
    virtual const VXButtonClass* GetButtonClass() const { return &classVXToolBarButton; }

    // Sets the owning bar (not null) and sizes the button for its image store.
    void SetOwner(VXCustomToolBar* pBar);
    VXCustomToolBar* GetOwner() const { return m_pToolBar; }
    void GetRect(CRect& rect) const { rect.SetRect(m_x, m_y, m_x + m_cx, m_y + m_cy); }
    BOOL IsSeparator() const { return (m_nStyle & VXTBS_SEPARATOR) != 0; }
    BOOL IsTrackable() const { return m_nType == VXTBT_MENU || m_nType == VXTBT_MENUBAR_FIRST; }

    UINT m_nID = 0;
    int m_nImage = 0;
    DWORD m_nStyle = 0;
    int m_x = -1;
    int m_y = -1;
    int m_cx = 23;
    int m_cy = 22;
    int m_nType = VXTBT_STANDARD;
    VXCustomToolBar* m_pToolBar = nullptr;

protected:
    // Background and borders of DrawFace; returns the inner rectangle in x, y, cx, cy and TRUE when the
    // face is drawn sunken (pressed or checked, not plain).
    BOOL DrawFaceFrame(VXToolBarDrawContext* pContext, BOOL bPlain, int& x, int& y, int& cx, int& cy);
    // A monochrome mask of the inner rectangle: white where the face shows the button face or highlight
    // colour, black on the image's drawing.
    void CreateMask(VXToolBarDrawContext* pContext, int x, int y, int cx, int cy);
    // Grows the owning bar's widest-button value to this button's width.
    void RaiseMaxButtonWidth();
};
