// System-colour bitmap loading.
#include "image/SysColorBitmap.h"

#include "image/BmpFormat.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The greys of the classic button palette as whole RGBQUAD values (blue, green, red, reserved).
const DWORD g_greys[4] = {0x00000000, 0x00808080, 0x00C0C0C0, 0x00FFFFFF};
// Matched to g_greys by index: black becomes button text, dark grey the shadow, light grey the
// face and white the highlight.
const int g_sysColorIndex[4] = {COLOR_BTNTEXT, COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNHIGHLIGHT};

}  // namespace

RGBQUAD VXMapSysColor(RGBQUAD entry, const COLORREF sysColors[4])
{
    DWORD dwEntry;
    // All four bytes are compared, the reserved one included, so an entry whose reserved byte is
    // not zero is never mapped.
    memcpy(&dwEntry, &entry, sizeof dwEntry);
    for (int i = 0; i < 4; ++i) {
        if (dwEntry == g_greys[i]) {
            RGBQUAD mapped;
            // A COLORREF keeps red in its low byte, so the channels are moved one by one into the
            // RGBQUAD's blue-first order.
            mapped.rgbBlue = GetBValue(sysColors[i]);
            mapped.rgbGreen = GetGValue(sysColors[i]);
            mapped.rgbRed = GetRValue(sysColors[i]);
            mapped.rgbReserved = 0;
            return mapped;
        }
    }
    return entry;
}

LPCSTR VXCheckPackedDib(const BYTE* pDib, DWORD nSize, VXPackedDibLayout* pLayout)
{
    if (pDib == NULL || nSize < sizeof(BITMAPINFOHEADER))
        return "the resource is shorter than a bitmap information header";
    BITMAPINFOHEADER bih;
    memcpy(&bih, pDib, sizeof bih);
    // The header must fit within the resource before its fields are trusted for the offsets below.
    if (bih.biSize < sizeof(BITMAPINFOHEADER) || bih.biSize > nSize)
        return "the information header has an unknown size";
    if (bih.biWidth <= 0 || bih.biHeight == 0 || bih.biHeight == (LONG)0x80000000 || bih.biPlanes != 1)
        return "the size or the planes are out of range";
    BOOL bPaletteDepth = bih.biBitCount == 1 || bih.biBitCount == 4 || bih.biBitCount == 8;
    BOOL bDeepDepth = bih.biBitCount == 16 || bih.biBitCount == 24 || bih.biBitCount == 32;
    if (!bPaletteDepth && !bDeepDepth)
        return "the depth is not 1, 4, 8, 16, 24 or 32 bits per pixel";
    DWORD nMasks = 0;
    if (bih.biCompression == BI_BITFIELDS && (bih.biBitCount == 16 || bih.biBitCount == 32)) {
        // Only a 40-byte header is followed by the three colour masks; longer headers carry the
        // masks inside themselves.
        if (bih.biSize == sizeof(BITMAPINFOHEADER))
            nMasks = 3 * sizeof(DWORD);
    } else if (bih.biCompression != BI_RGB) {
        return "the pixels are compressed";
    }
    DWORD nColors;
    if (bPaletteDepth) {
        nColors = (DWORD)VXBmpColorTableSize(bih.biBitCount);
        if (bih.biClrUsed != 0)
            nColors = std::min(nColors, bih.biClrUsed);
    } else {
        // Deep depths need no table, but any entries biClrUsed declares, at most 256, sit before
        // the pixels and must be skipped.
        nColors = std::min<DWORD>(bih.biClrUsed, 256);
    }
    ULONGLONG nTableOffset = (ULONGLONG)bih.biSize + nMasks;
    // For example, 4 bits with a 40-byte header and 16 colours put the table at 40 and the pixels
    // at 40 + 64 = 104.
    ULONGLONG nBitsOffset = nTableOffset + 4ULL * nColors;
    if (nBitsOffset > nSize)
        return "the colour table runs past the end of the resource";
    // The subtraction cannot wrap, since nBitsOffset was just checked against nSize.
    if (VXBmpImageBytes(bih.biWidth, bih.biHeight, bih.biBitCount) > nSize - nBitsOffset)
        return "the resource holds fewer pixel bytes than its size and depth require";
    if (pLayout != NULL) {
        pLayout->nColors = nColors;
        pLayout->nTableOffset = (DWORD)nTableOffset;
        pLayout->nBitsOffset = (DWORD)nBitsOffset;
        // Only colour-table depths are recoloured; deeper pixels carry their colours directly.
        pLayout->bMapColors = bPaletteDepth;
    }
    return NULL;
}

