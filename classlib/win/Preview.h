// Print preview: the pages of a view's print job recorded as enhanced metafiles and shown one at a time
// in a small window of their own (Page Down and Page Up turn the pages, Escape closes it).
#pragma once

#include "classlib/win/DocView.h"

#include <vector>

class CPreviewWnd : public CWnd {
public:
    CPreviewWnd();
    ~CPreviewWnd() override;

    // Records the job's pages through the view's print hooks; FALSE when there is none.
    BOOL RecordPages(CView* pView, CPrintInfo* pInfo);
    // Shows the first page in a window owned by pOwner; a window that cannot be made deletes this object.
    BOOL Open(CWnd* pOwner);
    UINT GetPageCount() const { return (UINT)m_pages.size(); }
    UINT GetCurrentPage() const { return m_nCurrent + 1; }
    void ShowPage(UINT nPage);
    void PostNcDestroy() override;

    afx_msg void OnPaint();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

private:
    std::vector<HENHMETAFILE> m_pages;
    UINT m_nCurrent;
    CSize m_sizePage;  // the page in 0.01 mm
    DECLARE_MESSAGE_MAP()
};
