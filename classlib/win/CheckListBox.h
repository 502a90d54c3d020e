// CCheckListBox: an owner-drawn list box whose items carry a check box. Clicking the box or pressing the
// space bar changes the check (automatic styles) and tells the parent with CLBN_CHKCHANGE.
#pragma once

#include "classlib/win/Controls.h"

#include <vector>

// Control notification sent (WM_COMMAND) to the parent after the user changed a check.
#define CLBN_CHKCHANGE 40
#define ON_CLBN_CHKCHANGE(id, fn) ON_CONTROL(CLBN_CHKCHANGE, id, fn)

class CCheckListBox : public CListBox {
    DECLARE_DYNAMIC(CCheckListBox)

public:
    CCheckListBox();

    // dwStyle must hold LBS_OWNERDRAWFIXED or LBS_OWNERDRAWVARIABLE (and usually LBS_HASSTRINGS).
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // BS_AUTOCHECKBOX (the default) and BS_AUTO3STATE change the check when the user clicks it;
    // BS_CHECKBOX and BS_3STATE only notify the parent, which sets the check itself.
    void SetCheckStyle(UINT nStyle);
    UINT GetCheckStyle() const { return m_nStyle; }
    // 0 unchecked, 1 checked, 2 indeterminate (three-state styles only).
    void SetCheck(int nIndex, int nCheck);
    int GetCheck(int nIndex) const;
    // A disabled item is drawn grey and its check cannot be changed by the user.
    void Enable(int nIndex, BOOL bEnabled = TRUE);
    BOOL IsEnabled(int nIndex) const;

    // The smallest item height that shows the check box and a line of the list's font.
    int CalcMinimumItemHeight();
    // Where the check box of an item goes; rectCheckBox is the default place (left, centred vertically).
    virtual CRect OnGetCheckPosition(CRect rectItem, CRect rectCheckBox);

    // Draws the item's text (LBS_HASSTRINGS) to the right of the check box; override for other contents.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Size of the check box in pixels.
    static const int kCheckSize = 13;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;

private:
    struct ItemState {
        int check = 0;
        BOOL enabled = TRUE;
    };
    // The per-item states follow the list's insertions and deletions; they are kept beside the items so
    // that the items' own data stays the caller's.
    mutable std::vector<ItemState> m_items;
    UINT m_nStyle;

    void SyncCount() const;
    CRect CheckRect(int nIndex);
    void PreDrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // The user asked to change the check of nIndex: applies the style's next state and notifies the parent.
    void UserToggle(int nIndex);
    void InvalidateCheck(int nIndex);
};
