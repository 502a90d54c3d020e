// Dock bar arrays written as text for the docking tables: '|' a row break, a capital letter a visible
// bar (its id the letter), a small letter the same bar hidden, '^' and a letter a place holder, '!' before
// a bar an own-row bar, '~' a toolbar (one-axis sizing).
#pragma once

#include "docking/DockRowLogic.h"

#include <cctype>
#include <string>

inline VXDockArray DockArray(const std::string& text)
{
    VXDockArray arr;
    DWORD dwEx = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '|') {
            arr.push_back(VXDockEntry::RowBreak());
        } else if (c == '!') {
            dwEx |= DOCKROW_EX_OWN_ROW;
        } else if (c == '~') {
            dwEx |= DOCKROW_EX_ONE_AXIS;
        } else if (c == '^' && i + 1 < text.size()) {
            arr.push_back(VXDockEntry::PlaceHolder((UINT)std::toupper(text[++i])));
        } else if (std::isalpha((unsigned char)c)) {
            arr.push_back(VXDockEntry::Bar((UINT)std::toupper(c), std::isupper((unsigned char)c) != 0, dwEx));
            dwEx = 0;
        }
    }
    return arr;
}

inline std::string DockText(const VXDockArray& arr)
{
    std::string text;
    for (const VXDockEntry& e : arr) {
        if (e.IsRowBreak()) {
            text += '|';
        } else if (e.nKind == VXDockEntry::PLACE_HOLDER) {
            text += '^';
            text += (char)e.nID;
        } else {
            if (e.dwExStyle & DOCKROW_EX_OWN_ROW)
                text += '!';
            if (e.dwExStyle & DOCKROW_EX_ONE_AXIS)
                text += '~';
            text += e.bVisible ? (char)e.nID : (char)std::tolower((int)e.nID);
        }
    }
    return text;
}

inline VXDockEntry DockBar(char c, DWORD dwEx = 0)
{
    return VXDockEntry::Bar((UINT)std::toupper(c), std::isupper((unsigned char)c) != 0, dwEx);
}
