// Loading a bitmap resource with the standard button colours replaced by the current system colours.
#include "classlib/win/Gdi.h"

#include <vector>

namespace {
// One fixed colour, and the index of the system colour that replaces it.
struct ColourMap {
    COLORREF from;
    int sysColour;
};
// Black, dark grey, light grey and white of a button image become text, shadow, face and highlight.
const ColourMap kSysColourMap[] = {
    {RGB(0x00, 0x00, 0x00), COLOR_BTNTEXT},
    {RGB(0x80, 0x80, 0x80), COLOR_BTNSHADOW},
    {RGB(0xC0, 0xC0, 0xC0), COLOR_BTNFACE},
    {RGB(0xFF, 0xFF, 0xFF), COLOR_BTNHIGHLIGHT},
};

// Replaces an exact match, in place, and returns whether one was found. Colours not in the table
// are left as they are. With bMono set, only the two greys are mapped.
bool MapColour(BYTE& r, BYTE& g, BYTE& b, BOOL bMono)
{
    COLORREF c = RGB(r, g, b);
    for (const ColourMap& m : kSysColourMap) {
        if (bMono && (m.sysColour == COLOR_BTNTEXT || m.sysColour == COLOR_BTNHIGHLIGHT))
            continue;  // a monochrome image keeps its black and white
        if (c == m.from) {
            COLORREF to = ::GetSysColor(m.sysColour);
            r = GetRValue(to);
            g = GetGValue(to);
            b = GetBValue(to);
            return true;
        }
    }
    return false;
}
}  // namespace

HBITMAP AfxLoadSysColorBitmap(HINSTANCE hInst, HRSRC hRsrc, BOOL bMono)
{
    HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
    if (!hGlobal)
        return NULL;
    auto* pInfo = static_cast<const BITMAPINFOHEADER*>(::LockResource(hGlobal));
    DWORD resourceSize = ::SizeofResource(hInst, hRsrc);
    // Only uncompressed images with a positive width and a depth of 1, 4, 8, 24 or 32 bits are
    // taken.
    if (!pInfo || resourceSize < sizeof(BITMAPINFOHEADER) || pInfo->biSize < sizeof(BITMAPINFOHEADER) ||
        pInfo->biCompression != BI_RGB || pInfo->biWidth <= 0 || pInfo->biHeight == 0 ||
        (pInfo->biBitCount != 1 && pInfo->biBitCount != 4 && pInfo->biBitCount != 8 && pInfo->biBitCount != 24 &&
         pInfo->biBitCount != 32)) {
        TRACE("Warning: AfxLoadSysColorBitmap: unsupported bitmap resource\n");
        return NULL;
    }
    // Table entries: biClrUsed if set, otherwise 2^bits for palette depths (4 bits gives 16), and
    // none for 24 or 32 bits.
    DWORD nColours = pInfo->biClrUsed ? pInfo->biClrUsed : (pInfo->biBitCount <= 8 ? 1u << pInfo->biBitCount : 0u);
    // The pixels follow the header and the table: a 40-byte header with 16 entries puts them at 40
    // + 64 = 104.
    DWORD headerSize = pInfo->biSize + nColours * sizeof(RGBQUAD);
    LONG width = pInfo->biWidth;
    // A negative height marks a top-down image, so its size is taken from the magnitude.
    LONG height = pInfo->biHeight < 0 ? -pInfo->biHeight : pInfo->biHeight;
    // Rows are padded to 4 bytes: 10 pixels at 4 bits give (40 + 31) / 32 * 4 = 8 bytes.
    DWORD rowBytes = ((DWORD)width * pInfo->biBitCount + 31) / 32 * 4;
    DWORD bitsSize = rowBytes * (DWORD)height;
    // headerSize is checked first so the subtraction cannot wrap, and the sum is never formed, so
    // it cannot overflow.
    if (headerSize > resourceSize || bitsSize > resourceSize - headerSize) {
        TRACE("Warning: AfxLoadSysColorBitmap: bitmap resource is shorter than its header says\n");
        return NULL;
    }

    // The resource is read-only: map a copy.
    std::vector<BYTE> copy(reinterpret_cast<const BYTE*>(pInfo), reinterpret_cast<const BYTE*>(pInfo) + headerSize + bitsSize);
    auto* pCopy = reinterpret_cast<BITMAPINFO*>(copy.data());
    BYTE* pBits = copy.data() + headerSize;
    // For palette images, only the colour table is rewritten; the pixels stay untouched.
    if (nColours > 0) {
        auto* pTable = reinterpret_cast<RGBQUAD*>(copy.data() + pInfo->biSize);
        for (DWORD i = 0; i < nColours; ++i)
            MapColour(pTable[i].rgbRed, pTable[i].rgbGreen, pTable[i].rgbBlue, bMono);
    } else {
        // True-colour pixels are stored blue, green, red, hence the reversed indices. The fourth
        // byte of a 32-bit pixel is not touched.
        int bytesPerPixel = pInfo->biBitCount / 8;
        for (LONG y = 0; y < height; ++y) {
            BYTE* row = pBits + (size_t)y * rowBytes;
            for (LONG x = 0; x < width; ++x) {
                BYTE* px = row + (size_t)x * bytesPerPixel;
                MapColour(px[2], px[1], px[0], bMono);
            }
        }
    }

    HDC hScreen = ::GetDC(NULL);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, width, height);
    if (hBitmap) {
        HDC hMem = ::CreateCompatibleDC(hScreen);
        // A 1:1 StretchDIBits copies the mapped image into a bitmap in the screen's format, using
        // the copy's header and table.
        HGDIOBJ hOld = ::SelectObject(hMem, hBitmap);
        ::StretchDIBits(hMem, 0, 0, width, height, 0, 0, width, height, pBits, pCopy, DIB_RGB_COLORS, SRCCOPY);
        ::SelectObject(hMem, hOld);
        ::DeleteDC(hMem);
    }
    ::ReleaseDC(NULL, hScreen);
    // Null if the bitmap could not be created; otherwise the caller owns the bitmap.
    return hBitmap;
}
