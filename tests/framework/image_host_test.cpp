// BMP size arithmetic and header checks, packed-DIB checks and colour mapping of system-colour bitmaps,
// and the splash window's placement: pure functions, no window or file involved.
#include "image/BmpFormat.h"
#include "image/SysColorBitmap.h"
#include "image/VXSplashWnd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Each case lists a size and depth with the layout expected for it. For 10 by 3 at 8 bits, a row
// of 10 bytes is padded to 12, the table holds 256 entries of 4 bytes, the pixels start at 14 + 40
// + 1024 = 1078, and the file ends at 1078 + 3 * 12 = 1114. For 33 by 2 at 1 bit, 33 bits round up
// to 5 bytes and are padded to 8. Two table entries give an offset of 62 and a file size of 78.
TEST(BmpLayout, FileSizesOfTheImagesTheProgramWrites)
{
    // The last four fields are what VXBmpLayout must return for the first three.
    struct Case {
        LONG width, height;
        int bits;
        DWORD colors, rowBytes, offBits, fileSize;
    } cases[] = {
        {600, 550, 24, 0, 1800, 54, 990054},  // a chart picture
        {10, 3, 8, 256, 12, 1078, 1114},
        {33, 2, 1, 2, 8, 62, 78},
        {9, 1, 4, 16, 8, 118, 126},
        {1, 1, 24, 0, 4, 54, 58},
    };
    for (const Case& c : cases) {
        VXBmpFileLayout layout = VXBmpLayout(c.width, c.height, c.bits);
        EXPECT_EQ(layout.nColors, c.colors) << c.width << "x" << c.height << "x" << c.bits;
        EXPECT_EQ(layout.nRowBytes, c.rowBytes) << c.width << "x" << c.height << "x" << c.bits;
        EXPECT_EQ(layout.nOffBits, c.offBits) << c.width << "x" << c.height << "x" << c.bits;
        EXPECT_EQ(layout.nFileSize, c.fileSize) << c.width << "x" << c.height << "x" << c.bits;
    }
}

// Unpadded rows round the bits up to whole bytes: 9 * 4 = 36 bits is 5 bytes, and 5 * 24 = 120
// bits is 15 bytes. Padding then takes 15 up to the next multiple of 4, which is 16.
TEST(BmpLayout, UnpaddedRowsAndTopDownHeights)
{
    EXPECT_EQ(VXBmpUnpaddedRowBytes(9, 4), 5u);
    EXPECT_EQ(VXBmpUnpaddedRowBytes(33, 1), 5u);
    EXPECT_EQ(VXBmpUnpaddedRowBytes(5, 24), 15u);
    EXPECT_EQ(VXBmpPaddedRowBytes(5, 24), 16u);
    // A negative height counts by its size: 16 bytes a row times 3 rows gives 48.
    EXPECT_EQ(VXBmpImageBytes(5, -3, 24), 48u);
    // Sizes that do not fit 32 bits are worked out in 64.
    EXPECT_EQ(VXBmpImageBytes(0x7FFFFFFF, 0x7FFFFFFF, 24), VXBmpPaddedRowBytes(0x7FFFFFFF, 24) * 0x7FFFFFFFULL);
    // A single 24-bit row of 0x7FFFFFFF pixels is about three times 2 GB, so a 32-bit result would
    // have wrapped.
    EXPECT_GT(VXBmpPaddedRowBytes(0x7FFFFFFF, 24), 0xFFFFFFFFULL);
}

// Headers of a valid 8-bit file of 10 by 3 pixels with a full colour table.
void ValidHeaders(BITMAPFILEHEADER& bfh, BITMAPINFOHEADER& bih)
{
    // Zeroing first leaves every field not set below at 0, biClrUsed included, and 0 there
    // announces a full colour table.
    memset(&bfh, 0, sizeof bfh);
    memset(&bih, 0, sizeof bih);
    bfh.bfType = VX_BMP_SIGNATURE;
    // 14 bytes of file header, 40 of information header and 1024 of colour table.
    bfh.bfOffBits = 1078;
    // The pixel offset plus three rows of 12 bytes.
    bfh.bfSize = 1114;
    bih.biSize = 40;
    bih.biWidth = 10;
    bih.biHeight = 3;
    bih.biPlanes = 1;
    bih.biBitCount = 8;
    bih.biCompression = BI_RGB;
}

