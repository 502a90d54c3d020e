// VXDockBar: the strip along one side of a frame (or inside a floating frame or an MDI child) that holds
// docked bars in rows. Rows of toolbars keep the toolbars' own sizes and places; a row with any other bar
// is a stretch row whose bars share its length by their shares, with sizers between them and on the
// row's inner side. The row arithmetic lives in DockRowLogic, DockShares, DockSizerMath, DockDropRect and
// DockRowLayout; this class feeds them the bars' windows and moves the windows afterwards.
#pragma once

#include "classlib/win/ControlBar.h"
#include "docking/DockRowLayout.h"
#include "docking/VXBarRepaintList.h"

#include <set>

class VXControlBarInfo;
class VXDockBarSizer;
class VXDockBarSeparator;

class VXDockBar : public CDockBar, public VXBarRepaintList {
    DECLARE_DYNCREATE(VXDockBar)

public:
    explicit VXDockBar(BOOL bFloating = FALSE, BOOL bMDIChild = FALSE);
    ~VXDockBar() override;

    // ---- layout (the frame reaches it through WM_SIZEPARENT) ----
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void DoPaint(CDC* pDC) override;
    // Entries that are bars with a window and visible.
    int GetDockedVisibleCount() const;

    // ---- virtual operations of the dock bar ----
    virtual BOOL IsBarExpanded(CControlBar* pBar);
    virtual BOOL IsBarAloneInRow(CControlBar* pBar);
    virtual void DockControlBarAt(CControlBar* pBar, VXDockPos* pPos);
    virtual void DockControlBarAt(CControlBar* pBar, int nCol, int nRow);
    // Empties the list, then lists the docked bars of the bar's row (the bar included); FALSE for no bar.
    virtual BOOL GetRowBars(CPtrList& list, CControlBar* pBar);
    // Mode 1: the bar takes its row; any other mode: the row's bars share it evenly.
    virtual void ExpandBar(CControlBar* pBar, DWORD dwMode);
    virtual void MarkForRepaint(CControlBar* pBar);
    virtual void RepaintMarkedBars();
    virtual void AddSizer(BOOL bBetweenBars, int nOrientation, int nLeft, int nTop, int nRight, int nBottom,
                          int nIndex);
    virtual void CalcSizerLimits(VXDockBarSizer* pSizer);
    virtual void AddRowSeparator(int nOrientation, int nLeft, int nTop, int nRight, int nBottom);
    virtual void MarkRowToolBarsForRepaint(CControlBar* pBar);
    virtual void NormalizeRow(int nStart, CControlBar* pFavouredBar, int& nStretchCount, int& nFixedCount);
    virtual void CalcMinShare();
    // Adds the amount to the bar's share; gives back the shortfall below the minimum share (0 normally).
    virtual float AddToShare(float fAmount, CControlBar* pBar);
    virtual int Insert(CControlBar* pBar, CRect rect, CPoint point);
    virtual int InsertAtPos(CControlBar* pBar, VXDockPos* pPos);
    virtual int InsertAtPos(CControlBar* pBar, int nCol, int nRow);
    virtual int InsertNewFirstRow(CControlBar* pBar);
    virtual int InsertBarAt(int nPos, CControlBar* pBar);
    // The feedback rectangle of a bar dragged over this dock bar (screen coordinates); the last dock bar,
    // row, rectangle and point carry over from one call to the next during a drag (start with row -1).
    // The last row counts only when it was found in this dock bar.
    virtual CRect CalcDropRect(CControlBar* pBar, const CRect& rectDrag, int x, int y, int& nLastRow,
                               CRect& rectLast, CPoint& ptLast, const CDockBar*& pLastDockBar);
    virtual void MoveSizer(VXDockBarSizer* pSizer, int nDelta);

    // ---- docking and taking bars out (these hide the class library's versions) ----
    // lpRect: a drop rectangle in screen coordinates, or none for a new last row.
    void DockControlBar(CControlBar* pBar, LPCRECT lpRect = NULL);
    void ReDockControlBar(CControlBar* pBar, LPCRECT lpRect = NULL);
    // TRUE when the floating frame destroyed itself because no bar is left in it.
    BOOL RemoveControlBar(CControlBar* pBar, int nPosExclude = -1, int nUnused = 0);
    int FindInsertPos(CControlBar* pBar, const CRect& rect, CPoint point);
    // The bar is about to leave this dock bar: the toolbars after it in its row close up the band it took.
    void CloseRowGapOf(CControlBar* pBar);
    BOOL FindBarRowCol(CControlBar* pBar, int& nRow, int& nCol, int& nThickness);

