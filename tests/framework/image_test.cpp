// Images and BMP files: captures, files written byte for byte and read back, malformed files turned
// away with the image unchanged, device bitmaps, halftone drawing, copies, padding, cache, archives;
// system-colour bitmaps; the splash window.
#include "harness/Harness.h"

#include "framework_test_ids.h"
#include "image/BmpFormat.h"
#include "image/SysColorBitmap.h"
#include "image/VXImage.h"
#include "image/VXSplashWnd.h"
#include "app/FailingWrites.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Raw file contents, as read from disk or a memory file.
typedef std::vector<BYTE> Bytes;

// A VXDib whose display depth, current file and size a test can set.
class TestDib : public VXDib {
public:
    // Depth 8 makes the image draw through a halftone palette, and depth 0 makes it draw directly,
    // as the drawing test below checks.
    void SetDisplayDepth(int nDepth) { m_nDisplayDepth = nDepth; }
    // Lets the cache test point the image at a memory file without opening a file on disk.
    void SetCurrentFile(CFile* pFile) { m_pFile = pFile; }
    // The size of an image that a format's reader has read, before LoadImage completes it (no pixels yet).
    void SetReadSize(int nWidth, int nHeight, int nBitsPerPixel)
    {
        // Only the size is set. The header and pixels stay null, so LoadImage has to allocate them
        // itself.
        m_nWidth = nWidth;
        m_nHeight = nHeight;
        m_nBitsPerPixel = nBitsPerPixel;
    }
    // Reads back as 0 when LoadImage refused the width.
    int GetPaddedWidth() const { return m_nPaddedWidth; }
};

std::string TempFile(const std::string& name)
{
    // Each temporary file's name gets a prefix, so this file's tests do not collide with other
    // files in the binary's folder.
    return harness::BinaryPath("framework_image_" + name);
}

Bytes FileBytes(const std::string& path)
{
    // A file that cannot be opened yields an empty vector, since the failed stream gives no
    // characters.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const Bytes& bytes)
{
    // Truncates, so a longer earlier file leaves no tail behind.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

// The BMP stream the image writes, taken from a memory file.
Bytes BmpBytes(VXImage& image)
{
    CMemFile file;
    // A failed write is recorded as a test failure, but the bytes written so far are still
    // returned.
    EXPECT_TRUE(image.WriteImage(&file));
    Bytes bytes(file.GetLength());
    // Writing left the position at the end, so it has to be moved back before reading.
    file.SeekToBegin();
    // An empty vector may have no buffer to read into.
    if (!bytes.empty())
        file.Read(bytes.data(), (UINT)bytes.size());
    return bytes;
}

BOOL ReadBytes(VXImage& image, const Bytes& bytes)
{
    // CMemFile attaches to a writable buffer, so the caller's const bytes are copied first.
    Bytes copy = bytes;
    // An empty file gets a null buffer of length 0 rather than a pointer into an empty vector.
    CMemFile file(copy.empty() ? nullptr : copy.data(), (UINT)copy.size());
    return image.ReadImage(&file);
}

// What an image holds, for "unchanged" checks.
struct Snapshot {
    int width, height, bits;
    Bytes header, pixels;
    bool operator==(const Snapshot& o) const
    {
        // All five members must match, so a change to the size, header or pixels counts as
        // changed.
        return width == o.width && height == o.height && bits == o.bits && header == o.header && pixels == o.pixels;
    }
};

Snapshot Snap(const VXImage& image)
{
    Snapshot s{image.GetWidth(), image.GetHeight(), image.GetBitsPerPixel(), {}, {}};
    // An image with no header is compared by size alone.
    if (image.m_lpHeader) {
        const BYTE* h = reinterpret_cast<const BYTE*>(image.m_lpHeader);
        // The image keeps a 40-byte header followed by its colour table. Even a file read with a
        // longer header is compared this way.
        s.header.assign(h, h + 40 + 4 * image.GetColorTableSize());
        s.pixels.assign(image.m_lpBits, image.m_lpBits + image.GetImageSize());
    }
    return s;
}

// A DIB section of the given depth (bottom-up) with a grey-ramp colour table for palette depths.
HBITMAP MakeDibSection(int width, int height, int bits, BYTE** ppBits)
{
    // Room for the header and 256 entries, the most any palette depth needs.
    std::vector<BYTE> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    BITMAPINFO* bmi = reinterpret_cast<BITMAPINFO*>(block.data());
    bmi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi->bmiHeader.biWidth = width;
    bmi->bmiHeader.biHeight = height;
    bmi->bmiHeader.biPlanes = 1;
    bmi->bmiHeader.biBitCount = (WORD)bits;
    bmi->bmiHeader.biCompression = BI_RGB;
    // 2^bits entries for 1 to 8 bits, and none for deeper bitmaps.
    int colors = bits <= 8 ? 1 << bits : 0;
    for (int i = 0; i < colors; ++i) {
        // Blue climbs from 0 to 255 across the table while green falls from 255 to 0, and red
        // alternates between 0 and 255. Neighbouring entries therefore never share a colour.
        BYTE v = (BYTE)(i * 255 / (colors - 1));
        bmi->bmiColors[i] = RGBQUAD{v, (BYTE)(255 - v), (BYTE)(i & 1 ? 255 : 0), 0};
    }
    void* pBits = nullptr;
    // DIB_RGB_COLORS means the table holds colours, so no DC is needed to create the section.
    HBITMAP h = ::CreateDIBSection(NULL, bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    // The pixel pointer is optional. Callers that only draw through a DC pass null.
    if (ppBits)
        *ppBits = static_cast<BYTE*>(pBits);
    return h;
}

// Fills a bitmap through a memory DC: red left half, blue right half, a green pixel at the top left.
void PaintHalves(CBitmap& bitmap, int width, int height)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width / 2, height, RGB(255, 0, 0));
    // The right half starts at width / 2 and gets any odd column: for a width of 5, the left half
    // has 2 columns and the right half 3.
    dc.FillSolidRect(width / 2, 0, width - width / 2, height, RGB(0, 0, 255));
    // A single pixel of its own colour marks the top left, so a flipped or mirrored capture shows
    // up.
    dc.SetPixel(0, 0, RGB(0, 255, 0));
    // The old bitmap is put back so the bitmap is free to be selected elsewhere.
    dc.SelectObject(pOld);
}

// The pixel of a 24-bit image at (x, y) counted from the top, as a COLORREF.
COLORREF Pixel24(const VXImage& image, int x, int y)
{
    // Rows are stored bottom-up with a padded stride, so row y from the top is row height - 1 - y
    // in memory.
    const BYTE* row = image.m_lpBits + (size_t)(image.GetHeight() - 1 - y) * image.GetPaddedRowBytes();
    // Each pixel is stored blue, green, red.
    return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
}

COLORREF ImageBitmapPixel(CBitmap& bitmap, int x, int y)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // GetPixel needs the bitmap selected into a DC. The old bitmap is restored before returning.
    CBitmap* pOld = dc.SelectObject(&bitmap);
    COLORREF c = dc.GetPixel(x, y);
    dc.SelectObject(pOld);
    return c;
}