TEST(BmpHeaderCheck, AcceptsWellFormedFiles)
{
    BITMAPFILEHEADER bfh;
    BITMAPINFOHEADER bih;
    ValidHeaders(bfh, bih);
    // The length passed is exactly the size the headers describe.
    EXPECT_EQ(VXBmpCheckHeaders(bfh, bih, 1114), nullptr);
    EXPECT_EQ(VXBmpCheckHeaders(bfh, bih, 5000), nullptr);  // trailing bytes are ignored
    // A stream of unknown length is still accepted when its headers are sound.
    EXPECT_EQ(VXBmpCheckHeaders(bfh, bih, VX_BMP_UNKNOWN_LENGTH), nullptr);
    bih.biHeight = -3;  // top-down rows
    EXPECT_EQ(VXBmpCheckHeaders(bfh, bih, 1114), nullptr);
    // A longer information header moves the colour table and pixels back. The offset and the
    // length grow to match, and the length is the offset plus three rows of 12 bytes.
    bih.biSize = 124;  // a later header version
    bfh.bfOffBits = 14 + 124 + 1024;
    EXPECT_EQ(VXBmpCheckHeaders(bfh, bih, bfh.bfOffBits + 36), nullptr);
    // The widest image whose padded width an int holds: one 1-bit row of 32 MB.
    ValidHeaders(bfh, bih);
    // Only the width limit is under test here. The 4 GB length leaves room for the pixels.
    bih.biBitCount = 1;
    bih.biWidth = VX_BMP_MAX_WIDTH;
    bih.biHeight = 1;
    EXPECT_EQ(VXBmpCheckHeaders(bfh, bih, 0x100000000ULL), nullptr);
    EXPECT_EQ(VXBmpPaddedWidth(VX_BMP_MAX_WIDTH), 0x7FFFFFE0ULL / 8);
}

// Each case starts from the valid headers, spoils one thing, and must get an error string back.
TEST(BmpHeaderCheck, RejectsEveryMalformedHeader)
{
    // The length is the file length handed to the check. Offset 53 falls inside the 54 bytes of
    // headers, and offset 1115 lies past a length of 1114. A length of 1000 ends before the pixels
    // at 1078. An information header of 1065 bytes ends at 14 + 1065 = 1079, one byte past the
    // offset. The huge image in a stream is refused even with no length to compare against.
    struct Case {
        const char* name;
        void (*spoil)(BITMAPFILEHEADER&, BITMAPINFOHEADER&);
        ULONGLONG length;
    } cases[] = {
        {"signature", [](BITMAPFILEHEADER& f, BITMAPINFOHEADER&) { f.bfType = 0x4D43; }, 1114},
        {"offset inside the headers", [](BITMAPFILEHEADER& f, BITMAPINFOHEADER&) { f.bfOffBits = 53; }, 1114},
        {"offset past the end", [](BITMAPFILEHEADER& f, BITMAPINFOHEADER&) { f.bfOffBits = 1115; }, 1114},
        {"offset past the end of a short file", [](BITMAPFILEHEADER&, BITMAPINFOHEADER&) {}, 1000},
        {"information header of 12 bytes", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biSize = 12; }, 1114},
        {"information header of 39 bytes", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biSize = 39; }, 1114},
        {"information header past the offset", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biSize = 1065; }, 1114},
        {"huge information header", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biSize = 0xFFFFFFF0; }, 1114},
        {"2 bits per pixel", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biBitCount = 2; }, 1114},
        {"16 bits per pixel", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biBitCount = 16; }, 1114},
        {"32 bits per pixel", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biBitCount = 32; }, 1114},
        {"0 bits per pixel", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biBitCount = 0; }, 1114},
        {"run-length compression", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biCompression = BI_RLE8; }, 1114},
        {"bit fields", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biCompression = BI_BITFIELDS; }, 1114},
        {"zero width", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biWidth = 0; }, 1114},
        {"negative width", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biWidth = -10; }, 1114},
        {"zero height", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biHeight = 0; }, 1114},
        {"most negative height", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biHeight = (LONG)0x80000000; }, 1114},
        {"pixels one byte short", [](BITMAPFILEHEADER&, BITMAPINFOHEADER&) {}, 1113},
        {"one row more than the file holds", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biHeight = 4; }, 1114},
        {"huge width", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biWidth = 0x7FFFFFFF; }, 1114},
        {"huge image in a stream", [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) { i.biWidth = i.biHeight = 0x10000; },
         VX_BMP_UNKNOWN_LENGTH},
        // Sizes the image keeps in ints: a 1-bit row of 2^28 + 1 pixels is only 32 MB, but its width in
        // bits at 8 a pixel is past an int; three 24-bit rows of the widest image are past 2 GB.
        {"1-bit row too wide for the padded width",
         [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) {
             // 2^28 + 1 pixels at 1 bit is just over 32 MB of row.
             i.biBitCount = 1;
             i.biWidth = 0x10000001;
             i.biHeight = 1;
         },
         0x100000000ULL},
        {"1-bit row too wide in a stream",
         [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) {
             i.biBitCount = 1;
             i.biWidth = 0x10000001;
             i.biHeight = 1;
         },
         VX_BMP_UNKNOWN_LENGTH},
        {"24-bit image past 2 GB",
         [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) {
             i.biBitCount = 24;
             i.biWidth = VX_BMP_MAX_WIDTH;
             i.biHeight = 3;
         },
         0x1000000000ULL},
        {"image past 2 GB",
         [](BITMAPFILEHEADER&, BITMAPINFOHEADER& i) {
             // At 8 bits a row is 65536 bytes, and 32769 rows come to 2^31 + 65536 bytes, just
             // past 2 GB.
             i.biWidth = 0x10000;
             i.biHeight = 0x8001;
         },
         0x1000000000ULL},
    };
    for (const Case& c : cases) {
        BITMAPFILEHEADER bfh;
        BITMAPINFOHEADER bih;
        // The headers are rebuilt for every case, so no spoil carries over to the next one.
        ValidHeaders(bfh, bih);
        c.spoil(bfh, bih);
        EXPECT_NE(VXBmpCheckHeaders(bfh, bih, c.length), nullptr) << c.name;
    }
}

