// VXFrameWnd: the framework's single-document frame. So far it carries the drawn caption (posting its
// non-client repaints) and loads from resources that need not include a menu; docking, plug-ins and the
// menu bar come with the framework's dock bars and managers.
#pragma once

#include "frames/VXFrameCaption.h"

class VXFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(VXFrameWnd)

public:
    VXFrameWnd();
    ~VXFrameWnd() override;

    // Title, icon class, accelerators and (only when the resource exists) the menu of the id.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    // The menu-bar menu when the id is the frame's own, else none.
    virtual HMENU GetMenuForResource(UINT nIDResource);

    // ---- drawn caption ----
    BOOL EnableCustomCaption(BOOL bEnable, BOOL bRedraw = TRUE) { return m_caption.EnableCustomCaption(bEnable, bRedraw); }
    void SetCaptionAlignment(int nAlign, BOOL bRedraw = TRUE) { m_caption.SetCaptionAlignment(nAlign, bRedraw); }
    void RedrawNonClient() { m_caption.RedrawNonClient(); }
    void CalculateCaptionTextRect(CRect& rect) const { m_caption.CalculateCaptionTextRect(rect); }
    VXFrameCaption& GetCaption() { return m_caption; }
    // The caption's fonts and drawing, overridable on the frame.
    virtual void CreateAppNameFont(CFont& font) { m_caption.VXFrameCaption::CreateAppNameFont(font); }
    virtual void CreateDocNameFont(CFont& font) { m_caption.VXFrameCaption::CreateDocNameFont(font); }
    virtual void DrawCaption() { m_caption.VXFrameCaption::DrawCaption(); }

    UINT m_nFrameMenuID;    // the resource id the frame was loaded from
    HMENU m_hMenuBarMenu;   // the menu a menu bar shows; owned

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // Hands the caption's virtual operations to the frame's.
    class Caption : public VXFrameCaption {
    public:
        explicit Caption(VXFrameWnd* pFrame) : VXFrameCaption(pFrame, redrawPost), m_pOwner(pFrame) {}
        void CreateAppNameFont(CFont& font) override { m_pOwner->CreateAppNameFont(font); }
        void CreateDocNameFont(CFont& font) override { m_pOwner->CreateDocNameFont(font); }
        void DrawCaption() override { m_pOwner->DrawCaption(); }

    private:
        VXFrameWnd* m_pOwner;
    };
    Caption m_caption;
};
