// Reading a standard menu template (items of 16-bit words: flags, a command id unless the item opens a
// popup, the zero-terminated wide text; MF_END marks the last item of a level). The menu bar builds its
// popups from the template of its menu resource with these.
#pragma once

#include "classlib/win/ClassLibWin.h"

// Builds a popup menu from the level that starts at pItem, which is advanced past the level's MF_END item.
// An item with flags 0, id 0 and no text becomes a separator. NULL (nothing left behind) when appending or
// a nested level fails.
HMENU BuildPopupMenu(const WORD*& pItem);
// Passes n items of the level (a popup item with its whole level); FALSE when the level ended first.
BOOL SkipMenuItems(const WORD*& pItem, int n);
// Passes the items of a level up to and including its MF_END item, descending into popups.
void SkipPopupItems(const WORD*& pItem);
// The text of the item at pItem.
LPCWSTR GetMenuItemText(const WORD* pItem);
// Passes one item's flags, id and text without descending into its popup; returns the item's flags.
WORD NextMenuItem(const WORD*& pItem);
