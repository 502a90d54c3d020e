// VXImage: the device-independent image, its capture from bitmaps, drawing, palette, padding, files
// and cache. The BMP byte stream itself is in VXDib.cpp.
#include "image/VXImage.h"

#include "FileReplacement.h"

#include "image/BmpFormat.h"

#include <algorithm>
#include <cstring>
#include <memory>

IMPLEMENT_DYNAMIC(VXImage, CObject)

namespace {

// Zero-filled movable global memory, kept locked while the image holds it.
BYTE* AllocLocked(SIZE_T nBytes, HGLOBAL& hMem)
{
    // A zero size asks for no block and returns NULL, so callers treat an empty request like a
    // failed one. GHND makes the block movable and zero-filled, which is why header fields that
    // are never set read as zero.
    hMem = nBytes ? ::GlobalAlloc(GHND, nBytes) : NULL;
    if (hMem == NULL)
        return NULL;
    BYTE* p = static_cast<BYTE*>(::GlobalLock(hMem));
    // When the lock fails the handle is freed and cleared, so a NULL return always leaves hMem
    // NULL and gives the caller nothing to release.
    if (p == NULL) {
        ::GlobalFree(hMem);
        hMem = NULL;
    }
    return p;
}

// The handle is taken by reference and cleared, so a second call, or a call on a handle never
// allocated, does nothing. The pointer paired with the handle must be cleared by the caller, as
// FreeBits, FreeHeader and ResetCache do.
void FreeLocked(HGLOBAL& hMem)
{
    if (hMem != NULL) {
        ::GlobalUnlock(hMem);
        ::GlobalFree(hMem);
        hMem = NULL;
    }
}

// The palette depths of a display (1, 2, 4 or 8 bits) and their colour counts.
int DisplayColorCount(int nDepth, int nPlanes)
{
    // Only depth 1 uses the plane count: for example 1 bit and 4 planes gives 1 << 4 = 16 colours.
    // Depths above 8 give 0, meaning no palette.
    switch (nDepth) {
    case 1: return 1 << nPlanes;
    case 2: return 4;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

// Bitmaps made for a memory DC would take the format of whatever bitmap it holds (one bit per pixel
// by default): make them for the screen instead.
HDC DeviceForBitmaps(CDC* pDC, HDC& hScreenDC)
{
    hScreenDC = NULL;
    // A screen DC obtained here must be released by the caller whenever hScreenDC comes back
    // non-NULL; MakeBitmap and MakeBitmapStretched release it straight after creating their
    // objects.
    if (::GetObjectType(pDC->m_hDC) == OBJ_MEMDC) {
        hScreenDC = ::GetDC(NULL);
        return hScreenDC;
    }
    return pDC->m_hDC;
}

}  // namespace

VXImage::VXImage()
    : m_lpBits(NULL), m_lpHeader(NULL), m_nBitsPerPixel(0), m_nDisplayDepth(0), m_nDisplayPlanes(1),
      m_bPadded(FALSE), m_nPaddedWidth(0), m_nWidth(0), m_nHeight(0), m_wColors(0), m_wDisplayColors(0),
      m_pPalette(NULL), m_pFile(NULL), m_hBits(NULL), m_hHeader(NULL), m_lpColorTable(NULL), m_bHalftone(FALSE),
      m_nCacheSize(0), m_nCacheFill(0), m_nCachePos(0), m_hCache(NULL), m_lpCache(NULL), m_FileList(10)
{
    // The display is read once, at construction. A display deeper than 8 bits leaves
    // m_nDisplayDepth at 0, which LoadImage takes as no halftoning; for example a 32-bit display
    // gives depth 0 and m_wDisplayColors 0.
    HDC hScreen = ::GetDC(NULL);
    int nBits = ::GetDeviceCaps(hScreen, BITSPIXEL);
    m_nDisplayPlanes = ::GetDeviceCaps(hScreen, PLANES);
    ::ReleaseDC(NULL, hScreen);
    m_nDisplayDepth = (nBits == 1 || nBits == 2 || nBits == 4 || nBits == 8) ? nBits : 0;
    m_wDisplayColors = (WORD)DisplayColorCount(m_nDisplayDepth, m_nDisplayPlanes);
}

VXImage::~VXImage()
{
    // The global blocks go first, then the palette and the cache. CloseFiles comes last and
    // deletes every file object in m_FileList, including those made by OpenOwnFile.
    FreeBits();
    FreeHeader();
    delete m_pPalette;
    m_pPalette = NULL;
    ResetCache();
    CloseFiles();
}

void VXImage::FreeBits()
{
    FreeLocked(m_hBits);
    m_lpBits = NULL;
}

void VXImage::FreeHeader()
{
    FreeLocked(m_hHeader);
    m_lpHeader = NULL;
    // The colour table lives inside the header block, right after the 40-byte header, so it goes
    // with it.
    m_lpColorTable = NULL;
}

// ---- sizes ----

DWORD VXImage::GetImageSize() const
{
    ASSERT(m_lpHeader != NULL);
    if (m_lpHeader == NULL)
        return 0;
    // The size comes from the header's width, height and bit count, not from the member fields. It
    // is 0 when there is no header.
    return (DWORD)VXBmpImageBytes(m_lpHeader->biWidth, m_lpHeader->biHeight, m_lpHeader->biBitCount);
}

int VXImage::GetColorTableSize() const
{
    ASSERT(m_lpHeader != NULL);
    if (m_lpHeader == NULL)
        return 0;
    // The table size depends on the bit count alone; biClrUsed does not shrink it.
    return VXBmpColorTableSize(m_lpHeader->biBitCount);
}

int VXImage::GetPaddedRowBytes() const
{
    // This reads m_nWidth and m_nBitsPerPixel rather than the header, so it matches GetImageSize
    // only while those fields agree with the header.
    return (int)VXBmpPaddedRowBytes(m_nWidth, m_nBitsPerPixel);
}

int VXImage::GetUnpaddedRowBytes() const
{
    return (int)VXBmpUnpaddedRowBytes(m_nWidth, m_nBitsPerPixel);
}

BOOL VXImage::UpdatePaddedWidth()
{
    // Worked out in 64 bits: the width at 8 bits a pixel, plus 31, is past an int for the widest images.
    const ULONGLONG nPadded = VXBmpPaddedWidth(m_nWidth);
    const ULONGLONG nRow = VXBmpPaddedRowBytes(m_nWidth, m_nBitsPerPixel);
    // Negative widths, and rows longer than VX_BMP_MAX_INT_SIZE, are refused so that the int casts
    // here and in the row-size getters are exact. On failure m_nPaddedWidth keeps its old value.
    if (m_nWidth < 0 || std::max(nPadded, nRow) > VX_BMP_MAX_INT_SIZE) {
        TRACE("VXImage: an image %d pixels wide at %d bits has rows too long for its sizes\n", m_nWidth,
              m_nBitsPerPixel);
        return FALSE;
    }
    m_nPaddedWidth = (int)nPadded;
    return TRUE;
}

// ---- palette ----

BOOL VXImage::CreatePalette()
{
    // The old palette is dropped first, so on every return, failure included, m_pPalette is either
    // the new palette or NULL. No header, or more than 8 bits a pixel, gives success with no
    // palette.
    delete m_pPalette;
    m_pPalette = NULL;
    if (m_lpHeader == NULL || m_nBitsPerPixel > 8)
        return TRUE;
    int nColors = m_wColors;
    // biClrUsed is clamped to m_wColors. For example, an 8-bit image with biClrUsed 20 gives
    // nColors 256, nFromTable 20 and nEntries 256. The other 236 entries stay black because the
    // block is value-initialised. With biClrUsed 0, all 256 entries come from the table.
    int nUsed = (int)std::min<DWORD>(m_lpHeader->biClrUsed, (DWORD)nColors);
    int nFromTable = nUsed != 0 ? nUsed : nColors;
    int nEntries = std::max(nColors, nUsed);
    if (nEntries == 0)
        return TRUE;
    // nothrow makes a failed allocation return FALSE instead of throwing.
    std::unique_ptr<BYTE[]> block(new (std::nothrow) BYTE[sizeof(LOGPALETTE) + nEntries * sizeof(PALETTEENTRY)]());
    if (!block) {
        TRACE("VXImage::CreatePalette failed allocation of %d colors\n", nFromTable);
        return FALSE;
    }
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(block.get());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = (WORD)nEntries;
    for (int i = 0; i < nFromTable; ++i) {
        pLog->palPalEntry[i].peRed = m_lpColorTable[i].rgbRed;
        pLog->palPalEntry[i].peGreen = m_lpColorTable[i].rgbGreen;
        pLog->palPalEntry[i].peBlue = m_lpColorTable[i].rgbBlue;
        pLog->palPalEntry[i].peFlags = 0;
    }
    // When GDI refuses the palette, the CPalette is deleted and m_pPalette stays NULL.
    CPalette* pPalette = new CPalette;
    if (!pPalette->CreatePalette(pLog)) {
        TRACE("ERROR: VXImage::CreatePalette could not create a palette of %d colors\n", nEntries);
        delete pPalette;
        return FALSE;
    }
    m_pPalette = pPalette;
    return TRUE;
}

// ---- image state ----

BOOL VXImage::FreeImage()
{
    // The display fields, m_bHalftone, m_pFile and the file list survive. It always returns TRUE,
    // so it can lead the && chain in ReadImage.
    FreeHeader();
    FreeBits();
    delete m_pPalette;
    m_pPalette = NULL;
    m_nWidth = m_nHeight = m_nPaddedWidth = m_nBitsPerPixel = 0;
    m_wColors = 0;
    m_bPadded = FALSE;
    ResetCache();
    return TRUE;
}

BOOL VXImage::LoadImage()
{
    // The palette result is not checked. A Padbits failure, meaning rows too wide, fails the whole
    // load.
    CreatePalette();
    if (!Padbits())
        return FALSE;
    // The flag is set when the display's palette depth differs from the image's. LoadImage only
    // ever sets it.
    if (m_nDisplayDepth != 0 && m_nDisplayDepth != m_nBitsPerPixel)
        m_bHalftone = TRUE;
    // A header is built only when the reader supplied none, and it is built from the member
    // fields. biSizeImage is padded width times height: for example, 104 and 50 give 5200. A
    // negative height counts as 0, and products past 0xFFFFFFFF are refused because the field is a
    // DWORD.
    if (m_lpHeader == NULL) {
        const ULONGLONG nSizeImage = (ULONGLONG)m_nPaddedWidth * (ULONGLONG)std::max(m_nHeight, 0);
        if (nSizeImage > 0xFFFFFFFFULL) {
            TRACE("VXImage::LoadImage: an image of %d by %d is too large for a header\n", m_nWidth, m_nHeight);
            return FALSE;
        }
        BYTE* p = AllocLocked(VX_BMP_INFOHEADER_SIZE + 4 * m_wColors, m_hHeader);
        if (p == NULL) {
            TRACE("VXImage::LoadImage could not allocate colormap with %d colors\n", (int)m_wColors);
            return FALSE;
        }
        m_lpHeader = reinterpret_cast<LPBITMAPINFOHEADER>(p);
        m_lpColorTable = reinterpret_cast<RGBQUAD*>(p + VX_BMP_INFOHEADER_SIZE);
        m_lpHeader->biSize = VX_BMP_INFOHEADER_SIZE;
        m_lpHeader->biWidth = m_nWidth;
        m_lpHeader->biHeight = m_nHeight;
        m_lpHeader->biPlanes = (WORD)m_nDisplayPlanes;
        m_lpHeader->biBitCount = (WORD)m_nBitsPerPixel;
        m_lpHeader->biCompression = BI_RGB;
        m_lpHeader->biSizeImage = (DWORD)nSizeImage;
    }
    return TRUE;
}

// These default hooks succeed. WriteImage calls them around DoWriteImage and stops at the first
// FALSE.
BOOL VXImage::PreWriteImage() { return TRUE; }
BOOL VXImage::PostWriteImage() { return TRUE; }

BOOL VXImage::CopyImage(VXImage* pOther)
{
    ASSERT(pOther != NULL && pOther != this);
    // Copying onto itself is refused because FreeBits would release the source before it is read.
    if (pOther == NULL || pOther == this)
        return FALSE;
    FreeBits();
    FreeHeader();
    if (pOther->m_hBits != NULL) {
        // The whole global block is copied at the size GlobalSize reports for the source.
        SIZE_T nBits = ::GlobalSize(pOther->m_hBits);
        m_lpBits = AllocLocked(nBits, m_hBits);
        if (m_lpBits == NULL) {
            TRACE("VXImage::CopyImage failed due to lack of memory\n");
            return FALSE;
        }
        memcpy(m_lpBits, pOther->m_lpBits, nBits);
    }
    if (pOther->m_hHeader != NULL) {
        SIZE_T nHeader = ::GlobalSize(pOther->m_hHeader);
        BYTE* p = AllocLocked(nHeader, m_hHeader);
        if (p == NULL) {
            TRACE("VXImage::CopyImage could not allocate color map\n");
            // On a header failure the bits are freed too, so the image holds no half-copied
            // storage.
            FreeBits();
            FreeHeader();
            return FALSE;
        }
        memcpy(p, pOther->m_lpHeader, nHeader);
        m_lpHeader = reinterpret_cast<LPBITMAPINFOHEADER>(p);
        // The colour-table pointer is recomputed into this object's own block; the other image's
        // pointer points into its own block.
        m_lpColorTable = reinterpret_cast<RGBQUAD*>(p + VX_BMP_INFOHEADER_SIZE);
    }
    m_nWidth = pOther->m_nWidth;
    m_nHeight = pOther->m_nHeight;
    m_nPaddedWidth = pOther->m_nPaddedWidth;
    m_nBitsPerPixel = pOther->m_nBitsPerPixel;
    m_nDisplayPlanes = pOther->m_nDisplayPlanes;
    m_wColors = pOther->m_wColors;
    m_wDisplayColors = pOther->m_wDisplayColors;
    m_bPadded = pOther->m_bPadded;
    m_bHalftone = pOther->m_bHalftone;
    // The cache and files are not copied. The palette is rebuilt from the copied colour table
    // rather than shared.
    ResetCache();
    CreatePalette();
    return TRUE;
}

BOOL VXImage::TakeImage(VXImage* pOther)
{
    ASSERT(pOther != NULL && pOther != this);
    if (pOther == NULL || pOther == this)
        return FALSE;
    FreeBits();
    FreeHeader();
    // Ownership moves: the handles, pointers, palette and cache are taken over, and the source is
    // cleared below so that its destructor frees none of them. Files and m_pFile stay with each
    // object.
    delete m_pPalette;
    ResetCache();
    m_hBits = pOther->m_hBits;
    m_lpBits = pOther->m_lpBits;
    m_hHeader = pOther->m_hHeader;
    m_lpHeader = pOther->m_lpHeader;
    m_lpColorTable = pOther->m_lpColorTable;
    m_pPalette = pOther->m_pPalette;
    m_nWidth = pOther->m_nWidth;
    m_nHeight = pOther->m_nHeight;
    m_nPaddedWidth = pOther->m_nPaddedWidth;
    m_nBitsPerPixel = pOther->m_nBitsPerPixel;
    m_nDisplayDepth = pOther->m_nDisplayDepth;
    m_nDisplayPlanes = pOther->m_nDisplayPlanes;
    m_wColors = pOther->m_wColors;
    m_wDisplayColors = pOther->m_wDisplayColors;
    m_bPadded = pOther->m_bPadded;
    m_bHalftone = pOther->m_bHalftone;
    m_nCacheSize = pOther->m_nCacheSize;
    m_nCacheFill = pOther->m_nCacheFill;
    m_nCachePos = pOther->m_nCachePos;
    m_hCache = pOther->m_hCache;
    m_lpCache = pOther->m_lpCache;
    pOther->m_hBits = pOther->m_hHeader = pOther->m_hCache = NULL;
    pOther->m_lpBits = NULL;
    pOther->m_lpHeader = NULL;
    pOther->m_lpColorTable = NULL;
    pOther->m_lpCache = NULL;
    pOther->m_pPalette = NULL;
    pOther->m_nCacheSize = pOther->m_nCacheFill = pOther->m_nCachePos = 0;
    return TRUE;
}

// ---- capture ----

BOOL VXImage::CreateFromBitmap(CDC* pDC, CBitmap* pBitmap)
{
    ASSERT(pDC != NULL && pDC->m_hDC != NULL);
    ASSERT(pBitmap != NULL && pBitmap->m_hObject != NULL);
    if (pDC == NULL || pDC->m_hDC == NULL || pBitmap == NULL || pBitmap->m_hObject == NULL)
        return FALSE;
    BITMAP bm;
    if (pBitmap->GetBitmap(&bm) == 0) {
        TRACE("ERROR: VXImage::CreateFromBitmap could not read the bitmap's size\n");
        return FALSE;
    }
    // Storage is sized at 8 bits a pixel for palette depths and at 24 for deeper ones. For
    // example, a 4-bit bitmap gets room for 8-bit rows, more than GetDIBits needs at the 4 bits
    // the header asks for.
    BOOL bPaletteDepth = bm.bmBitsPixel <= 8;
    FreeBits();
    SIZE_T nBits = (SIZE_T)VXBmpImageBytes(bm.bmWidth, bm.bmHeight, bPaletteDepth ? 8 : 24);
    m_lpBits = AllocLocked(nBits, m_hBits);
    if (m_lpBits == NULL) {
        TRACE("VXImage::CreateFromBitmap could not allocate data storage\n");
        return FALSE;
    }
    int nColors;
    switch (bm.bmBitsPixel) {
    // These counts match DisplayColorCount. Bitmaps deeper than 8 bits get no colour table.
    case 1: nColors = 1 << bm.bmPlanes; break;
    case 4: nColors = 16; break;
    case 8: nColors = 256; break;
    default: nColors = 0; break;
    }
    FreeHeader();
    BYTE* pHeader = AllocLocked(VX_BMP_INFOHEADER_SIZE + 4 * nColors, m_hHeader);
    if (pHeader == NULL) {
        FreeBits();
        TRACE("VXImage::CreateFromBitmap could not allocate BITMAPINFO struct\n");
        return FALSE;
    }
    m_lpHeader = reinterpret_cast<LPBITMAPINFOHEADER>(pHeader);
    m_lpColorTable = reinterpret_cast<RGBQUAD*>(pHeader + VX_BMP_INFOHEADER_SIZE);
    m_wColors = (WORD)nColors;
    m_lpHeader->biSize = VX_BMP_INFOHEADER_SIZE;
    m_lpHeader->biWidth = m_nWidth = bm.bmWidth;
    m_lpHeader->biHeight = m_nHeight = bm.bmHeight;
    if (bPaletteDepth) {
        // A DIB has one plane, so planes are folded into the bit count: 1 bit with 4 planes
        // becomes 4 bits.
        m_lpHeader->biBitCount = (WORD)(bm.bmBitsPixel * bm.bmPlanes);
        m_lpHeader->biPlanes = 1;
    } else {
        m_lpHeader->biBitCount = 24;
        m_lpHeader->biPlanes = bm.bmPlanes;
    }
    m_nBitsPerPixel = m_lpHeader->biBitCount;
    if (!UpdatePaddedWidth()) {
        FreeImage();
        return FALSE;
    }
    m_lpHeader->biCompression = BI_RGB;
    m_lpHeader->biSizeImage = (DWORD)(VXBmpPaddedRowBytes(bm.bmWidth, bm.bmBitsPixel) * (ULONGLONG)m_nHeight);
    // GetDIBits fills the colour table after the header and the rows bottom-up at biBitCount. It
    // returns the scan lines copied, and 0 on failure.
    int nLines = ::GetDIBits(pDC->m_hDC, (HBITMAP)pBitmap->m_hObject, 0, (UINT)m_nHeight, m_lpBits,
                             reinterpret_cast<LPBITMAPINFO>(m_lpHeader), DIB_RGB_COLORS);
    if (nLines <= 0) {
        TRACE("ERROR: VXImage::CreateFromBitmap call to GetDIBits failed\n");
        FreeImage();
        return FALSE;
    }
    // A partial capture is kept; the shortfall is only traced.
    if (nLines < m_nHeight)
        TRACE("VXImage::CreateFromBitmap call to GetDIBits did not return full number of requested scan lines\n");
    CreatePalette();
    // DIB rows from GetDIBits are DWORD-aligned, hence padded.
    m_bPadded = TRUE;
    return TRUE;
}

// ---- device bitmaps and drawing ----

CBitmap* VXImage::MakeBitmap(CDC* pDC, LPCTSTR lpszPath)
{
    ASSERT(pDC != NULL);
    ASSERT(lpszPath != NULL);
    // The file's image replaces the current one. When the read fails, ReadImageFile restores the
    // old image but no bitmap is made.
    if (pDC == NULL || lpszPath == NULL || !ReadImageFile(lpszPath))
        return NULL;
    // The DIB functions place bottom-up, padded rows correctly; the rows are not in a device format.
    HDC hScreenDC;
    HDC hDevice = DeviceForBitmaps(pDC, hScreenDC);
    // CBM_INIT builds the device bitmap from the rows. The header block serves as both
    // BITMAPINFOHEADER and BITMAPINFO because the colour table follows it.
    HBITMAP hBitmap = ::CreateDIBitmap(hDevice, m_lpHeader, CBM_INIT, m_lpBits,
                                       reinterpret_cast<const BITMAPINFO*>(m_lpHeader), DIB_RGB_COLORS);
    if (hScreenDC != NULL)
        ::ReleaseDC(NULL, hScreenDC);
    if (hBitmap == NULL) {
        TRACE("ERROR: VXImage::MakeBitmap could not create a bitmap of %d by %d\n", m_nWidth, m_nHeight);
        return NULL;
    }
    // The caller owns the returned CBitmap.
    CBitmap* pBitmap = new CBitmap;
    pBitmap->Attach(hBitmap);
    return pBitmap;
}

CBitmap* VXImage::MakeBitmapStretched(CDC* pDC)
{
    ASSERT(pDC != NULL);
    ASSERT(m_lpHeader != NULL && m_lpBits != NULL);
    if (pDC == NULL || m_lpHeader == NULL || m_lpBits == NULL)
        return NULL;
    HDC hScreenDC;
    HDC hDevice = DeviceForBitmaps(pDC, hScreenDC);
    // The bitmap is the image's size, so the draw below is 1:1. It still goes through the member
    // StretchDIBits, so halftoning applies.
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hDevice, m_nWidth, m_nHeight);
    HDC hMemDC = ::CreateCompatibleDC(hDevice);
    if (hScreenDC != NULL)
        ::ReleaseDC(NULL, hScreenDC);
    if (hBitmap == NULL || hMemDC == NULL) {
        TRACE("ERROR: VXImage::MakeBitmapStretched could not create a bitmap of %d by %d\n", m_nWidth, m_nHeight);
        if (hBitmap != NULL)
            ::DeleteObject(hBitmap);
        if (hMemDC != NULL)
            ::DeleteDC(hMemDC);
        return NULL;
    }
    CBitmap* pBitmap = new CBitmap;
    pBitmap->Attach(hBitmap);
    {
        CDC memDC;
        memDC.Attach(hMemDC);
        CBitmap* pOld = memDC.SelectObject(pBitmap);
        StretchDIBits(&memDC, 0, 0, m_nWidth, m_nHeight, 0, 0, m_nWidth, m_nHeight, m_lpBits,
                      reinterpret_cast<const BITMAPINFO*>(m_lpHeader), DIB_RGB_COLORS, SRCCOPY);
        // The old bitmap goes back before DeleteDC, so pBitmap is not left selected into a deleted
        // DC.
        memDC.SelectObject(pOld);
        memDC.DeleteDC();
    }
    return pBitmap;
}

int VXImage::StretchDIBits(CDC* pDC, int xDest, int yDest, int cxDest, int cyDest, int xSrc, int ySrc, int cxSrc,
                           int cySrc, const void* lpBits, const BITMAPINFO* lpbmi, UINT nUsage, DWORD dwRop)
{
    ASSERT(m_lpHeader != NULL);
    ASSERT(pDC != NULL);
    if (m_lpHeader == NULL || pDC == NULL)
        return 0;
    if (!m_bHalftone)
        return ::StretchDIBits(pDC->m_hDC, xDest, yDest, cxDest, cyDest, xSrc, ySrc, cxSrc, cySrc, lpBits, lpbmi,
                               nUsage, dwRop);
    // A halftone palette is selected and realised before drawing. Any failure returns 0 lines, as
    // a failed StretchDIBits would.
    HPALETTE hHalftone = ::CreateHalftonePalette(pDC->m_hDC);
    if (hHalftone == NULL)
        return 0;
    HPALETTE hOldPalette = ::SelectPalette(pDC->m_hDC, hHalftone, FALSE);
    if (hOldPalette == NULL) {
        ::DeleteObject(hHalftone);
        return 0;
    }
    ::RealizePalette(pDC->m_hDC);
    int nOldMode = 0;
    // The HALFTONE mode is set only when there is an attribute DC. The brush origin is reset after
    // setting it, as GDI requires for HALFTONE.
    if (pDC->m_hAttribDC != NULL) {
        nOldMode = ::GetStretchBltMode(pDC->m_hAttribDC);
        pDC->SetStretchBltMode(HALFTONE);
        ::SetBrushOrgEx(pDC->m_hDC, 0, 0, NULL);
    }
    int nLines = ::StretchDIBits(pDC->m_hDC, xDest, yDest, cxDest, cyDest, xSrc, ySrc, cxSrc, cySrc, lpBits, lpbmi,
                                 nUsage, dwRop);
    // The palette is selected back out before it is deleted, since GDI cannot delete a palette
    // still selected into a DC.
    if (nOldMode != 0)
        pDC->SetStretchBltMode(nOldMode);
    ::SelectPalette(pDC->m_hDC, hOldPalette, FALSE);
    ::DeleteObject(hHalftone);
    return nLines;
}

// ---- padding ----

BOOL VXImage::Padbits()
{
    if (!UpdatePaddedWidth())
        return FALSE;
    if (m_bPadded || m_lpBits == NULL)
        return TRUE;
    int nPadded = GetPaddedRowBytes();
    int nUnpadded = GetUnpaddedRowBytes();
    if (nPadded == nUnpadded)
        return TRUE;
    // The storage must hold every padded row before any row moves.
    if (::GlobalSize(m_hBits) < (SIZE_T)nPadded * (SIZE_T)m_nHeight) {
        TRACE("ERROR: VXImage::Padbits: the pixel storage is too small for padded rows of width %d\n", m_nWidth);
        return FALSE;
    }
    // Rows are moved last to first because padded rows lie further out. Each destination therefore
    // lies past every source not yet moved. For example, at width 10 and 8 bits, row 2 moves from
    // 20 to 24 and row 1 from 10 to 12. Row 0 stays where it is, and only its tail is zeroed.
    for (int nRow = m_nHeight - 1; nRow >= 1; --nRow) {
        BYTE* pTo = m_lpBits + (SIZE_T)nRow * nPadded;
        memmove(pTo, m_lpBits + (SIZE_T)nRow * nUnpadded, nUnpadded);
        memset(pTo + nUnpadded, 0, nPadded - nUnpadded);
    }
    if (m_nHeight >= 1)
        memset(m_lpBits + nUnpadded, 0, nPadded - nUnpadded);
    m_bPadded = TRUE;
    return TRUE;
}

BOOL VXImage::UnpadBits()
{
    if (!UpdatePaddedWidth())
        return FALSE;
    if (!m_bPadded || m_lpBits == NULL)
        return TRUE;
    int nPadded = GetPaddedRowBytes();
    int nUnpadded = GetUnpaddedRowBytes();
    // Rows are moved first to last here, since each unpadded destination lies before its source.
    // The block is not shrunk.
    for (int nRow = 1; nRow < m_nHeight; ++nRow)
        memmove(m_lpBits + (SIZE_T)nRow * nUnpadded, m_lpBits + (SIZE_T)nRow * nPadded, nUnpadded);
    m_bPadded = FALSE;
    return TRUE;
}

// ---- files ----

CFile* VXImage::FindListedFile(CFile* pFile) const
{
    if (pFile == NULL)
        return NULL;
    // Only files in m_FileList count as the image's own; a file passed in by a caller is never
    // listed.
    return m_FileList.Find(pFile) != NULL ? pFile : NULL;
}

// Only a file object of the image's own is opened again; a caller's file stays the caller's, and a new
// one is the image's to keep. NULL when the file cannot be opened.
CFile* VXImage::OpenOwnFile(LPCTSTR lpszPath, UINT nOpenFlags, CFileReplacement* pReplacement)
{
    CFile* pFile = FindListedFile(m_pFile);
    const BOOL bNew = pFile == NULL;
    if (bNew)
        pFile = new CFile;
    else if (pFile->IsOpen())
        pFile->Abort();
    // With a replacement, that object opens the file and writes stay away from lpszPath until
    // Commit.
    const BOOL bOpened =
        pReplacement != NULL ? pReplacement->OpenFile(*pFile, nOpenFlags) : pFile->Open(lpszPath, nOpenFlags);
    if (!bOpened) {
        if (bNew)
            delete pFile;
        return NULL;
    }
    // A new file object is listed so that CloseFiles deletes it. On failure it was already deleted
    // above.
    if (bNew)
        m_FileList.AddTail(pFile);
    return pFile;
}

// The image goes to a temporary file that takes the file's place only once it is written whole, so
// that a failed write leaves an existing image as it was.
BOOL VXImage::WriteImageFile(LPCTSTR lpszPath)
{
    ASSERT(lpszPath != NULL);
    if (lpszPath == NULL)
        return FALSE;
    CFileReplacement replacement(lpszPath);
    CFile* pFile = OpenOwnFile(lpszPath, CFile::modeCreate | CFile::modeWrite, &replacement);
    if (pFile == NULL) {
        TRACE("Failed to open file %s for writing.\n", lpszPath);
        return FALSE;
    }
    BOOL bResult = WriteImage(pFile);
    // CloseFile runs even after a failed write. Commit runs only when both the write and the close
    // succeeded.
    if (!replacement.CloseFile(*pFile) || (bResult && !replacement.Commit())) {
        TRACE("ERROR: VXImage::WriteImageFile could not finish writing %s\n", lpszPath);
        bResult = FALSE;
    }
    return bResult;
}

BOOL VXImage::WriteImage(CFile* pFile)
{
    ASSERT(pFile != NULL);
    if (pFile == NULL)
        return FALSE;
    // The cache functions read and write through m_pFile, so it must point at this file before
    // DoWriteImage runs. Exceptions are deleted and turned into FALSE.
    m_pFile = pFile;
    try {
        if (!PreWriteImage())
            return FALSE;
        if (!DoWriteImage(pFile))
            return FALSE;
        return PostWriteImage();
    } catch (CException* e) {
        e->Delete();
        TRACE("ERROR: VXImage::WriteImage could not write the image to %s\n", (LPCSTR)pFile->GetFilePath());
        return FALSE;
    }
}

BOOL VXImage::ReadImageFile(LPCTSTR lpszPath)
{
    ASSERT(lpszPath != NULL);
    if (lpszPath == NULL)
        return FALSE;
    CFile* pFile = OpenOwnFile(lpszPath, CFile::modeRead | CFile::shareDenyWrite);
    if (pFile == NULL) {
        TRACE("Warning: VXImage::ReadImageFile could not open %s\n", lpszPath);
        return FALSE;
    }
    BOOL bResult = ReadImage(pFile);
    // The file is closed whatever the result, but the object stays listed for the next
    // OpenOwnFile.
    pFile->Abort();
    return bResult;
}

BOOL VXImage::ReadImage(CFile* pFile)
{
    ASSERT(pFile != NULL);
    if (pFile == NULL)
        return FALSE;
    m_pFile = pFile;
    std::unique_ptr<VXDib> backup;
    // Only a complete image is backed up. TakeImage empties this object, and the backup is
    // restored on failure, so a failed read leaves the previous image. Without a complete image, a
    // failure leaves the object empty.
    if (m_lpBits != NULL && m_nWidth != 0 && m_nHeight != 0 && m_lpHeader != NULL) {
        backup.reset(new VXDib);
        backup->TakeImage(this);
    }
    BOOL bResult = FALSE;
    try {
        bResult = FreeImage() && DoReadImage(pFile) && LoadImage();
    } catch (CException* e) {
        e->Delete();
        TRACE("ERROR: VXImage::ReadImage could not read %s\n", (LPCSTR)pFile->GetFilePath());
        bResult = FALSE;
    }
    if (!bResult) {
        FreeImage();
        if (backup)
            TakeImage(backup.get());
    }
    return bResult;
}

void VXImage::CloseFiles()
{
    POSITION pos = m_FileList.GetHeadPosition();
    while (pos != NULL) {
        CFile* pFile = static_cast<CFile*>(m_FileList.GetNext(pos));
        // m_pFile is cleared when it is one of the listed files, so it does not point at a deleted
        // object. A caller's file is neither listed nor deleted.
        if (pFile == m_pFile)
            m_pFile = NULL;
        if (pFile->IsOpen())
            pFile->Abort();
        delete pFile;
    }
    m_FileList.RemoveAll();
}

// ---- cache ----

BOOL VXImage::InitCache(int nSize, int nMode)
{
    // Any earlier cache is dropped; bytes still in it are not written. Mode 1 fills the cache
    // straight away for reading, and other modes start it empty for writing.
    ResetCache();
    ASSERT(m_pFile != NULL);
    if (m_pFile == NULL)
        return FALSE;
    m_lpCache = nSize > 0 ? AllocLocked((SIZE_T)nSize, m_hCache) : NULL;
    if (m_lpCache == NULL) {
        TRACE("VXImage::InitCache could not allocate cache space\n");
        m_nCacheSize = 0;
        return FALSE;
    }
    m_nCacheSize = nSize;
    m_nCachePos = m_nCacheFill = 0;
    if (nMode == 1)
        return FillCache();
    return TRUE;
}

BOOL VXImage::FillCache()
{
    if (m_lpCache == NULL || m_pFile == NULL)
        return FALSE;
    // A fill replaces the cache's contents; m_nCacheFill becomes 0 at end of file.
    m_nCacheFill = (int)m_pFile->Read(m_lpCache, (UINT)m_nCacheSize);
    m_nCachePos = 0;
    return TRUE;
}

int VXImage::CachedRead(void* lpBuffer, int nCount)
{
    ASSERT(lpBuffer != NULL && nCount != 0);
    if (lpBuffer == NULL || nCount <= 0 || m_pFile == NULL)
        return 0;
    if (m_lpCache == NULL)
        return (int)m_pFile->Read(lpBuffer, (UINT)nCount);
    BYTE* pTo = static_cast<BYTE*>(lpBuffer);
    int nDone = 0;
    while (nDone < nCount) {
        // The cache is refilled only once it is used up. For example, a 4096-byte cache holding
        // 1000 unread bytes, asked for 6000, copies 1000, refills and copies 5000. Reading stops
        // short at end of file and returns the bytes actually copied.
        if (m_nCachePos >= m_nCacheFill) {
            FillCache();
            if (m_nCacheFill == 0)
                break;
        }
        int nChunk = std::min(nCount - nDone, m_nCacheFill - m_nCachePos);
        memcpy(pTo + nDone, m_lpCache + m_nCachePos, nChunk);
        m_nCachePos += nChunk;
        nDone += nChunk;
    }
    return nDone;
}

int VXImage::CachedWrite(const void* lpBuffer, int nCount)
{
    ASSERT(lpBuffer != NULL && nCount != 0);
    if (lpBuffer == NULL || nCount <= 0 || m_pFile == NULL)
        return 0;
    if (m_lpCache == NULL) {
        m_pFile->Write(lpBuffer, (UINT)nCount);
        return nCount;
    }
    const BYTE* pFrom = static_cast<const BYTE*>(lpBuffer);
    int nDone = 0;
    while (nDone < nCount) {
        // The cache is flushed each time it fills. Bytes short of a full cache stay in m_lpCache
        // until FlushCache is called, and the full nCount is returned either way.
        int nChunk = std::min(nCount - nDone, m_nCacheSize - m_nCachePos);
        memcpy(m_lpCache + m_nCachePos, pFrom + nDone, nChunk);
        m_nCachePos += nChunk;
        nDone += nChunk;
        if (m_nCachePos == m_nCacheSize)
            FlushCache();
    }
    return nCount;
}

BOOL VXImage::FlushCache()
{
    if (m_lpCache == NULL || m_pFile == NULL)
        return FALSE;
    // Only the m_nCachePos bytes written into the cache go to the file.
    if (m_nCachePos > 0)
        m_pFile->Write(m_lpCache, (UINT)m_nCachePos);
    m_nCachePos = m_nCacheFill = 0;
    return TRUE;
}

void VXImage::ResetCache()
{
    // The cache is freed without writing anything still held in it.
    FreeLocked(m_hCache);
    m_lpCache = NULL;
    m_nCacheSize = m_nCacheFill = m_nCachePos = 0;
}

// ---- diagnostics ----

void VXImage::AssertValid() const
{
    CObject::AssertValid();
    // These checks need a loaded image, so an empty VXImage fails them.
    ASSERT(m_lpBits != NULL);
    ASSERT(m_nWidth != 0);
    ASSERT(m_nHeight != 0);
    ASSERT(m_lpHeader != NULL);
}

void VXImage::Dump(CDumpContext& dc) const
{
    CObject::Dump(dc);
    dc << "width = " << m_nWidth << ", height = " << m_nHeight << ", bits per pixel = " << m_nBitsPerPixel
       << ", colors = " << (int)m_wColors << "\n";
}
