// The arithmetic of BMP images (row lengths, colour-table sizes, file sizes) and the checks a BMP
// file's headers must pass before any of its pixel bytes is read.
#pragma once

#include <windows.h>

// "BM", the first two bytes of every BMP file.
const WORD VX_BMP_SIGNATURE = 0x4D42;
const DWORD VX_BMP_FILEHEADER_SIZE = 14;
const DWORD VX_BMP_INFOHEADER_SIZE = 40;
// Passed as the file length when the bytes come from a stream of unknown length (an archive).
const ULONGLONG VX_BMP_UNKNOWN_LENGTH = ~0ULL;
// The largest pixel block read from a stream of unknown length.
const ULONGLONG VX_BMP_MAX_STREAM_IMAGE = 0x20000000;
// The largest pixel block that an image keeps: the image's sizes are ints.
const ULONGLONG VX_BMP_MAX_INT_SIZE = 0x7FFFFFFF;
// The widest image: its padded width is worked out from the width's bits at 8 a pixel (plus 31) in an int.
const LONG VX_BMP_MAX_WIDTH = (0x7FFFFFFF - 31) / 8;

// Colour-table entries of a depth: 2, 16 or 256 for 1, 4 and 8 bits per pixel, 0 for any other.
int VXBmpColorTableSize(int nBitCount);
// Bytes of one pixel row padded to a four-byte multiple.
ULONGLONG VXBmpPaddedRowBytes(LONG nWidth, int nBitCount);
// Bytes of one pixel row without padding.
ULONGLONG VXBmpUnpaddedRowBytes(LONG nWidth, int nBitCount);
// Bytes of all pixel rows: padded row bytes * |height|.
ULONGLONG VXBmpImageBytes(LONG nWidth, LONG nHeight, int nBitCount);
// Bytes of a row of nWidth pixels at 8 bits each, padded: the image's padded width.
ULONGLONG VXBmpPaddedWidth(LONG nWidth);
// Depths the reader accepts: 1, 4, 8 and 24 bits per pixel.
BOOL VXBmpIsSupportedDepth(int nBitCount);

// Sizes of the BMP file written for an image: offset of the pixels and total length.
struct VXBmpFileLayout {
    DWORD nColors;       // colour-table entries written
    DWORD nRowBytes;     // padded row bytes
    DWORD nOffBits;      // bfOffBits
    DWORD nFileSize;     // bfSize
};
VXBmpFileLayout VXBmpLayout(LONG nWidth, LONG nHeight, int nBitCount);

// Checks the file header and the information header of a BMP file of nFileLength bytes (or
// VX_BMP_UNKNOWN_LENGTH). Returns NULL when the pixels can be read safely, else why not, for a trace.
LPCSTR VXBmpCheckHeaders(const BITMAPFILEHEADER& bfh, const BITMAPINFOHEADER& bih, ULONGLONG nFileLength);
// The colour-table entries a checked file carries before its pixels: the depth's colour count, or
// fewer when biClrUsed says so or the space before bfOffBits holds fewer.
DWORD VXBmpStoredColors(const BITMAPFILEHEADER& bfh, const BITMAPINFOHEADER& bih);
