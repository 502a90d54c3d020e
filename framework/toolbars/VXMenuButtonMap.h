// The button map of a menu bar: one menu-button record for every top-level popup of a set of menu
// resources, the popups' labels and the bit each menu shows its buttons by.
#pragma once

#include "toolbars/VXCustomToolBar.h"

#include <cstdarg>
#include <deque>
#include <map>
#include <vector>

// The command id of a menu bar's first menu button; the others follow it (the high bit keeps them apart
// from every real command).
constexpr UINT VX_FIRST_MENU_BUTTON_ID = 0x80000001;
// The style of a menu bar's buttons.
constexpr DWORD VX_MENU_BUTTON_STYLE = 0x30000000;

// The labels the map's records point into (a deque, so appending moves none of them).
using VXMenuButtonLabels = std::deque<CString>;
// The bit of every menu that was read, by resource id; 0 from the 33rd menu on.
using VXMenuBitMap = std::map<UINT, DWORD>;

// Builds the map of the menus' popups, numbered from VX_FIRST_MENU_BUTTON_ID in the order given, and
// appends their labels to labels and their menus' bits to bits. A menu resource that cannot be read is
// traced and skipped. Returns the map (made with new[], ended by an all-zero record; the caller deletes it)
// or null when the menus have no popup at all.
VXButtonMapEntry* VXBuildMenuButtonMap(int nCount, const UINT* pIDs, VXMenuButtonLabels& labels, VXMenuBitMap& bits);

// The number of records before the map's all-zero one.
int VXMenuButtonMapLength(const VXButtonMapEntry* pMap);

// The ids of a call taking a count, the first id and the others as further arguments (args starts after
// the first id).
std::vector<UINT> VXMenuIdList(int nCount, UINT nFirstID, va_list args);