template <typename T>
T Field(const Bytes& bytes, size_t offset)
{
    T value;
    // memcpy reads fields at any byte offset, whatever their alignment, as the BMP headers
    // require.
    memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <typename T>
void SetField(Bytes& bytes, size_t offset, T value)
{
    memcpy(bytes.data() + offset, &value, sizeof value);
}

// A 5 by 3 24-bit image (rows of 15 bytes padded to 16) with a different colour in every pixel.
COLORREF PatternColor(int x, int y) { return RGB(40 * x + 20, 80 * y + 10, 200 - 30 * x); }

Bytes PatternFile()
{
    BYTE* bits = nullptr;
    CBitmap bitmap;
    // The pattern is drawn into a 32-bit section and then captured. A capture of a deep bitmap is
    // 24-bit, so the file is 5 by 3 at 24 bits with rows of 16 bytes. All pattern values fit 8
    // bits a channel, so every colour survives exactly.
    bitmap.Attach(MakeDibSection(5, 3, 32, &bits));
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                dc.SetPixel(x, y, PatternColor(x, y));
        dc.SelectObject(pOld);
    }
    VXDib image;
    // A 1 by 1 memory canvas provides the DC the capture is made against.
    harness::MemoryCanvas screen(1, 1);
    EXPECT_TRUE(image.CreateFromBitmap(&screen.dc(), &bitmap));
    return BmpBytes(image);
}

// An 8-bit file of 10 by 3 whose pixel at (x, y from the bottom) is index x + 10 * y.
Bytes EightBitFile()
{
    BYTE* bits = nullptr;
    CBitmap bitmap;
    bitmap.Attach(MakeDibSection(10, 3, 8, &bits));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x)
            bits[y * 12 + x] = (BYTE)(x + 10 * y);
    VXDib image;
    harness::MemoryCanvas screen(1, 1);
    EXPECT_TRUE(image.CreateFromBitmap(&screen.dc(), &bitmap));
    return BmpBytes(image);
}

// ---- BMP files ----

TEST(BmpFiles, WritesByteExactFilesAndReadsThemBack)
{
    harness::MemoryCanvas screen(1, 1);
    // The screen DC sets the depth of the compatible bitmap in the first case.
    CWindowDC screenDC(nullptr);
    struct Case {
        const char* name;
        int width, height, bits;  // bits 0: compatible with the screen
        int expectBits;
        // The 4-bit case: 9 pixels of 4 bits is 36 bits, 5 bytes, padded to 8. 16 entries give an
        // offset of 54 + 64 = 118, and two rows bring the file to 134.
        DWORD offBits, rowBytes, fileSize;
    } cases[] = {
        {"screen 600 x 550", 600, 550, 0, 24, 54, 1800, 990054},
        {"8-bit 10 x 3", 10, 3, 8, 8, 1078, 12, 1114},
        {"1-bit 33 x 2", 33, 2, 1, 1, 62, 8, 78},
        {"4-bit 9 x 2", 9, 2, 4, 4, 118, 8, 134},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBitmap bitmap;
        // A compatible bitmap has the screen's depth and is captured as 24 bits.
        if (c.bits == 0)
            ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screenDC, c.width, c.height));
        else
            ASSERT_TRUE(bitmap.Attach(MakeDibSection(c.width, c.height, c.bits, nullptr)));
        // The 1-bit and 4-bit sections are written as created, all zeros.
        if (c.bits == 0 || c.bits == 8)
            PaintHalves(bitmap, c.width, c.height);
        VXDib image;
        ASSERT_TRUE(image.CreateFromBitmap(&screen.dc(), &bitmap));
        EXPECT_EQ(image.GetBitsPerPixel(), c.expectBits);
        std::string path = TempFile(std::string("exact_") + std::to_string(c.bits) + ".bmp");
        ASSERT_TRUE(image.WriteImageFile(path.c_str()));
        Bytes file = FileBytes(path);
        // Asserted before any field is read, so the offsets below stay inside the buffer.
        ASSERT_EQ(file.size(), c.fileSize);
        // The little-endian form of the two letters BM.
        EXPECT_EQ(Field<WORD>(file, 0), 0x4D42);
        EXPECT_EQ(Field<DWORD>(file, 2), c.fileSize);
        EXPECT_EQ(Field<DWORD>(file, 6), 0u);  // both reserved words
        EXPECT_EQ(Field<DWORD>(file, 10), c.offBits);
        EXPECT_EQ(Field<DWORD>(file, 14), 40u);
        EXPECT_EQ(Field<LONG>(file, 18), c.width);
        EXPECT_EQ(Field<LONG>(file, 22), c.height);
        EXPECT_EQ(Field<WORD>(file, 28), c.expectBits);
        EXPECT_EQ(Field<DWORD>(file, 30), 0u);  // BI_RGB
        EXPECT_EQ(Field<DWORD>(file, 34), 0u);  // biSizeImage
        EXPECT_EQ(Field<WORD>(file, 26), 1);    // biPlanes
        for (size_t offset = 38; offset < 54; offset += 4)
            EXPECT_EQ(Field<DWORD>(file, offset), 0u) << "header byte " << offset;  // resolution, colours used
        // Entries run from the end of the headers up to the pixel offset, and each ends with a
        // zero reserved byte.
        for (size_t entry = 54; entry < c.offBits; entry += 4)
            EXPECT_EQ(file[entry + 3], 0) << "colour table entry at " << entry;  // blue, green, red, 0
        EXPECT_EQ(c.offBits + c.rowBytes * c.height, c.fileSize);

        VXDib back;
        ASSERT_TRUE(back.ReadImageFile(path.c_str()));
        EXPECT_EQ(back.GetWidth(), c.width);
        EXPECT_EQ(back.GetHeight(), c.height);
        EXPECT_EQ(back.GetBitsPerPixel(), c.expectBits);
        // Reading the written file back must give the same header, colour table and pixels.
        // Writing it again must give the same bytes.
        EXPECT_TRUE(Snap(back) == Snap(image));
        EXPECT_EQ(BmpBytes(back), file);
    }
}

TEST(BmpFiles, CaptureKeepsPixelsAndRowOrder)
{
    harness::MemoryCanvas screen(1, 1);
    CWindowDC screenDC(nullptr);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screenDC, 600, 550));
    PaintHalves(bitmap, 600, 550);
    VXDib image;
    ASSERT_TRUE(image.CreateFromBitmap(&screen.dc(), &bitmap));
    EXPECT_EQ(Pixel24(image, 0, 0), RGB(0, 255, 0));  // the top-left pixel is the last row of the file
    // The pixel right of the green one is the ordinary red of the left half.
    EXPECT_EQ(Pixel24(image, 1, 0), RGB(255, 0, 0));
    EXPECT_EQ(Pixel24(image, 599, 549), RGB(0, 0, 255));
    EXPECT_EQ(Pixel24(image, 0, 549), RGB(255, 0, 0));
}