    // ---- queries over the bar array ----
    CControlBar* GetFirstControlBar();
    CControlBar* GetPrevDockedBar(int nPos);
    CControlBar* GetPrevVisibleBar(int nPos);
    CControlBar* GetNextDockedBar(int nPos);
    CControlBar* GetNextVisibleBar(int nPos);
    int CalcRowThickness(int nPos);
    void CommitRowLength(int nPos, int nLength);
    void ChangeRowThickness(int nPos, int nDelta);
    // The layout mode of a docked bar: by its floating/dynamic style, else by its side.
    static DWORD GetBarLayoutMode(const CControlBar* pBar);

    // ---- repainting after changes ----
    void AddToRepaintList(CControlBar* pBar);
    void MarkPosForRepaint(int nPos);
    void MarkRowsForRepaint(int nPos);
    // Moves a window to rect (its parent's client coordinates) only when that differs from where it is:
    // into *phDWP when given (nothing when it holds no handle), else at once.
    static void RepositionBarWindow(HDWP* phDWP, CWnd* pWnd, const CRect& rect, UINT nFlags);

    // ---- sizers ----
    VXDockBarSizer* SizerFromPoint(CPoint point);
    void TrackSizer(VXDockBarSizer* pSizer, CPoint point);
    // One bar's new length after a change of nDelta along a row of nRowSize; gives back what it did not take.
    int ResizeBarInRow(CControlBar* pBar, int nDelta, int nRowSize);
    int GetSizerCount() const { return (int)m_arrSizers.GetSize(); }
    VXDockBarSizer* GetSizer(int i) const { return static_cast<VXDockBarSizer*>(m_arrSizers[i]); }
    int GetSeparatorCount() const { return (int)m_arrSeparators.GetSize(); }
    VXDockBarSeparator* GetSeparator(int i) const { return static_cast<VXDockBarSeparator*>(m_arrSeparators[i]); }

    // Traces the side and every entry when the array does not end with a row break, then the base check.
    void AssertValid() const override;

    // ---- saved layouts ----
    void GetBarInfo(CControlBarInfo* pInfo) override;
    void SetBarInfo(CControlBarInfo* pInfo, CFrameWnd* pFrameWnd) override;
    // The rows become those of a saved dock-bar record: the bars it names, taken from wherever they are, in
    // its order and rows; its place holders for bars of the frame it does not dock here. Bars docked here
    // that it does not name stay in rows of their own after its rows, unless their ids are in
    // layoutDockedIDs (another record of the layout docks them, and takes them from here).
    void DockBarsFromInfo(const CControlBarInfo* pInfo, CFrameWnd* pFrame, const std::set<UINT>& layoutDockedIDs);

    // ---- the bar array on plain records ----
    // The array as records (bars measured in their layout mode, rectangles in client coordinates).
    VXDockArray BuildDockArray();
    // Writes the records' entries back into m_arrBars, and their shares into the framework's bars.
    void ApplyDockArray(const VXDockArray& arr, BOOL bShares);
    BOOL IsHorzDockBar() const { return (m_dwStyle & CBRS_ORIENT_HORZ) != 0; }
    // What the layout arithmetic needs of this dock bar for a layout offering sizeAvail.
    VXDockLayoutInput LayoutInput(CSize sizeAvail, CSize sizeStart, BOOL bMeasuring);

    CPtrArray m_arrSeparators;  // owned VXDockBarSeparator
    CPtrArray m_arrSizers;      // owned VXDockBarSizer
    BOOL m_bMDIChild;
    AFX_SIZEPARENTPARAMS* m_pLayout;
    CControlBar* m_pFavouredBar;
    BOOL m_bRepainting;
    BOOL m_bDeferRepaint;
    float m_fMinShare;
    CSize m_sizeLastAvail;  // the length and room the last real layout offered, for drop feedback

    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void DeleteSizersAndSeparators();
    void SweepUnused();
    int PosOf(CControlBar* pBar);
    // Applies an insertion or removal's repaint requests.
    void ApplyChange(const VXDockChange& change, const VXDockArray& arr);
    void SetDockedStyles(CControlBar* pBar);
    void AttachDockedBar(CControlBar* pBar, int nNewPos);
};
