// VXDib: the image in the Windows BMP format, and the BMP byte stream shared by files and archives.
// A BMP file is untrusted input: its headers are checked before anything is allocated or read from
// them, and a file that fails leaves the image as it was.
#include "image/VXImage.h"

#include "image/BmpFormat.h"

#include <algorithm>
#include <cstring>
#include <memory>

IMPLEMENT_SERIAL(VXDib, VXImage, 1)

namespace {

// Reads exactly nCount bytes unless the source gives out first; returns the bytes read.
ULONGLONG ReadFully(const std::function<UINT(void*, UINT)>& read, void* lpBuf, ULONGLONG nCount)
{
    BYTE* p = static_cast<BYTE*>(lpBuf);
    ULONGLONG nDone = 0;
    while (nDone < nCount) {
        UINT nChunk = (UINT)std::min<ULONGLONG>(nCount - nDone, 0x10000000);
        UINT nRead = read(p + nDone, nChunk);
        if (nRead == 0)
            break;
        nDone += nRead;
    }
    return nDone;
}

// Reads and drops nCount bytes; FALSE when the source gives out first.
BOOL Skip(const std::function<UINT(void*, UINT)>& read, ULONGLONG nCount)
{
    BYTE scratch[512];
    while (nCount > 0) {
        UINT nChunk = (UINT)std::min<ULONGLONG>(nCount, sizeof scratch);
        if (ReadFully(read, scratch, nChunk) != nChunk)
            return FALSE;
        nCount -= nChunk;
    }
    return TRUE;
}

// Global memory owned until Detach, so that every early return of the reader releases it.
class CLockedBlock {
public:
    explicit CLockedBlock(SIZE_T nBytes) : m_h(::GlobalAlloc(GHND, nBytes)), m_p(NULL)
    {
        if (m_h != NULL && (m_p = static_cast<BYTE*>(::GlobalLock(m_h))) == NULL) {
            ::GlobalFree(m_h);
            m_h = NULL;
        }
    }
    ~CLockedBlock()
    {
        if (m_h != NULL) {
            ::GlobalUnlock(m_h);
            ::GlobalFree(m_h);
        }
    }
    CLockedBlock(const CLockedBlock&) = delete;
    CLockedBlock& operator=(const CLockedBlock&) = delete;
    BYTE* Get() const { return m_p; }
    HGLOBAL Detach()
    {
        HGLOBAL h = m_h;
        m_h = NULL;
        return h;
    }

private:
    HGLOBAL m_h;
    BYTE* m_p;
};

}  // namespace

BOOL VXImage::ReadDib(const ReadFn& read, ULONGLONG nLength)
{
    BITMAPFILEHEADER bfh;
    if (ReadFully(read, &bfh, VX_BMP_FILEHEADER_SIZE) != VX_BMP_FILEHEADER_SIZE) {
        TRACE("Warning: VXImage::VXLoadDib: the file is too short for a BMP file header\n");
        return FALSE;
    }
    if (bfh.bfType != VX_BMP_SIGNATURE) {
        TRACE("Warning: VXImage::VXLoadDib: the file does not start with \"BM\"\n");
        return FALSE;
    }
    BITMAPINFOHEADER bih;
    if (ReadFully(read, &bih, VX_BMP_INFOHEADER_SIZE) != VX_BMP_INFOHEADER_SIZE) {
        TRACE("Warning: VXImage::VXLoadDib: the file is too short for a BMP information header\n");
        return FALSE;
    }
    if (LPCSTR lpszWhy = VXBmpCheckHeaders(bfh, bih, nLength)) {
        TRACE("Warning: VXImage::VXLoadDib rejected the file: %s\n", lpszWhy);
        return FALSE;
    }
    // A later, longer information header is reduced to the 40-byte one; its extra fields only matter
    // for compressed or colour-managed images, which the checks above have already turned away.
    const DWORD nInfoSize = bih.biSize;
    if (!Skip(read, nInfoSize - VX_BMP_INFOHEADER_SIZE)) {
        TRACE("Warning: VXImage::VXLoadDib: the file ends inside its information header\n");
        return FALSE;
    }
    DWORD nColors = (DWORD)VXBmpColorTableSize(bih.biBitCount);
    DWORD nStored = VXBmpStoredColors(bfh, bih);
    CLockedBlock header(VX_BMP_INFOHEADER_SIZE + 4 * nColors);
    if (header.Get() == NULL) {
        TRACE("VXImage::LoadDib could not allocate space for BITMAPINFO\n");
        return FALSE;
    }
    bih.biSize = VX_BMP_INFOHEADER_SIZE;
    bih.biClrUsed = std::min(bih.biClrUsed, nColors);
    bih.biClrImportant = std::min(bih.biClrImportant, nColors);
    memcpy(header.Get(), &bih, sizeof bih);
    if (ReadFully(read, header.Get() + VX_BMP_INFOHEADER_SIZE, 4 * nStored) != 4 * nStored) {
        TRACE("Warning: VXImage::VXLoadDib: the file ends inside its colour table\n");
        return FALSE;
    }
    ULONGLONG nGap = bfh.bfOffBits - (ULONGLONG)VX_BMP_FILEHEADER_SIZE - nInfoSize - 4ULL * nStored;
    if (!Skip(read, nGap)) {
        TRACE("Warning: VXImage::VXLoadDib: the file ends before its pixels\n");
        return FALSE;
    }
    ULONGLONG nImage = VXBmpImageBytes(bih.biWidth, bih.biHeight, bih.biBitCount);
    CLockedBlock bits((SIZE_T)nImage);
    if (bits.Get() == NULL) {
        TRACE("VXImage::LoadDIB could not allocate image data space\n");
        return FALSE;
    }
    if (ReadFully(read, bits.Get(), nImage) != nImage) {
        TRACE("Warning: VXImage::VXLoadDib: the file holds fewer pixel rows than its header says\n");
        return FALSE;
    }
    LPBITMAPINFOHEADER lpHeader = reinterpret_cast<LPBITMAPINFOHEADER>(header.Get());
    if (lpHeader->biHeight < 0) {
        // Top-down rows are turned bottom-up, the one order the image keeps.
        lpHeader->biHeight = -lpHeader->biHeight;
        ULONGLONG nRow = VXBmpPaddedRowBytes(bih.biWidth, bih.biBitCount);
        std::unique_ptr<BYTE[]> swap(new BYTE[(SIZE_T)nRow]);
        for (LONG nTop = 0, nBottom = lpHeader->biHeight - 1; nTop < nBottom; ++nTop, --nBottom) {
            BYTE* pTop = bits.Get() + nTop * nRow;
            BYTE* pBottom = bits.Get() + nBottom * nRow;
            memcpy(swap.get(), pTop, (SIZE_T)nRow);
            memcpy(pTop, pBottom, (SIZE_T)nRow);
            memcpy(pBottom, swap.get(), (SIZE_T)nRow);
        }
    }
    FreeBits();
    FreeHeader();
    m_lpHeader = lpHeader;
    m_lpColorTable = reinterpret_cast<RGBQUAD*>(header.Get() + VX_BMP_INFOHEADER_SIZE);
    m_hHeader = header.Detach();
    m_lpBits = bits.Get();
    m_hBits = bits.Detach();
    m_bPadded = TRUE;
    m_nWidth = lpHeader->biWidth;
    // Worked out in 64 bits; the checks above keep it within an int.
    m_nPaddedWidth = (int)VXBmpPaddedWidth(m_nWidth);
    m_nHeight = lpHeader->biHeight;
    m_nBitsPerPixel = lpHeader->biBitCount;
    m_wColors = (WORD)nColors;
    return TRUE;
}