TEST(BmpFiles, DeepBitmapsAreCapturedAs24BitWithoutColourTable)
{
    harness::MemoryCanvas screen(1, 1);
    CWindowDC screenDC(nullptr);
    // 16 and 32 bits are DIB sections, and 0 stands for a bitmap compatible with the screen.
    for (int bits : {16, 32, 0}) {
        SCOPED_TRACE(bits);
        CBitmap bitmap;
        if (bits == 0)
            ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screenDC, 20, 10));
        else
            ASSERT_TRUE(bitmap.Attach(MakeDibSection(20, 10, bits, nullptr)));
        PaintHalves(bitmap, 20, 10);
        VXDib image;
        ASSERT_TRUE(image.CreateFromBitmap(&screen.dc(), &bitmap));
        EXPECT_EQ(image.GetBitsPerPixel(), 24);
        EXPECT_EQ(image.GetColorTableSize(), 0);
        EXPECT_EQ(image.GetColorCount(), 0);
        EXPECT_EQ(image.GetPalette(), nullptr);
        // Five bits per channel at 16: full red reads back as at least 0xF8.
        COLORREF left = Pixel24(image, 3, 5), right = Pixel24(image, 15, 5);
        EXPECT_GE(GetRValue(left), 0xF8);
        // A sum of zero means both channels are zero.
        EXPECT_EQ(GetGValue(left) + GetBValue(left), 0);
        EXPECT_GE(GetBValue(right), 0xF8);
        EXPECT_EQ(GetRValue(right) + GetGValue(right), 0);
        // A row of 20 pixels at 3 bytes is 60 bytes, already a multiple of 4. With no table the
        // file is 54 + 600 bytes.
        EXPECT_EQ(BmpBytes(image).size(), 54u + 60u * 10u);
    }
}

TEST(BmpFiles, PaletteImagesKeepTheirColourTableAndPalette)
{
    VXDib image;
    ASSERT_TRUE(ReadBytes(image, EightBitFile()));
    EXPECT_EQ(image.GetColorCount(), 256);
    ASSERT_NE(image.GetPalette(), nullptr);
    EXPECT_EQ(image.GetPalette()->GetEntryCount(), 256);
    // The colour table starts right after the 40-byte header the image keeps.
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<BYTE*>(image.m_lpHeader) + 40);
    for (int i : {0, 1, 77, 255}) {
        PALETTEENTRY pe;
        // One entry asked for, so one entry must come back.
        ASSERT_EQ(image.GetPalette()->GetPaletteEntries(i, 1, &pe), 1u);
        EXPECT_EQ(RGB(pe.peRed, pe.peGreen, pe.peBlue), RGB(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue));
    }
    // Row 2 starts at byte 24 and x 7 adds 7: byte 31 holds 7 + 20 = 27.
    EXPECT_EQ(image.m_lpBits[12 * 2 + 7], 27);  // index x + 10 y at x 7, y 2 (from the bottom)
}

// ---- malformed files ----

struct Spoil {
    // Shown with the failure message of the case.
    const char* name;
    // Changes a copy of a good 8-bit file in place.
    std::function<void(Bytes&)> apply;
};

std::vector<Spoil> SpoiledFiles()
{
    // Each spoil is applied to the 10 by 3 8-bit file of 1114 bytes with pixels at 1078. A height
    // of 4 needs 1078 + 48 = 1126 bytes. A cut at 300 falls inside the table from 54 to 1078, a
    // cut at 30 inside the information header, and a cut at 10 inside the 14-byte file header.
    return {
        {"not BM", [](Bytes& b) { b[1] = 'N'; }},
        {"offset inside the headers", [](Bytes& b) { SetField<DWORD>(b, 10, 53); }},
        {"offset past the end", [](Bytes& b) { SetField<DWORD>(b, 10, (DWORD)b.size() + 1); }},
        {"offset far past the end", [](Bytes& b) { SetField<DWORD>(b, 10, 0xFFFFFF00); }},
        {"information header of 39 bytes", [](Bytes& b) { SetField<DWORD>(b, 14, 39); }},
        {"information header of 12 bytes", [](Bytes& b) { SetField<DWORD>(b, 14, 12); }},
        {"information header past the pixels", [](Bytes& b) { SetField<DWORD>(b, 14, 2000); }},
        {"information header of 4 GB", [](Bytes& b) { SetField<DWORD>(b, 14, 0xFFFFFFF0); }},
        {"16 bits per pixel", [](Bytes& b) { SetField<WORD>(b, 28, 16); }},
        {"32 bits per pixel", [](Bytes& b) { SetField<WORD>(b, 28, 32); }},
        {"3 bits per pixel", [](Bytes& b) { SetField<WORD>(b, 28, 3); }},
        {"run-length compressed", [](Bytes& b) { SetField<DWORD>(b, 30, BI_RLE8); }},
        {"zero width", [](Bytes& b) { SetField<LONG>(b, 18, 0); }},
        {"negative width", [](Bytes& b) { SetField<LONG>(b, 18, -10); }},
        {"zero height", [](Bytes& b) { SetField<LONG>(b, 22, 0); }},
        {"more rows than pixels", [](Bytes& b) { SetField<LONG>(b, 22, 4); }},
        {"huge width", [](Bytes& b) { SetField<LONG>(b, 18, 0x40000000); }},
        {"last pixel byte missing", [](Bytes& b) { b.pop_back(); }},
        {"cut inside the colour table", [](Bytes& b) { b.resize(300); }},
        {"cut inside the information header", [](Bytes& b) { b.resize(30); }},
        {"cut inside the file header", [](Bytes& b) { b.resize(10); }},
        {"empty", [](Bytes& b) { b.clear(); }},
    };
}

TEST(BmpFiles, MalformedFilesAreRejectedAndTheImageKept)
{
    const Bytes good = EightBitFile();
    VXDib image;
    // The image already holds a different picture, 3 pixels wide, so a failed read that touched it
    // would show in the snapshot.
    ASSERT_TRUE(image.ReadImageFile(harness::SourcePath("tests/fixtures/images/rgb24.bmp").c_str()));
    const Snapshot before = Snap(image);
    ASSERT_EQ(before.width, 3);
    for (const Spoil& s : SpoiledFiles()) {
        Bytes bad = good;
        s.apply(bad);
        // Captures the trace output of this one read. Each rejection must log a line containing
        // Warning:.
        CTraceCapture trace;
        EXPECT_FALSE(ReadBytes(image, bad)) << s.name;
        EXPECT_TRUE(Snap(image) == before) << s.name;
        EXPECT_NE(trace.Text().find("Warning:"), std::string::npos) << s.name;
    }
    // The same through a file on disk, and a file that is not there.
    Bytes bad = good;
    // 40 rows of 12 bytes need far more than the 36 bytes of pixels the file has.
    SetField<LONG>(bad, 22, 40);
    std::string path = TempFile("malformed.bmp");
    WriteBytes(path, bad);
    EXPECT_FALSE(image.ReadImageFile(path.c_str()));
    // A path in a folder that does not exist, so the file cannot be opened.
    EXPECT_FALSE(image.ReadImageFile(TempFile("missing/nothing.bmp").c_str()));
    EXPECT_TRUE(Snap(image) == before);
    // A good file is still read afterwards.
    EXPECT_TRUE(ReadBytes(image, good));
    EXPECT_EQ(image.GetWidth(), 10);
}

TEST(BmpFiles, MalformedArchivesAreRejectedAndTheImageKept)
{
    const Bytes good = EightBitFile();
    VXDib image;
    ASSERT_TRUE(image.ReadImageFile(harness::SourcePath("tests/fixtures/images/rgb24.bmp").c_str()));
    const Snapshot before = Snap(image);
    for (const Spoil& s : SpoiledFiles()) {
        Bytes bad = good;
        s.apply(bad);
        // The archive reads the spoiled bytes as a stored image. Unlike ReadImage, Serialize
        // reports the refusal by throwing.
        CMemFile file(bad.empty() ? nullptr : bad.data(), (UINT)bad.size());
        CArchive ar(&file, CArchive::load);
        bool thrown = false;
        try {
            image.Serialize(ar);
        } catch (CArchiveException* e) {
            thrown = true;
            // MFC exceptions are heap objects that the catcher must release.
            e->Delete();
        }
        EXPECT_TRUE(thrown) << s.name;
        EXPECT_TRUE(Snap(image) == before) << s.name;
    }
}

