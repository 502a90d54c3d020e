// The 32-bit style word of a customisable toolbar's button: kind bits in the low word, state bits in the
// high word (the state bits match the common control's button states shifted left by 16).
#pragma once

#include "classlib/win/ClassLibWin.h"

constexpr DWORD VXTBS_SEPARATOR = 0x00000001;
constexpr DWORD VXTBS_CHECKBOX = 0x00000002;
constexpr DWORD VXTBS_DROPDOWN = 0x00000008;
constexpr DWORD VXTBS_CHECKED = 0x00010000;
constexpr DWORD VXTBS_PRESSED = 0x00020000;
constexpr DWORD VXTBS_DISABLED = 0x00040000;
constexpr DWORD VXTBS_HIDDEN = 0x00080000;
constexpr DWORD VXTBS_INDETERMINATE = 0x00100000;
constexpr DWORD VXTBS_WRAPPED = 0x00200000;     // the row ends after this button (set by the layout)
constexpr DWORD VXTBS_SELECTED = 0x01000000;    // selected in customize mode
constexpr DWORD VXTBS_RAISED = 0x02000000;      // hot, under the pointer in the flat look
constexpr DWORD VXTBS_KEEPENABLED = 0x10000000; // stays enabled when no command handler exists
constexpr DWORD VXTBS_CENTERVERT = 0x20000000;  // centred vertically in its row

// Button kinds (VXToolBarButton::m_nType).
constexpr int VXTBT_STANDARD = 0;
constexpr int VXTBT_MENU = 3;
constexpr int VXTBT_MENUBAR_FIRST = 4;  // menu bar end button kept first
constexpr int VXTBT_MENUBAR_LAST = 5;   // menu bar end button kept last, pushed to the far end of a full row

// A change of a style word: the bits to add and the bits to remove (mode 1 of ModifyStyle).
struct VXStyleChange {
    DWORD dwAdd;
    DWORD dwRemove;
};
constexpr int VXSTYLE_ADD_REMOVE = 1;

inline DWORD VXApplyStyleChange(DWORD dwStyle, const VXStyleChange& change)
{
    return (dwStyle & ~change.dwRemove) | change.dwAdd;
}

// Notification codes a button sends to its bar's owner.
constexpr int VXTBN_DROPDOWN = -710;   // a drop-down button was pressed
constexpr int VXTBN_TRACKMENU = -2120; // a menu button's popup should open (menu id, submenu index)
constexpr int VXTBN_ENDMENU = -2121;   // the tracked popup should close
