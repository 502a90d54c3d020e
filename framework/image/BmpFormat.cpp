// BMP image arithmetic and header checks.
#include "image/BmpFormat.h"

#include <algorithm>

int VXBmpColorTableSize(int nBitCount)
{
    switch (nBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

ULONGLONG VXBmpPaddedRowBytes(LONG nWidth, int nBitCount)
{
    if (nWidth <= 0 || nBitCount <= 0)
        return 0;
    // Rows are rounded up to whole 32-bit words. A width of 10 at 24 bits is 240 bits; (240 + 31)
    // / 32 gives 8 words, or 32 bytes.
    return (((ULONGLONG)nWidth * (ULONGLONG)nBitCount + 31) / 32) * 4;
}

ULONGLONG VXBmpUnpaddedRowBytes(LONG nWidth, int nBitCount)
{
    if (nWidth <= 0 || nBitCount <= 0)
        return 0;
    // This rounds up to whole bytes: 10 pixels at 24 bits give (240 - 1) / 8 + 1 = 30 bytes, and 3
    // pixels at 1 bit give 1.
    return ((ULONGLONG)nWidth * (ULONGLONG)nBitCount - 1) / 8 + 1;
}

ULONGLONG VXBmpPaddedWidth(LONG nWidth)
{
    return VXBmpPaddedRowBytes(nWidth, 8);
}

ULONGLONG VXBmpImageBytes(LONG nWidth, LONG nHeight, int nBitCount)
{
    // A negative height marks a top-down image. The negation is done in LONGLONG, so even the most
    // negative LONG turns into a row count.
    ULONGLONG nRows = nHeight < 0 ? (ULONGLONG)(-(LONGLONG)nHeight) : (ULONGLONG)nHeight;
    return VXBmpPaddedRowBytes(nWidth, nBitCount) * nRows;
}

BOOL VXBmpIsSupportedDepth(int nBitCount)
{
    return nBitCount == 1 || nBitCount == 4 || nBitCount == 8 || nBitCount == 24;
}

VXBmpFileLayout VXBmpLayout(LONG nWidth, LONG nHeight, int nBitCount)
{
    VXBmpFileLayout layout;
    layout.nColors = (DWORD)VXBmpColorTableSize(nBitCount);
    layout.nRowBytes = (DWORD)VXBmpPaddedRowBytes(nWidth, nBitCount);
    // The offset is 14 + 40 + 4 × 256 = 1078 for 8 bits, and 54 for 24 bits, which have no table.
    layout.nOffBits = VX_BMP_FILEHEADER_SIZE + VX_BMP_INFOHEADER_SIZE + 4 * layout.nColors;
    layout.nFileSize = layout.nOffBits + (DWORD)VXBmpImageBytes(nWidth, nHeight, nBitCount);
    return layout;
}

LPCSTR VXBmpCheckHeaders(const BITMAPFILEHEADER& bfh, const BITMAPINFOHEADER& bih, ULONGLONG nFileLength)
{
    if (bfh.bfType != VX_BMP_SIGNATURE)
        return "the file does not start with \"BM\"";
    // This lower bound is checked first, so the later subtractions from bfOffBits stay
    // non-negative.
    if (bfh.bfOffBits < VX_BMP_FILEHEADER_SIZE + VX_BMP_INFOHEADER_SIZE)
        return "the pixel offset lies inside the headers";
    if (nFileLength != VX_BMP_UNKNOWN_LENGTH && bfh.bfOffBits > nFileLength)
        return "the pixel offset lies past the end of the file";
    if (bih.biSize < VX_BMP_INFOHEADER_SIZE)
        return "the information header is shorter than 40 bytes";
    // biSize may exceed 40 for longer header versions, but the header must still end before the
    // pixels. The sum is done in ULONGLONG so that a huge biSize cannot wrap.
    if ((ULONGLONG)VX_BMP_FILEHEADER_SIZE + bih.biSize > bfh.bfOffBits)
        return "the information header runs into the pixels";
    if (!VXBmpIsSupportedDepth(bih.biBitCount))
        return "the depth is not 1, 4, 8 or 24 bits per pixel";
    if (bih.biCompression != BI_RGB)
        return "the pixels are compressed";
    if (bih.biWidth <= 0)
        return "the width is not positive";
    if (bih.biHeight == 0)
        return "the height is zero";
    // The negation of this height does not fit a LONG.
    if (bih.biHeight == (LONG)0x80000000)
        return "the height is out of range";
    ULONGLONG nImage = VXBmpImageBytes(bih.biWidth, bih.biHeight, bih.biBitCount);
    // A width or an image whose size does not fit the image's int sizes would wrap them (a row of the
    // widest image is at most 805 MB).
    if (bih.biWidth > VX_BMP_MAX_WIDTH || nImage > VX_BMP_MAX_INT_SIZE)
        return "the image is too wide or too large";
    if (nFileLength == VX_BMP_UNKNOWN_LENGTH) {
        if (nImage > VX_BMP_MAX_STREAM_IMAGE)
            return "the image is too large";
    } else if (nImage > nFileLength - bfh.bfOffBits) {
        return "the file holds fewer pixel bytes than the width, height and depth require";
    }
    return NULL;
}

DWORD VXBmpStoredColors(const BITMAPFILEHEADER& bfh, const BITMAPINFOHEADER& bih)
{
    DWORD nColors = (DWORD)VXBmpColorTableSize(bih.biBitCount);
    if (bih.biClrUsed != 0)
        nColors = std::min<DWORD>(nColors, bih.biClrUsed);
    // This is non-negative only for headers that passed VXBmpCheckHeaders, which holds 14 + biSize
    // to at most bfOffBits.
    ULONGLONG nSpace = bfh.bfOffBits - (ULONGLONG)VX_BMP_FILEHEADER_SIZE - bih.biSize;
    // For example, 8 bits with biClrUsed 0 and bfOffBits 1078 give 256 entries, while bfOffBits 94
    // leaves 40 bytes, or 10 entries.
    return (DWORD)std::min<ULONGLONG>(nColors, nSpace / 4);
}