TEST(BmpFiles, AcceptsTopDownRowsLongerHeadersAndShortColourTables)
{
    // The pattern file is 5 by 3 at 24 bits, with 16-byte rows starting at byte 54.
    const Bytes pattern = PatternFile();
    VXDib original;
    ASSERT_TRUE(ReadBytes(original, pattern));

    // Top-down: the rows come in reverse order with a negative height.
    Bytes topDown = pattern;
    // A negative height marks the rows as stored top-down, so the three rows are copied in
    // reverse.
    SetField<LONG>(topDown, 22, -3);
    for (int row = 0; row < 3; ++row)
        memcpy(topDown.data() + 54 + 16 * row, pattern.data() + 54 + 16 * (2 - row), 16);
    VXDib fromTopDown;
    ASSERT_TRUE(ReadBytes(fromTopDown, topDown));
    EXPECT_EQ(fromTopDown.GetHeight(), 3);
    // The image is written back bottom-up, so the bytes equal the original file.
    EXPECT_EQ(BmpBytes(fromTopDown), pattern);

    // A 124-byte information header is read and written back as the 40-byte one.
    Bytes v5 = pattern;
    // 84 zero bytes after the 40-byte header make a 124-byte header. The header size, the pixel
    // offset and the file size are then adjusted to match.
    v5.insert(v5.begin() + 54, 84, 0);
    SetField<DWORD>(v5, 14, 124);
    SetField<DWORD>(v5, 10, 54 + 84);
    SetField<DWORD>(v5, 2, (DWORD)v5.size());
    VXDib fromV5;
    ASSERT_TRUE(ReadBytes(fromV5, v5));
    EXPECT_EQ(fromV5.m_lpHeader->biSize, 40u);
    EXPECT_EQ(BmpBytes(fromV5), pattern);

    // biClrUsed beyond the depth's colours is clamped.
    Bytes eight = EightBitFile();
    // biClrUsed, 32 bytes into the information header that starts at 14.
    SetField<DWORD>(eight, 46, 100000);
    VXDib clamped;
    ASSERT_TRUE(ReadBytes(clamped, eight));
    // Stored as the 256 an 8-bit depth allows.
    EXPECT_EQ(clamped.m_lpHeader->biClrUsed, 256u);
    ASSERT_NE(clamped.GetPalette(), nullptr);
    EXPECT_EQ(clamped.GetPalette()->GetEntryCount(), 256);

    // A four-entry colour table: the pixels follow it; the missing entries are black.
    VXDib shortTable;
    ASSERT_TRUE(shortTable.ReadImageFile(harness::SourcePath("tests/fixtures/images/clrused8.bmp").c_str()));
    EXPECT_EQ(shortTable.GetBitsPerPixel(), 8);
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<BYTE*>(shortTable.m_lpHeader) + 40);
    // Entries 2 and 3 come from the file's four-entry table. Entry 4 lies past the stored entries
    // and is zero.
    EXPECT_EQ(table[2].rgbRed, 0xC0);
    EXPECT_EQ(table[3].rgbGreen, 0xFF);
    EXPECT_EQ(table[4].rgbRed + table[4].rgbGreen + table[4].rgbBlue, 0);
    // The first stored row of the fixture.
    const BYTE bottomRow[4] = {3, 2, 1, 0};
    EXPECT_EQ(memcmp(shortTable.m_lpBits, bottomRow, 4), 0);
    Bytes rewritten = BmpBytes(shortTable);
    EXPECT_EQ(rewritten.size(), 14u + 40u + 1024u + 8u);  // written with the full table
}

// ---- writing ----

TEST(BmpFiles, WriteFailuresAreReportedNotThrown)
{
    // The 5 by 3 pattern image, whose width is checked after every failure below.
    VXDib image;
    ASSERT_TRUE(ReadBytes(image, PatternFile()));
    {
        CTraceCapture trace;
        // The folder does not exist, so opening fails before anything is written.
        EXPECT_FALSE(image.WriteImageFile(TempFile("no_such_folder/out.bmp").c_str()));
        EXPECT_NE(trace.Text().find("Failed to open file"), std::string::npos);
    }
    {
        // A file opened for reading only: writing raises a file exception inside.
        std::string path = TempFile("readonly.bmp");
        // The file has to exist for the read-only open to succeed.
        WriteBytes(path, Bytes(10, 0));
        CFile file(path.c_str(), CFile::modeRead);
        CTraceCapture trace;
        // The file exception is caught inside, logged with ERROR:, and reported as FALSE.
        EXPECT_FALSE(image.WriteImage(&file));
        EXPECT_NE(trace.Text().find("ERROR:"), std::string::npos);
    }
    {
        // A memory file of fixed size that is too small.
        BYTE buffer[100];
        // A grow size of 0 keeps the memory file at 100 bytes, while the image needs 54 + 48 =
        // 102.
        CMemFile file(buffer, sizeof buffer, 0);
        EXPECT_FALSE(image.WriteImage(&file));
    }
    EXPECT_EQ(image.GetWidth(), 5);  // the image itself is untouched
}

namespace {

// Writes the whole image and then reports a failure, as a write that fails part-way would.
class FailingAfterWrite : public VXDib {
protected:
    // Every byte has been written when this runs, so only the FALSE result can stop the temporary
    // file from replacing the target.
    BOOL PostWriteImage() override { return FALSE; }
};

}  // namespace

