// Print preview: a view's print job recorded page by page, shown by a preview view that takes the place
// of its frame's client (the frame's menu, accelerators and bars put away) under a toolbar of its own:
// Print..., Next Page, Prev Page, Two Page, Zoom In, Zoom Out and Close.
#pragma once

#include "classlib/win/ControlBar.h"
#include "classlib/win/Controls.h"
#include "classlib/win/DocView.h"

#include <vector>

// Commands of the preview's toolbar.
#define AFX_ID_PREVIEW_CLOSE 0xE300
#define AFX_ID_PREVIEW_NUMPAGE 0xE301
#define AFX_ID_PREVIEW_NEXT 0xE302
#define AFX_ID_PREVIEW_PREV 0xE303
#define AFX_ID_PREVIEW_PRINT 0xE304
#define AFX_ID_PREVIEW_ZOOMIN 0xE305
#define AFX_ID_PREVIEW_ZOOMOUT 0xE306

// Where the paper of the pages shown lies in the preview: nPages (1 or 2) pages side by side at the zoom's
// scale. Zoom 0 fits the pages into the client area, 2 shows the paper at its real size on the screen,
// 1 lies halfway. The rectangles are in the coordinates of the whole (scrolled) view.
struct CPreviewLayout {
    CRect rectPaper[2];
    CSize sizeTotal;  // the view's whole extent; larger than the client area when zoomed in
};
// paperMils: the paper in thousandths of an inch; screenDpi: screen pixels per inch.
CPreviewLayout CalcPreviewLayout(CSize sizeClient, CSize paperMils, int screenDpi, int nPages, int nZoom);

// The toolbar along the top of the frame while it shows a preview; its buttons' commands go to its owner,
// the preview view, which also decides through its update handlers which of them are enabled.
class CPreviewBar : public CControlBar {
public:
    BOOL Create(CFrameWnd* pFrame, CWnd* pOwner);
    CButton* GetButton(UINT nID);
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    std::vector<CButton*> m_buttons;
};

class CPreviewView : public CScrollView {
    DECLARE_DYNAMIC(CPreviewView)

public:
    CPreviewView();
    ~CPreviewView() override;

    // Records the print job of pPrintView and shows it in place of the client of its top-level frame;
    // a preview already open there closes first. FALSE, with nothing shown, when the job was cancelled
    // or has no page.
    static BOOL DoPrintPreview(CView* pPrintView);
    // The preview open in the frame, or null.
    static CPreviewView* GetPreview(CFrameWnd* pFrame);

    UINT GetPageCount() const { return (UINT)m_pages.size(); }
    UINT GetCurrentPage() const { return m_nCurrentPage; }  // the first page shown, from 1
    int GetPagesShown() const;  // 1 or 2; one while zoomed in
    int GetZoom() const { return m_nZoom; }
    HENHMETAFILE GetPage(UINT nPage) const { return m_pages[nPage - 1]; }
    // The paper and its printable area in the printer's pixels.
    CSize GetPaperSize() const { return m_sizePaper; }
    CRect GetPrintableRect() const { return m_rectPrintable; }
    // The paper of the index-th page shown, and its printable area, in client coordinates.
    CRect GetPaperRect(int index) const;
    CRect GetPrintableRect(int index) const;
    CPreviewBar* GetToolBar() const { return m_pToolBar; }
    // Puts the frame back as it was and destroys the preview (this object with it).
    void Close();

    void OnDraw(CDC* pDC) override;

    afx_msg void OnPreviewClose();
    afx_msg void OnPreviewPrint();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnNumPageChange();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnUpdateNextPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrevPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomIn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomOut(CCmdUI* pCmdUI);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);

private:
    BOOL RecordPages(CView* pPrintView, CPrintInfo* pInfo);
    BOOL Open(CFrameWnd* pFrame);
    void ShowPage(UINT nPage);
    void UpdateLayout();
    void DrawPage(CDC* pDC, UINT nPage, const CRect& rectPaper);

    std::vector<HENHMETAFILE> m_pages;
    CSize m_sizePaper;        // the paper, in the printer's pixels
    CRect m_rectPrintable;    // the printable area on it
    CSize m_sizePrinterDpi;
    UINT m_nCurrentPage;
    int m_nPages;             // 1 or 2 pages side by side
    int m_nZoom;              // 0 whole pages, 1 and 2 closer
    CPreviewLayout m_layout;
    bool m_bInLayout;

    // What the frame had before the preview took its place.
    CFrameWnd* m_pFrame;
    CPreviewBar* m_pToolBar;
    HWND m_hWndPane;          // the frame's former client pane
    CView* m_pOldActiveView;
    HWND m_hWndOldActiveView;
    HMENU m_hMenu;
    HACCEL m_hAccel;
    class CMDIChildWnd* m_pActiveChild;  // an MDI frame's active child and its shared accelerators
    HACCEL m_hChildAccel;
    std::vector<CControlBar*> m_hiddenBars;

    DECLARE_MESSAGE_MAP()
};