// The number of stored colour table entries is the smallest of three values: the count biClrUsed
// announces, the count the depth allows, and the count that fits between the headers and the pixel
// offset.
TEST(BmpHeaderCheck, ColourTableEntriesStoredBeforeThePixels)
{
    BITMAPFILEHEADER bfh;
    BITMAPINFOHEADER bih;
    ValidHeaders(bfh, bih);
    EXPECT_EQ(VXBmpStoredColors(bfh, bih), 256u);
    bih.biClrUsed = 4;  // a short table
    // 16 bytes of room after the headers, exactly four entries.
    bfh.bfOffBits = 54 + 16;
    EXPECT_EQ(VXBmpStoredColors(bfh, bih), 4u);
    bih.biClrUsed = 100000;  // more than the depth has: clamped
    bfh.bfOffBits = 1078;
    EXPECT_EQ(VXBmpStoredColors(bfh, bih), 256u);
    bih.biClrUsed = 0;  // a full table announced, room for only 3 entries
    // biClrUsed of 0 asks for all 256 entries, but 12 bytes of room hold only 3 of them.
    bfh.bfOffBits = 54 + 12;
    EXPECT_EQ(VXBmpStoredColors(bfh, bih), 3u);
    bih.biBitCount = 24;  // no table at all, whatever biClrUsed says
    bih.biClrUsed = 256;
    bfh.bfOffBits = 1078;
    EXPECT_EQ(VXBmpStoredColors(bfh, bih), 0u);
}

// A packed DIB (the form of a bitmap resource) of the given depth and colour table.
std::vector<BYTE> PackedDib(LONG width, LONG height, WORD bits, DWORD clrUsed, DWORD tableEntries,
                            DWORD compression = BI_RGB, DWORD extra = 0)
{
    // Zero-initialised, so the colour table, any extra bytes and the pixels stay zero. Only the
    // header is written into the buffer.
    BITMAPINFOHEADER bih = {};
    bih.biSize = 40;
    bih.biWidth = width;
    bih.biHeight = height;
    bih.biPlanes = 1;
    bih.biBitCount = bits;
    bih.biCompression = compression;
    bih.biClrUsed = clrUsed;
    // The table size is given apart from biClrUsed, so a test can build a table shorter than the
    // header announces.
    std::vector<BYTE> dib(40 + 4 * tableEntries + extra +
                          (size_t)VXBmpImageBytes(width, height, bits));
    memcpy(dib.data(), &bih, sizeof bih);
    return dib;
}