// An image is written to a temporary file that takes the file's place only when whole: whatever fails,
// an existing image stays as it was and no temporary file is left.
TEST(BmpFiles, AnImageThatCannotBeWrittenWholeLeavesTheOldFile)
{
    const std::string path = TempFile("kept.bmp");
    // A file of recognisable bytes that must survive each failed write.
    const Bytes old(64, 0x5A);
    struct Case {
        const char* what;
        // Returns a guard object whose lifetime keeps the failure in force. The failing-image case
        // returns an empty pointer, because its failure is built into the image.
        std::function<std::shared_ptr<void>()> fail;
        bool failingImage;
    } cases[] = {
        {"temporary file cannot be created", [&path] { return std::make_shared<BlockedTemporaryFile>(path); }, false},
        {"file held open by another program",
         [&path] {
             auto held = std::make_shared<UnreplaceableFile>(path);
             // The obstruction must really be in place, or the case would test nothing.
             EXPECT_TRUE(held->IsInForce());
             return held;
         },
         false},
        {"write fails after the pixels", [] { return std::shared_ptr<void>(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old file is written again for each case, since the previous case's successful write
        // replaced it.
        WriteBytes(path, old);
        VXDib good;
        FailingAfterWrite failing;
        VXDib& image = c.failingImage ? failing : good;
        ASSERT_TRUE(ReadBytes(image, PatternFile()));
        {
            // The guard lives only for this block, so the checks below run after the obstruction
            // is gone.
            const std::shared_ptr<void> failure = c.fail();
            EXPECT_FALSE(image.WriteImageFile(path.c_str()));
        }
        EXPECT_EQ(old, FileBytes(path));
        // No temporary file named after the target may be left behind.
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA((path + ".tmp").c_str()));
        // The same image goes through once nothing stands in the way.
        if (!c.failingImage) {
            // The write succeeds once the guard is gone, so it was the obstruction that caused the
            // failure.
            ASSERT_TRUE(image.WriteImageFile(path.c_str()));
            EXPECT_EQ(BmpBytes(image), FileBytes(path));
        }
    }
}

TEST(BmpFiles, FileObjectsAreReusedButACallersFileIsLeftAlone)
{
    VXDib image;
    ASSERT_TRUE(ReadBytes(image, PatternFile()));
    std::string first = TempFile("reuse1.bmp"), second = TempFile("reuse2.bmp");
    // WriteImageFile opens its own CFile and keeps it as the current file.
    ASSERT_TRUE(image.WriteImageFile(first.c_str()));
    CFile* pOwn = image.GetCurrentFile();
    ASSERT_NE(pOwn, nullptr);
    ASSERT_TRUE(image.WriteImageFile(second.c_str()));
    // The second file is written through the same CFile object, not a new one.
    EXPECT_EQ(image.GetCurrentFile(), pOwn);
    EXPECT_EQ(FileBytes(first), FileBytes(second));

    CMemFile callers;
    // A file the caller hands in is written to but not kept.
    ASSERT_TRUE(image.WriteImage(&callers));
    ASSERT_TRUE(image.WriteImageFile(first.c_str()));
    // After this write the image's current file is its own object again, never the caller's memory
    // file.
    EXPECT_NE(image.GetCurrentFile(), static_cast<CFile*>(&callers));
    // Both writes produced the whole image.
    EXPECT_EQ(callers.GetLength(), FileBytes(first).size());
}

// ---- device bitmaps and drawing ----

TEST(BmpFiles, DeviceBitmapsAreNeitherFlippedNorSkewed)
{
    std::string path = TempFile("pattern.bmp");
    WriteBytes(path, PatternFile());
    CWindowDC screenDC(nullptr);
    harness::MemoryCanvas memory(1, 1);
    // The same bitmap is made against the screen and against a memory DC.
    for (CDC* pDC : {static_cast<CDC*>(&screenDC), &memory.dc()}) {
        VXDib image;
        // MakeBitmap reads the file and returns a new bitmap that the caller deletes.
        std::unique_ptr<CBitmap> made(image.MakeBitmap(pDC, path.c_str()));
        ASSERT_NE(made, nullptr);
        // Made from the image already loaded by the call above.
        std::unique_ptr<CBitmap> stretched(image.MakeBitmapStretched(pDC));
        ASSERT_NE(stretched, nullptr);
        BITMAP bm;
        made->GetBitmap(&bm);
        EXPECT_EQ(bm.bmWidth, 5);
        EXPECT_EQ(bm.bmHeight, 3);
        // A device bitmap deeper than 8 bits shows the pattern's colours without any palette.
        EXPECT_GT(bm.bmBitsPixel, 8);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                // Matching every pixel shows the rows are not flipped and the padding has not
                // shifted them sideways.
                EXPECT_EQ(ImageBitmapPixel(*made, x, y), PatternColor(x, y)) << x << "," << y;
                EXPECT_EQ(ImageBitmapPixel(*stretched, x, y), PatternColor(x, y)) << x << "," << y;
            }
    }
    VXDib image;
    CWindowDC dc(nullptr);
    // A file that is not there gives a null bitmap.
    EXPECT_EQ(image.MakeBitmap(&dc, TempFile("missing.bmp").c_str()), nullptr);
}

TEST(BmpFiles, PaletteDisplaysDrawOtherDepthsThroughAHalftonePalette)
{
    TestDib image;
    // A palette display makes the 24-bit image draw through halftoning.
    image.SetDisplayDepth(8);
    ASSERT_TRUE(ReadBytes(image, PatternFile()));
    EXPECT_TRUE(image.IsHalftone());
    harness::MemoryCanvas canvas(5, 3, RGB(1, 2, 3));
    // The return value is the number of scan lines drawn, all 3.
    EXPECT_EQ(image.StretchDIBits(&canvas.dc(), 0, 0, 5, 3, 0, 0, 5, 3, image.m_lpBits,
                                  reinterpret_cast<BITMAPINFO*>(image.m_lpHeader), DIB_RGB_COLORS, SRCCOPY),
              3);
    // The canvas starts in a colour the pattern does not use. Halftoned colours are not exact, so
    // the test only checks that both corners were painted.
    EXPECT_NE(canvas.Pixel(0, 0), RGB(1, 2, 3));
    EXPECT_NE(canvas.Pixel(4, 2), RGB(1, 2, 3));
    // The DC keeps its own palette and stretch mode.
    EXPECT_EQ(::GetCurrentObject(canvas.dc().m_hDC, OBJ_PAL), ::GetStockObject(DEFAULT_PALETTE));
    EXPECT_NE(::GetStretchBltMode(canvas.dc().m_hDC), HALFTONE);

    TestDib plain;  // a true-colour display draws directly
    plain.SetDisplayDepth(0);
    ASSERT_TRUE(ReadBytes(plain, PatternFile()));
    EXPECT_FALSE(plain.IsHalftone());
    harness::MemoryCanvas direct(5, 3);
    EXPECT_EQ(plain.StretchDIBits(&direct.dc(), 0, 0, 5, 3, 0, 0, 5, 3, plain.m_lpBits,
                                  reinterpret_cast<BITMAPINFO*>(plain.m_lpHeader), DIB_RGB_COLORS, SRCCOPY),
              3);
    // Drawn directly, the pixel keeps its exact colour.
    EXPECT_EQ(direct.Pixel(1, 2), PatternColor(1, 2));
}

// ---- copies, padding, cache, archives ----

TEST(Images, CopyIsDeepAndTakeEmptiesTheSource)
{
    VXDib original;
    ASSERT_TRUE(ReadBytes(original, EightBitFile()));
    VXDib copy;
    // CopyImage gives the copy its own header, pixels and palette.
    ASSERT_TRUE(copy.CopyImage(&original));
    EXPECT_TRUE(Snap(copy) == Snap(original));
    ASSERT_NE(copy.GetPalette(), nullptr);
    // A separate palette object, not a shared pointer.
    EXPECT_NE(copy.GetPalette(), original.GetPalette());
    // Changing the copy's pixels leaves the original as it was, so the buffers are separate.
    copy.m_lpBits[0] ^= 0xFF;
    EXPECT_FALSE(Snap(copy) == Snap(original));

    const Snapshot kept = Snap(original);
    CPalette* pPalette = original.GetPalette();
    VXDib taker;
    // TakeImage moves the header, pixels and palette object to the taker and leaves the source
    // with nothing.
    ASSERT_TRUE(taker.TakeImage(&original));
    EXPECT_TRUE(Snap(taker) == kept);
    EXPECT_EQ(taker.GetPalette(), pPalette);
    EXPECT_EQ(original.m_lpBits, nullptr);
    EXPECT_EQ(original.m_lpHeader, nullptr);
    EXPECT_EQ(original.GetPalette(), nullptr);
}

TEST(Images, UnpadAndPadRestoreTheRows)
{
    VXDib image;
    ASSERT_TRUE(ReadBytes(image, PatternFile()));
    ASSERT_TRUE(image.IsPadded());
    // 15 bytes of pixels in each 16-byte row.
    EXPECT_EQ(image.GetPadBytes(), 1);
    // Three padded rows of 16 bytes.
    const Bytes padded(image.m_lpBits, image.m_lpBits + 48);
    // After unpadding the rows lie back to back, 15 bytes apart.
    ASSERT_TRUE(image.UnpadBits());
    EXPECT_FALSE(image.IsPadded());
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(memcmp(image.m_lpBits + 15 * row, padded.data() + 16 * row, 15), 0) << row;
    ASSERT_TRUE(image.Padbits());
    EXPECT_TRUE(image.IsPadded());
    EXPECT_EQ(Bytes(image.m_lpBits, image.m_lpBits + 48), padded);
}

// The padded width and the default header's image size are worked out in 64 bits: the widest images
// whose sizes an int (and the header's DWORD) holds are completed, a wider or larger one is refused.
TEST(Images, TheWidestImagesArePaddedWithoutOverflowAndWiderOnesRefused)
{
    // Each case sets only a size and expects LoadImage to complete the image or refuse it. Padding
    // can succeed where loading is refused: three rows of the widest padded width have a padded
    // width but no header.
    const struct {
        int width, height, bits;
        int padded;  // 0: the width is refused
        // Whether LoadImage completes the image.
        bool loads;
    } cases[] = {
        {VX_BMP_MAX_WIDTH, 1, 1, VX_BMP_MAX_WIDTH, true},
        {VX_BMP_MAX_WIDTH + 1, 1, 1, VX_BMP_MAX_WIDTH + 4, true},  // its width at 8 bits, plus 31, is past an int
        {0x7FFFFFFC, 2, 1, 0x7FFFFFFC, true},                      // the widest padded width, twice: 4 GB - 8
        {0x7FFFFFFC, 3, 1, 0x7FFFFFFC, false},                     // three such rows are past the header's size
        {0x7FFFFFFD, 1, 1, 0, false},                              // padded, past an int
        {715827881, 1, 24, 715827884, true},                       // 24-bit rows of 2 GB - 4 bytes
        {715827882, 1, 24, 0, false},                              // 24-bit rows past an int
        {-4, 1, 8, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " x " + std::to_string(c.bits));
        TestDib image;
        // The size is set as a format's reader would leave it, with no header or pixels yet.
        image.SetReadSize(c.width, c.height, c.bits);
        EXPECT_EQ(c.loads, image.LoadImage() != FALSE);
        EXPECT_EQ(c.padded, image.GetPaddedWidth());
        // Padding and unpadding succeed exactly when the padded width is not 0, whether the image
        // loaded or not.
        EXPECT_EQ(c.padded != 0, image.Padbits() != FALSE);
        EXPECT_EQ(c.padded != 0, image.UnpadBits() != FALSE);
        if (c.loads) {
            ASSERT_NE(image.m_lpHeader, nullptr);
            EXPECT_EQ(image.m_lpHeader->biWidth, c.width);
            // biSizeImage is the padded width times the height, which in the 2-row case only fits
            // the DWORD.
            EXPECT_EQ(image.m_lpHeader->biSizeImage, (DWORD)((ULONGLONG)c.padded * c.height));
        } else {
            // A refused image has no header allocated.
            EXPECT_EQ(image.m_lpHeader, nullptr);
        }
    }
}

TEST(Images, CacheWritesAndReadsThroughASmallBuffer)
{
    // Byte values that differ from their neighbours, so a misplaced chunk would show.
    Bytes data(70);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = (BYTE)(i * 7 + 1);
    TestDib image;
    {
        // Turns an assertion into a thrown CAssertionFailure for the length of this block.
        CAssertHookScope hook;
        EXPECT_THROW(image.InitCache(16, 0), CAssertionFailure);  // no current file
    }
    CMemFile out;
    image.SetCurrentFile(&out);
    // A 16-byte cache, with 0 for writing here and 1 for reading below.
    ASSERT_TRUE(image.InitCache(16, 0));
    // Seven writes of 10 bytes each, 70 in all.
    for (size_t i = 0; i < data.size(); i += 10)
        EXPECT_EQ(image.CachedWrite(data.data() + i, 10), 10);
    // The cache is written out each time it fills, so 64 bytes have reached the file and 6 are
    // still waiting.
    EXPECT_EQ(out.GetLength(), 64u);  // four full caches so far
    // Flushing writes out the last 6 bytes.
    ASSERT_TRUE(image.FlushCache());
    ASSERT_EQ(out.GetLength(), 70u);

    // Reading starts again from the first byte.
    out.SeekToBegin();
    ASSERT_TRUE(image.InitCache(16, 1));
    Bytes back(data.size());
    // Seven reads of 9 bytes take the first 63.
    for (size_t i = 0; i < 63; i += 9)
        EXPECT_EQ(image.CachedRead(back.data() + i, 9), 9);
    // Only 7 of the 20 requested bytes remain, and the count read says so.
    EXPECT_EQ(image.CachedRead(back.data() + 63, 20), 7);  // the file gives out
    EXPECT_EQ(back, data);
    image.ResetCache();
    // The memory file is a local, so the image's pointer to it is cleared before it goes away.
    image.SetCurrentFile(nullptr);
}

TEST(Images, ArchiveFormIsTheBmpStreamUnderAClassRecord)
{
    const Bytes file = EightBitFile();
    VXDib image;
    ASSERT_TRUE(ReadBytes(image, file));
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        // Stored through a CObject pointer, so a class record comes first.
        ar << static_cast<CObject*>(&image);
        // Close flushes the archive into the memory file before its bytes are read.
        ar.Close();
    }
    Bytes stored(mem.GetLength());
    mem.SeekToBegin();
    mem.Read(stored.data(), (UINT)stored.size());
    // new-class tag, schema 1, name length 5, "VXDib", then the file's bytes
    const BYTE record[] = {0xFF, 0xFF, 1, 0, 5, 0, 'V', 'X', 'D', 'i', 'b'};
    // The class record is 11 bytes, and the rest is exactly the BMP file.
    ASSERT_EQ(stored.size(), sizeof record + file.size());
    EXPECT_EQ(memcmp(stored.data(), record, sizeof record), 0);
    EXPECT_EQ(Bytes(stored.begin() + sizeof record, stored.end()), file);

    mem.SeekToBegin();
    CArchive ar(&mem, CArchive::load);
    VXDib* pLoaded = nullptr;
    // The class record lets the archive create a VXDib itself, which the caller then owns.
    ar >> pLoaded;
    ASSERT_NE(pLoaded, nullptr);
    std::unique_ptr<VXDib> loaded(pLoaded);
    EXPECT_TRUE(Snap(*loaded) == Snap(image));
    // A palette is built again from the stored colour table.
    EXPECT_NE(loaded->GetPalette(), nullptr);
}

