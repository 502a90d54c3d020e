// CCorvaneSpecsFormView: the "Vehicle" tab, one tall form that shows the document's whole vehicle setup
// in eight sections. Every value is an in-place parameter editor bound to the document; the sections
// carry an icon that shows whether the document's check of the section passes.
#pragma once

#include "SimSpecEditCtrl_win.h"
#include "SpecSheet.h"
#include "classlib/win/DocView.h"

class CCorvaneSpecsFormView : public CFormView, public CSpecEditCrossCheck {
    DECLARE_DYNCREATE(CCorvaneSpecsFormView)

public:
    CCorvaneSpecsFormView();
    ~CCorvaneSpecsFormView() override;

    CCorvaneDoc* GetDocument() const;
    CSimSpecEditCtrl& Editor(int index);
    const CRect& SectionRect(int section) const { return m_SectionRects[section]; }
    const CRect& DividerRect(int divider) const { return m_DividerRects[divider]; }
    // The check icon a section shows now (null before the first update and for NOTES).
    HBITMAP SectionIcon(int section) const;
    static HBITMAP ValidIcon() { return s_ValidIcon; }
    static HBITMAP InvalidIcon() { return s_InvalidIcon; }
    static int InstanceCount() { return s_Instances; }

    // The shared scroll bar of the tab window that holds the sheet; the sheet's own elsewhere.
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    BOOL CommitSpecEdit(CSimSpec* pSpec, const char* text, BOOL* pStored) override;

protected:
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnSpecEditDone(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void BindEditors();
    void ReadItemRects();
    void EnableEditors();
    void RefreshEditors();
    void ShowSectionIcons();
    void DrawStandardSections(CDC* pDC);
    void DrawColouredSections(CDC* pDC);
    void DrawDividers(CDC* pDC);
    CRect ItemRect(int id);
    void PrintHeader(CDC* pDC, CPrintInfo* pInfo, const struct SheetPrintMetrics& metrics);
    void PrintSheetPage(CDC* pDC);
    void PrintTrackPage(CDC* pDC, const struct SheetPrintMetrics& metrics);
    // Shrinks the page's mapping, the same both ways, so that extent logical units from its origin fit.
    void FitPage(CDC* pDC, const struct SheetPrintMetrics& metrics, unsigned page, CSize windowExt, CSize extent);
    void PrintItem(CDC* pDC, CWnd* pItem);

    CRect m_SectionRects[kSheetSectionCount];
    CRect m_DividerRects[kSheetDividerCount];
    CSimSpecEditCtrl m_Editors[kSheetEditorCount];
    bool m_bFirstDraw;
    CFont m_PrintFont;

    static void LoadSharedResources();
    static void FreeSharedResources();
    static int s_Instances;
    static HBITMAP s_ValidIcon;
    static HBITMAP s_InvalidIcon;
    static HBITMAP s_SectionCaptions[kSheetSectionCount];
    static CBrush s_BackgroundBrush;
    static COLORREF s_BrushColor;
};
