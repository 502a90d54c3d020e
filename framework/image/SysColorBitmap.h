// LoadSysColorBitmap: loads a bitmap resource with the four greys of the classic button palette
// replaced by the user's current system colours.
#pragma once

#include "classlib/win/ClassLibWin.h"

// Loads the RT_BITMAP resource of AfxGetResourceHandle() into pBitmap (which must not hold a bitmap
// yet) as a bitmap compatible with the screen. Palette bitmaps (1, 4, 8 bits) get black, dark grey,
// light grey and white mapped to COLOR_BTNTEXT, COLOR_BTNSHADOW, COLOR_BTNFACE and COLOR_BTNHIGHLIGHT;
// deeper bitmaps have no colour table to map and are loaded as they are. FALSE when the resource is
// missing or malformed, or a GDI object cannot be made; pBitmap then stays empty.
BOOL LoadSysColorBitmap(CBitmap* pBitmap, LPCTSTR lpszResourceName);

// ---- the pieces of the loader, for tests ----

// Where the parts of a packed DIB (a bitmap resource) lie.
struct VXPackedDibLayout {
    DWORD nColors;      // colour-table entries present
    DWORD nTableOffset; // offset of the colour table
    DWORD nBitsOffset;  // offset of the pixel rows
    BOOL bMapColors;    // a palette depth whose colour table gets the system colours
};
// Checks a packed DIB of nSize bytes; NULL when it can be drawn safely (layout filled), else why not.
LPCSTR VXCheckPackedDib(const BYTE* pDib, DWORD nSize, VXPackedDibLayout* pLayout);
// The colour-table entry after mapping: the system colour of the first of the four greys it equals
// (whole 32-bit value, reserved byte included), else the entry unchanged. sysColors holds the colours
// of COLOR_BTNTEXT, COLOR_BTNSHADOW, COLOR_BTNFACE and COLOR_BTNHIGHLIGHT in that order.
RGBQUAD VXMapSysColor(RGBQUAD entry, const COLORREF sysColors[4]);