// ---- system-colour bitmaps ----

TEST(SysColorBitmaps, TheFourGreysBecomeTheButtonColours)
{
    CBitmap bitmap;
    ASSERT_TRUE(LoadSysColorBitmap(&bitmap, MAKEINTRESOURCE(IDB_TEST_GREY4)));
    BITMAP bm;
    bitmap.GetBitmap(&bm);
    // 7 columns, one per case below, over 2 rows.
    EXPECT_EQ(bm.bmWidth, 7);
    EXPECT_EQ(bm.bmHeight, 2);
    struct Case {
        int x;
        COLORREF expected;
    } cases[] = {
        {0, ::GetSysColor(COLOR_BTNTEXT)},
        {1, ::GetSysColor(COLOR_BTNSHADOW)},
        {2, ::GetSysColor(COLOR_BTNFACE)},
        {3, ::GetSysColor(COLOR_BTNHIGHLIGHT)},
        {4, RGB(128, 128, 0)},  // dark yellow stays
        {5, RGB(192, 192, 192)},  // a grey with a reserved byte is not one of the four
        {6, RGB(255, 0, 0)},
    };
    // Both rows of each column hold the same colour.
    for (const Case& c : cases)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(ImageBitmapPixel(bitmap, c.x, y), c.expected) << c.x << "," << y;
}

