// VXFrameCaption: a frame's self-drawn caption. The application-name part of the title in an italic caption
// font, the rest in the normal one, on a gradient from black to the active caption colour while the frame
// is active, on the inactive caption colour otherwise. Off until EnableCustomCaption switches it on.
//
// A frame (CFrameWnd, CMDIFrameWnd or one of the framework's frames) owns one and hands it each message
// before its own handling:
//     BOOL MyFrame::OnWndMsg(UINT msg, WPARAM wp, LPARAM lp, LRESULT* pResult)
//     {
//         if (m_caption.OnWndMsg(msg, wp, lp, pResult))
//             return TRUE;
//         return CMDIFrameWnd::OnWndMsg(msg, wp, lp, pResult);
//     }
// The default handling it asks for goes through the frame's DefWindowProc (DefFrameProc for an MDI frame).
#pragma once

#include "classlib/win/ClassLibWin.h"
#include "classlib/win/FrameWnd.h"

#include <functional>

class VXFrameCaption {
public:
    // How RedrawNonClient delivers WM_NCPAINT: the MDI frame sends it, the single-document frame posts it.
    enum RedrawMode { redrawSend, redrawPost };

    static const int kGradientSteps = 60;

    VXFrameCaption(CFrameWnd* pFrame, RedrawMode mode);
    virtual ~VXFrameCaption() = default;
    VXFrameCaption(const VXFrameCaption&) = delete;
    VXFrameCaption& operator=(const VXFrameCaption&) = delete;

    // Switches the drawn caption on or off and gives back the previous state; without the Windows 4 look
    // FALSE and no change.
    BOOL EnableCustomCaption(BOOL bEnable, BOOL bRedraw);
    BOOL IsCustomCaption() const { return m_bCustomCaption; }
    void SetCaptionAlignment(int nAlign, BOOL bRedraw);
    void RedrawNonClient();

    // The caption text rectangle in window coordinates.
    void CalculateCaptionTextRect(CRect& rect) const;
    virtual void CreateAppNameFont(CFont& font);
    virtual void CreateDocNameFont(CFont& font);
    // Draws the caption into the frame's window DC through a memory bitmap of the text rectangle.
    virtual void DrawCaption();
    // Paints the caption at (0, 0, size) of a DC: icon cell, background, title. The work of DrawCaption.
    void PaintCaption(CDC* pDC, CSize size, const CString& title);
    // Fills the rectangle with solid bands from one colour to the other; the bottom row and everything right
    // of the rectangle stay untouched. Nothing for a width or step count of 0 or less.
    static void DrawGradient(CDC* pDC, const CRect& rect, int nSteps, COLORREF crFrom, COLORREF crTo);

    // The frame's messages: TRUE when handled here (*pResult set), FALSE to let the frame handle it.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // TRUE while the user customises the frame's toolbars (the toolbar manager's configuration mode): the
    // frame then cannot be moved or sized and does not stay active. Unset means never.
    std::function<BOOL()> m_fnConfigMode;

    int m_nCaptionAlign;     // 0 left, 1 centred, other values right
    BOOL m_bCaptionActive;   // the state last given by WM_NCACTIVATE
    BOOL m_bCustomCaption;
    BOOL m_bWin4;            // the Windows 4 look

private:
    BOOL IsConfigMode() const { return m_fnConfigMode && m_fnConfigMode(); }
    // The frame's default handling with WS_VISIBLE taken off for the duration, so that the system draws no
    // caption.
    LRESULT DefWindowProcHidden(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcActivate(BOOL bActive);
    BOOL OnNcPaint(HRGN hUpdate);
    BOOL HasEnabledClose() const;
    void DrawIconCell(CDC* pDC, CRect& rcText);

    CFrameWnd* m_pFrame;
    RedrawMode m_redrawMode;
};

// The caption of a frame class that offers CreateAppNameFont, CreateDocNameFont and DrawCaption as its own
// virtual operations: the caption's drawing goes through the frame's overrides.
template <class TFrame>
class VXFrameCaptionOf : public VXFrameCaption {
public:
    VXFrameCaptionOf(TFrame* pFrame, RedrawMode mode) : VXFrameCaption(pFrame, mode), m_pOwner(pFrame) {}
    void CreateAppNameFont(CFont& font) override { m_pOwner->CreateAppNameFont(font); }
    void CreateDocNameFont(CFont& font) override { m_pOwner->CreateDocNameFont(font); }
    void DrawCaption() override { m_pOwner->DrawCaption(); }

private:
    TFrame* m_pOwner;
};