void VXImage::WriteDib(const WriteFn& write)
{
    Padbits();
    DWORD nColors = (DWORD)GetColorTableSize();
    DWORD nImage = GetImageSize();
    BITMAPFILEHEADER bfh;
    bfh.bfType = VX_BMP_SIGNATURE;
    bfh.bfOffBits = VX_BMP_FILEHEADER_SIZE + m_lpHeader->biSize + 4 * nColors;
    bfh.bfSize = bfh.bfOffBits + nImage;
    bfh.bfReserved1 = 0;
    bfh.bfReserved2 = 0;
    m_lpHeader->biSizeImage = 0;
    write(&bfh, VX_BMP_FILEHEADER_SIZE);
    write(m_lpHeader, VX_BMP_INFOHEADER_SIZE + 4 * nColors);
    write(m_lpBits, nImage);
}

BOOL VXImage::VXLoadDib(CFile* pFile)
{
    ASSERT(pFile != NULL);
    if (pFile == NULL)
        return FALSE;
    ULONGLONG nLength = pFile->GetLength();
    ULONGLONG nStart = pFile->GetPosition();
    nLength = nLength > nStart ? nLength - nStart : 0;
    return ReadDib([pFile](void* lpBuf, UINT nCount) { return pFile->Read(lpBuf, nCount); }, nLength);
}

BOOL VXImage::VXWriteDib(CFile* pFile)
{
    ASSERT(pFile != NULL);
    ASSERT(m_lpHeader != NULL && m_lpBits != NULL);
    if (pFile == NULL || m_lpHeader == NULL || m_lpBits == NULL)
        return FALSE;
    // The 40-byte header is what gets written, so the offsets are worked out for it.
    ASSERT(m_lpHeader->biSize == VX_BMP_INFOHEADER_SIZE);
    m_lpHeader->biSize = VX_BMP_INFOHEADER_SIZE;
    WriteDib([pFile](const void* lpBuf, UINT nCount) { pFile->Write(lpBuf, nCount); });
    return TRUE;
}

void VXImage::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ASSERT(m_lpHeader != NULL && m_lpBits != NULL);
        if (m_lpHeader == NULL || m_lpBits == NULL) {
            TRACE("ERROR: VXImage::Serialize: there is no image to store\n");
            AfxThrowArchiveException(CArchiveException::generic);
        }
        m_lpHeader->biSize = VX_BMP_INFOHEADER_SIZE;
        WriteDib([&ar](const void* lpBuf, UINT nCount) { ar.Write(lpBuf, nCount); });
        return;
    }
    std::unique_ptr<VXDib> backup(new VXDib);
    backup->TakeImage(this);
    BOOL bLoaded = FALSE;
    try {
        bLoaded = ReadDib([&ar](void* lpBuf, UINT nCount) { return ar.Read(lpBuf, nCount); },
                          VX_BMP_UNKNOWN_LENGTH) &&
                  LoadImage();
    } catch (CException*) {
        FreeImage();
        TakeImage(backup.get());
        throw;
    }
    if (!bLoaded) {
        FreeImage();
        TakeImage(backup.get());
        AfxThrowArchiveException(CArchiveException::generic);
    }
}

// ---- VXDib ----

VXDib::VXDib()
{
    m_lpBits = NULL;
}

BOOL VXDib::DoWriteImage(CFile* pFile)
{
    return VXWriteDib(pFile);
}

BOOL VXDib::DoReadImage(CFile* pFile)
{
    return VXLoadDib(pFile);
}

void VXDib::Serialize(CArchive& ar)
{
    VXImage::Serialize(ar);
}

void VXDib::AssertValid() const
{
    VXImage::AssertValid();
}