BOOL LoadSysColorBitmap(CBitmap* pBitmap, LPCTSTR lpszResourceName)
{
    ASSERT(pBitmap != NULL);
    ASSERT(pBitmap == NULL || pBitmap->m_hObject == NULL);
    // The target must be an empty CBitmap; loading never replaces a bitmap it already holds.
    if (pBitmap == NULL || pBitmap->m_hObject != NULL)
        return FALSE;
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hResource = ::FindResource(hInst, lpszResourceName, RT_BITMAP);
    if (hResource == NULL)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInst, hResource);
    const BYTE* pDib = hGlobal != NULL ? static_cast<const BYTE*>(::LockResource(hGlobal)) : NULL;
    if (pDib == NULL)
        return FALSE;
    VXPackedDibLayout layout;
    if (LPCSTR lpszWhy = VXCheckPackedDib(pDib, ::SizeofResource(hInst, hResource), &layout)) {
        TRACE("Warning: LoadSysColorBitmap: the bitmap resource cannot be loaded: %s\n", lpszWhy);
        return FALSE;
    }
    // A copy of the header and colour table, mapped, serves as the BITMAPINFO of the drawing call.
    std::vector<BYTE> info(pDib, pDib + layout.nBitsOffset);
    if (layout.bMapColors) {
        COLORREF sysColors[4];
        for (int i = 0; i < 4; ++i)
            sysColors[i] = ::GetSysColor(g_sysColorIndex[i]);
        RGBQUAD* pTable = reinterpret_cast<RGBQUAD*>(info.data() + layout.nTableOffset);
        for (DWORD i = 0; i < layout.nColors; ++i)
            pTable[i] = VXMapSysColor(pTable[i], sysColors);
    }
    const BITMAPINFOHEADER* pHeader = reinterpret_cast<const BITMAPINFOHEADER*>(info.data());
    int cx = pHeader->biWidth;
    int cy = pHeader->biHeight < 0 ? -pHeader->biHeight : pHeader->biHeight;

    HDC hScreenDC = ::GetDC(NULL);
    // The bitmap is made from the screen DC rather than the memory DC, because a new memory DC
    // holds a monochrome bitmap and a compatible bitmap would copy that format.
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreenDC, cx, cy);
    HDC hMemDC = ::CreateCompatibleDC(hScreenDC);
    ::ReleaseDC(NULL, hScreenDC);
    if (hBitmap == NULL || hMemDC == NULL) {
        TRACE("ERROR: LoadSysColorBitmap could not create a bitmap of %d by %d\n", cx, cy);
        if (hBitmap != NULL)
            ::DeleteObject(hBitmap);
        if (hMemDC != NULL)
            ::DeleteDC(hMemDC);
        return FALSE;
    }
    // The old object is selected back before the DC is deleted, so the bitmap is no longer
    // selected into any DC when it is attached.
    HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
    ::StretchDIBits(hMemDC, 0, 0, cx, cy, 0, 0, cx, cy, pDib + layout.nBitsOffset,
                    reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, SRCCOPY);
    ::SelectObject(hMemDC, hOld);
    ::DeleteDC(hMemDC);
    // Attach hands the handle to the CBitmap, which then owns it.
    return pBitmap->Attach(hBitmap);
}