TEST(PackedDibCheck, LayoutOfPaletteAndDeepBitmaps)
{
    VXPackedDibLayout layout;
    // 16 by 15 at 4 bits with biClrUsed 0: all 16 entries, 64 bytes, sit between the header at 40
    // and the pixels.
    std::vector<BYTE> dib = PackedDib(16, 15, 4, 0, 16);
    ASSERT_EQ(VXCheckPackedDib(dib.data(), (DWORD)dib.size(), &layout), nullptr);
    EXPECT_EQ(layout.nColors, 16u);
    EXPECT_EQ(layout.nTableOffset, 40u);
    EXPECT_EQ(layout.nBitsOffset, 40u + 64u);
    EXPECT_TRUE(layout.bMapColors);

    dib = PackedDib(4, 2, 8, 4, 4);  // a four-entry table: the pixels follow it, not 1024 bytes on
    ASSERT_EQ(VXCheckPackedDib(dib.data(), (DWORD)dib.size(), &layout), nullptr);
    EXPECT_EQ(layout.nColors, 4u);
    // 40 bytes of header plus 4 entries of 4 bytes.
    EXPECT_EQ(layout.nBitsOffset, 56u);

    dib = PackedDib(3, 2, 24, 0, 0);  // no colour table to read or map
    ASSERT_EQ(VXCheckPackedDib(dib.data(), (DWORD)dib.size(), &layout), nullptr);
    EXPECT_EQ(layout.nColors, 0u);
    EXPECT_EQ(layout.nBitsOffset, 40u);
    EXPECT_FALSE(layout.bMapColors);

    dib = PackedDib(3, 2, 32, 0, 0, BI_BITFIELDS, 12);  // three colour masks after the header
    ASSERT_EQ(VXCheckPackedDib(dib.data(), (DWORD)dib.size(), &layout), nullptr);
    // The 12 mask bytes push the pixels from 40 to 52.
    EXPECT_EQ(layout.nBitsOffset, 52u);
}

TEST(PackedDibCheck, RejectsResourcesThatWouldBeReadPastTheirEnd)
{
    // cut is the number of bytes taken off the end of the buffer before the check.
    struct Case {
        const char* name;
        std::vector<BYTE> dib;
        DWORD cut;
    } cases[] = {
        {"shorter than a header", PackedDib(4, 4, 8, 0, 256), 1050},
        {"table cut short", PackedDib(4, 4, 8, 0, 200), 0},
        {"pixels cut short", PackedDib(4, 4, 8, 0, 256), 1},
        {"compressed", PackedDib(4, 4, 8, 0, 256, BI_RLE8), 0},
        {"zero width", PackedDib(0, 4, 8, 0, 256), 0},
        {"zero height", PackedDib(4, 0, 8, 0, 256), 0},
        {"2 bits per pixel", PackedDib(4, 4, 2, 0, 4), 0},
    };
    for (Case& c : cases) {
        DWORD size = (DWORD)c.dib.size() - c.cut;
        // A null layout pointer is passed, and rejection must still come back as an error string.
        EXPECT_NE(VXCheckPackedDib(c.dib.data(), size, nullptr), nullptr) << c.name;
    }
    BITMAPINFOHEADER core = {};
    // The struct is 40 bytes long, so only the size the header states, 12, can cause the refusal.
    core.biSize = 12;  // an old core header
    EXPECT_NE(VXCheckPackedDib(reinterpret_cast<BYTE*>(&core), sizeof core, nullptr), nullptr);
}

TEST(SysColorMapping, TheFourGreysTakeTheButtonColours)
{
    // Four different colours, so the result shows which one a grey was mapped to.
    const COLORREF sys[4] = {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12)};
    // RGBQUAD stores blue, green, red and the reserved byte in that order, so the lambda takes red
    // first and reorders.
    auto quad = [](BYTE r, BYTE g, BYTE b, BYTE reserved = 0) {
        RGBQUAD q = {b, g, r, reserved};
        return q;
    };
    struct Case {
        const char* name;
        RGBQUAD in;
        RGBQUAD out;
    } cases[] = {
        {"black", quad(0, 0, 0), quad(1, 2, 3)},
        {"dark grey", quad(128, 128, 128), quad(4, 5, 6)},
        {"light grey", quad(192, 192, 192), quad(7, 8, 9)},
        {"white", quad(255, 255, 255), quad(10, 11, 12)},
        {"dark yellow stays", quad(128, 128, 0), quad(128, 128, 0)},
        {"red stays", quad(255, 0, 0), quad(255, 0, 0)},
        {"grey with a reserved byte stays", quad(192, 192, 192, 1), quad(192, 192, 192, 1)},
    };
    for (const Case& c : cases) {
        RGBQUAD got = VXMapSysColor(c.in, sys);
        // memcmp compares all four bytes, so the reserved byte must match as well.
        EXPECT_EQ(memcmp(&got, &c.out, sizeof got), 0) << c.name;
    }
}

// The bitmap is centred with integer halves. (1024 - 400) / 2 = 312 and (768 - 300) / 2 = 234.
// (1280 - 401) / 2 = 439.5 is cut to 439, and (800 - 301) / 2 to 249. A bitmap the size of the
// screen lands at the origin.
TEST(SplashPlacement, CentresTheBitmapOnTheScreen)
{
    EXPECT_EQ(VXSplashPosition(1024, 768, 400, 300), CPoint(312, 234));
    EXPECT_EQ(VXSplashPosition(1280, 800, 401, 301), CPoint(439, 249));
    EXPECT_EQ(VXSplashPosition(640, 480, 640, 480), CPoint(0, 0));
}

}  // namespace