TEST(SysColorBitmaps, ShortColourTablesAndDeepBitmapsLoadSafely)
{
    CBitmap shortTable;
    // A fixture with a colour table shorter than 8 bits allows. Its greys are still mapped to
    // button colours.
    ASSERT_TRUE(LoadSysColorBitmap(&shortTable, MAKEINTRESOURCE(IDB_TEST_CLRUSED8)));
    EXPECT_EQ(ImageBitmapPixel(shortTable, 0, 0), ::GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(ImageBitmapPixel(shortTable, 2, 0), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ImageBitmapPixel(shortTable, 0, 1), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(ImageBitmapPixel(shortTable, 3, 1), ::GetSysColor(COLOR_BTNTEXT));

    CBitmap deep;  // 24 bits: no colour table, loaded as it is
    ASSERT_TRUE(LoadSysColorBitmap(&deep, MAKEINTRESOURCE(IDB_TEST_RGB24)));
    EXPECT_EQ(ImageBitmapPixel(deep, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(ImageBitmapPixel(deep, 2, 0), RGB(0, 0, 255));
    EXPECT_EQ(ImageBitmapPixel(deep, 1, 1), RGB(128, 128, 128));
    EXPECT_EQ(ImageBitmapPixel(deep, 2, 1), RGB(255, 255, 255));
}

TEST(SysColorBitmaps, MissingResourceOrFullBitmap)
{
    CBitmap bitmap;
    // 2199 names no bitmap resource among the test ids, so loading fails and the bitmap stays
    // empty.
    EXPECT_FALSE(LoadSysColorBitmap(&bitmap, MAKEINTRESOURCE(2199)));
    EXPECT_EQ(bitmap.m_hObject, nullptr);
    ASSERT_TRUE(LoadSysColorBitmap(&bitmap, MAKEINTRESOURCE(IDB_TEST_GREY4)));
    // The handle loaded by the first call.
    HGDIOBJ hFirst = bitmap.m_hObject;
    CAssertHookScope hook;
    // Loading into a bitmap that already holds one asserts, and the handle it had is kept.
    EXPECT_THROW(LoadSysColorBitmap(&bitmap, MAKEINTRESOURCE(IDB_TEST_GREY4)), CAssertionFailure);
    EXPECT_EQ(bitmap.m_hObject, hFirst);
}

// ---- the splash window ----

class CountedSplash : public VXSplashWnd {
public:
    // Every splash in these tests shows the same 8-bit fixture.
    CountedSplash(UINT nDisplayTime, BOOL bStayUntilClosed = FALSE, BOOL bTopmost = FALSE)
        : VXSplashWnd(IDB_TEST_SPLASH8, nDisplayTime, bStayUntilClosed, bTopmost)
    {
    }
    // The splash deletes itself when closed, so the test counts deletions instead of deleting it.
    ~CountedSplash() override { ++s_deleted; }
    // Reset before each splash, so a count of 1 means exactly one deletion.
    static int s_deleted;
};
int CountedSplash::s_deleted = 0;

std::string WindowText(HWND hWnd)
{
    // Longer titles are cut at 127 characters.
    char text[128] = "";
    ::GetWindowText(hWnd, text, sizeof text);
    return text;
}

TEST(SplashWindow, ShownCentredUnderAHiddenOwnerAndPainted)
{
    CountedSplash::s_deleted = 0;
    // Never deleted by the test: closing the window deletes the object, as the count below shows.
    CountedSplash* pSplash = new CountedSplash(60000);
    ASSERT_TRUE(pSplash->Create(nullptr, WS_POPUP | WS_VISIBLE));
    HWND hWnd = pSplash->m_hWnd;
    EXPECT_TRUE(::IsWindowVisible(hWnd));
    EXPECT_EQ(WindowText(hWnd), "VXSplashWnd");
    // With no owner of the test's own, the splash sits above other windows and keeps off the tool
    // window style.
    EXPECT_TRUE(::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_FALSE(::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    // The splash creates a hidden window of its own to own it.
    HWND hOwner = ::GetWindow(hWnd, GW_OWNER);
    ASSERT_NE(hOwner, nullptr);
    EXPECT_EQ(WindowText(hOwner), "VXSplashWndParent");
    EXPECT_FALSE(::IsWindowVisible(hOwner));

    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    // The fixture bitmap is 40 by 30, and the window takes its size.
    CPoint expected = VXSplashPosition(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN), 40, 30);
    EXPECT_EQ(rc.left, expected.x);
    EXPECT_EQ(rc.top, expected.y);
    EXPECT_EQ(rc.right - rc.left, 40);
    EXPECT_EQ(rc.bottom - rc.top, 30);

    // Three points of the painted window must show the fixture's colours.
    auto canvas = harness::CaptureWindow(hWnd);
    EXPECT_EQ(canvas->Pixel(5, 5), RGB(0, 255, 0));
    EXPECT_EQ(canvas->Pixel(30, 5), RGB(255, 0, 0));
    EXPECT_EQ(canvas->Pixel(30, 25), RGB(0, 0, 255));
    harness::SaveScreenshot(hWnd, "splash");

    // Dismiss destroys the window and deletes the object before it returns.
    pSplash->Dismiss();
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(CountedSplash::s_deleted, 1);
    // The hidden owner goes once the messages its closing needs have been handled.
    harness::PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(hOwner));  // closing the splash closes its owner
}

TEST(SplashWindow, ClosedByItsTimerOrAClickAndDeletedOnce)
{
    struct Case {
        const char* name;
        // What closes the splash in this case, given its window handle.
        std::function<void(HWND)> close;
    } cases[] = {
        {"display time", [](HWND) {}},
        {"posted timer message", [](HWND h) { ::PostMessage(h, WM_TIMER, VX_SPLASH_TIMER_ID, 0); }},
        {"click", [](HWND h) { ::PostMessage(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3)); }},
        {"key", [](HWND h) { ::PostMessage(h, WM_KEYDOWN, VK_SPACE, 0); }},
        {"timer, click and the application at once",
         [](HWND h) {
             ::PostMessage(h, WM_TIMER, VX_SPLASH_TIMER_ID, 0);
             ::PostMessage(h, WM_TIMER, VX_SPLASH_TIMER_ID, 0);
             ::PostMessage(h, WM_LBUTTONDOWN, MK_LBUTTON, 0);
             EXPECT_TRUE(VXSplashWnd::CloseSplash(h));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountedSplash::s_deleted = 0;
        // Only the timer case gets a short display time. The others get a minute, so only their
        // action can close them.
        CountedSplash* pSplash = new CountedSplash(std::string(c.name) == "display time" ? 50 : 60000);
        ASSERT_TRUE(pSplash->Create());
        HWND hWnd = pSplash->m_hWnd;
        HWND hOwner = ::GetWindow(hWnd, GW_OWNER);
        c.close(hWnd);
        EXPECT_TRUE(harness::PumpUntil([&] { return !::IsWindow(hWnd); }));
        // Gives the extra messages posted to the dead window time to arrive, and the deletion
        // count must still be 1.
        harness::PumpFor(20);
        EXPECT_EQ(CountedSplash::s_deleted, 1);
        EXPECT_FALSE(::IsWindow(hOwner));
        // The application's own close comes too late: nothing is left to close.
        EXPECT_FALSE(VXSplashWnd::CloseSplash(hWnd));
        EXPECT_EQ(CountedSplash::s_deleted, 1);
    }
}

TEST(SplashWindow, StayUntilClosedHasNoTimerAndIgnoresClicksUntilADisplayTimeIsSet)
{
    // A short display time that would close it at once, were a timer running.
    CountedSplash::s_deleted = 0;
    // Stay-until-closed with a 20 ms display time.
    CountedSplash* pSplash = new CountedSplash(20, TRUE);
    ASSERT_TRUE(pSplash->Create());
    HWND hWnd = pSplash->m_hWnd;
    ::PostMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ::PostMessage(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    // Far longer than the 20 ms, yet neither the click, the key nor a timer closes the splash.
    harness::PumpFor(150);
    EXPECT_TRUE(::IsWindow(hWnd));
    // A display time lifts the exemption: a click closes it now.
    pSplash->SetDisplayTime(60000);
    ::PostMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_TRUE(harness::PumpUntil([&] { return !::IsWindow(hWnd); }));
    EXPECT_EQ(CountedSplash::s_deleted, 1);

    // ... and starts the timer.
    CountedSplash::s_deleted = 0;
    pSplash = new CountedSplash(60000, TRUE);
    ASSERT_TRUE(pSplash->Create());
    hWnd = pSplash->m_hWnd;
    // The display time set after Create starts a timer of its own.
    pSplash->SetDisplayTime(30);
    EXPECT_TRUE(harness::PumpUntil([&] { return !::IsWindow(hWnd); }));
    EXPECT_EQ(CountedSplash::s_deleted, 1);

    // Without close-on-click a click does nothing either.
    CountedSplash::s_deleted = 0;
    pSplash = new CountedSplash(60000);
    // Set before Create.
    pSplash->SetCloseOnClick(FALSE);
    ASSERT_TRUE(pSplash->Create());
    hWnd = pSplash->m_hWnd;
    ::PostMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    harness::PumpFor(30);
    EXPECT_TRUE(::IsWindow(hWnd));
    // CloseSplash still closes a splash that ignores clicks.
    EXPECT_TRUE(VXSplashWnd::CloseSplash(hWnd));
    EXPECT_EQ(CountedSplash::s_deleted, 1);
}

TEST(SplashWindow, OwnedByTheMainWindowWhenThereIsOne)
{
    CWnd mainWnd;
    ASSERT_TRUE(mainWnd.CreateEx(0, AfxRegisterWndClass(0), "Main", WS_POPUP, 0, 0, 100, 100, NULL, (HMENU)0));
    CWinThread* pThread = AfxGetThread();
    ASSERT_NE(pThread, nullptr);
    CWnd* pOldMain = pThread->m_pMainWnd;
    // The splash looks for the thread's main window while it is created.
    pThread->m_pMainWnd = &mainWnd;
    CountedSplash::s_deleted = 0;
    CountedSplash* pSplash = new CountedSplash(60000);
    BOOL bCreated = pSplash->Create();
    // Restored before any assertion can return early, so the thread never keeps pointing at this
    // local window.
    pThread->m_pMainWnd = pOldMain;
    ASSERT_TRUE(bCreated);
    HWND hWnd = pSplash->m_hWnd;
    // With a main window to own it, the splash makes no hidden owner.
    EXPECT_EQ(::GetWindow(hWnd, GW_OWNER), mainWnd.m_hWnd);  // no hidden owner of its own
    // Not topmost when owned by a real window.
    EXPECT_FALSE(::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    pSplash->Dismiss();
    EXPECT_EQ(CountedSplash::s_deleted, 1);
    // Only the splash and its own windows are closed.
    EXPECT_TRUE(::IsWindow(mainWnd.m_hWnd));  // closing the splash leaves the main window alone
    mainWnd.DestroyWindow();
}

TEST(SplashWindow, CustomTitleShowsOnTheTaskBarWithoutHiddenOwner)
{
    CountedSplash::s_deleted = 0;
    CountedSplash* pSplash = new CountedSplash(60000);
    // The title is set before Create, since the window takes it when created.
    pSplash->SetTitle("Starting Corvane");
    // The tool window style asked for here is dropped so that the splash shows on the task bar.
    // Without WS_VISIBLE it stays hidden.
    ASSERT_TRUE(pSplash->Create(nullptr, WS_POPUP, WS_EX_TOOLWINDOW));
    HWND hWnd = pSplash->m_hWnd;
    EXPECT_EQ(WindowText(hWnd), "Starting Corvane");
    // A custom title means no owner at all, hidden or not.
    EXPECT_EQ(::GetWindow(hWnd, GW_OWNER), nullptr);
    LONG exStyle = ::GetWindowLong(hWnd, GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_APPWINDOW);
    EXPECT_FALSE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(exStyle & WS_EX_TOPMOST);
    EXPECT_FALSE(::IsWindowVisible(hWnd));
    // Topmost can be switched on after creation and changes the window's style at once.
    pSplash->SetTopmost(TRUE);
    EXPECT_TRUE(::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    pSplash->Dismiss();
    EXPECT_EQ(CountedSplash::s_deleted, 1);
}

TEST(SplashWindow, ModalSplashDisablesItsParentUntilClosed)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "Parent", WS_POPUP, 0, 0, 100, 100, NULL, (HMENU)0));
    CountedSplash::s_deleted = 0;
    CountedSplash* pSplash = new CountedSplash(60000);
    ASSERT_TRUE(pSplash->Create(&parent, WS_POPUP | WS_VISIBLE));
    HWND hWnd = pSplash->m_hWnd;
    // The given parent becomes the owner, and the splash is not made topmost.
    EXPECT_EQ(::GetWindow(hWnd, GW_OWNER), parent.m_hWnd);
    EXPECT_FALSE(::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // Modal disables the parent while the splash itself stays enabled.
    pSplash->SetModal(TRUE);
    EXPECT_FALSE(parent.IsWindowEnabled());
    EXPECT_TRUE(::IsWindowEnabled(hWnd));
    ::PostMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_TRUE(harness::PumpUntil([&] { return !::IsWindow(hWnd); }));
    // Closing the splash enables the parent again.
    EXPECT_TRUE(parent.IsWindowEnabled());
    EXPECT_EQ(CountedSplash::s_deleted, 1);
    parent.DestroyWindow();
}

}  // namespace
