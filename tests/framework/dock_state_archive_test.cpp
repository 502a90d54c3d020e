// Saved bar layouts in archives: byte images of versions 1 and 2 against hand-built bytes, reading
// them back, scaling from another screen size, extra state, and damaged streams refused whole.
#include "DockStateFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dockstate_test;

namespace {

// Little-endian byte image built field by field.
struct Image {
    std::vector<BYTE> bytes;
    // Holds the image in written order, so a test can compare it byte for byte with what Store
    // returns.
    Image& D(DWORD dw)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back((BYTE)(dw >> (8 * i)));
        return *this;
    }
    // The cast keeps the bit pattern, so negatives come out in two's complement: L(-1) adds FF FF
    // FF FF.
    Image& L(LONG l) { return D((DWORD)l); }
    Image& W(WORD w)
    {
        bytes.push_back((BYTE)w);
        bytes.push_back((BYTE)(w >> 8));
        return *this;
    }
    Image& S(const std::string& text)
    {
        bytes.push_back((BYTE)text.size());
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
};

std::vector<BYTE> Store(VXDockState& state)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        state.Serialize(ar);
        ar.Close();
    }
    DWORD nLength = file.GetLength();
    // Detach hands the memory file's buffer to the caller, which is why it is released with free
    // after the copy.
    BYTE* pData = file.Detach();
    std::vector<BYTE> bytes(pData, pData + nLength);
    free(pData);
    return bytes;
}

// Loads the image; true when it was accepted, false when it raised the archive exception.
bool Load(VXDockState& state, std::vector<BYTE> bytes, int* pCause = NULL)
{
    // The vector is taken by value, so the buffer the memory file reads stays alive for the whole
    // load. Only CArchiveException is caught, and any other exception passes to the test.
    CMemFile file(bytes.data(), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    try {
        state.Serialize(ar);
    } catch (CArchiveException* e) {
        if (pCause)
            *pCause = e->m_cause;
        // MFC exceptions are heap objects released with Delete rather than the delete operator.
        e->Delete();
        return false;
    }
    return true;
}

CSize Screen()
{
    CDockState probe;
    return probe.GetScreenSize();
}

// The docked toolbar's record; bVersion2 adds the MRU block.
void ToolBarRecord(Image& img, bool bVersion2)
{
    // Bar ID 0x81 comes first and the position (10, 2) closes this group. A field out of order
    // fails the byte comparison even if the read-back would still agree.
    img.D(0x81).D(1).D(0).D(0).L(10).L(2);
    if (bVersion2)
        img.D(32767).D(1).D(AFX_IDW_DOCKBAR_TOP).L(10).L(2).L(110).L(30).D(0x2000).L(300).L(200);
    // Style 0x0F00 and ex-style 0x0100, then the share written as millionths: "250000" is 0.25.
    img.D(0x0F00).D(0x0100).D(0).D(0).S("250000");
    // Three size pairs follow: float 120×40, horizontal dock 100×28, vertical dock 30×200. The
    // last DWORD is the type ID, and at 0 no extra state follows it.
    img.L(120).L(40).L(100).L(28).L(30).L(200).D(0).D(0xF000).D(0);
    // A toolbar carries no bar-ID list, so its count is zero.
    img.W(0);
}

void DockBarRecord(Image& img, bool bVersion2)
{
    img.D(AFX_IDW_DOCKBAR_TOP).D(1).D(0).D(0).L(-1).L(-1);
    if (bVersion2)
        img.D(32767).D(0);
    img.D(0).D(0).D(0).D(0).S("0");
    img.L(0).L(0).L(0).L(0).L(0).L(0).D(0).D(0).D(0);
    // A count of three, then the IDs 0, 0x81, 0 that TwoRecords passes to DockBar.
    img.W(3).D(0).D(0x81).D(0);
}

void TwoRecords(VXDockState& state)
{
    state.AddBarInfo(DockedToolBar());
    state.AddBarInfo(DockBar(AFX_IDW_DOCKBAR_TOP, {0, 0x81, 0}));
}

TEST(DockStateArchive, VersionTwoImageMatchesTheHandBuiltBytesAndReadsBack)
{
    VXDockState state;
    TwoRecords(state);
    EXPECT_EQ(state.m_dwVersion, 2u);
    Image want;
    // The header is the version, the screen width and height, and a WORD record count of 2.
    want.D(2).L(Screen().cx).L(Screen().cy).W(2);
    ToolBarRecord(want, true);
    DockBarRecord(want, true);
    std::vector<BYTE> bytes = Store(state);
    EXPECT_EQ(bytes, want.bytes);
    ASSERT_GE(bytes.size(), 4u);
    // The version is checked on its own as well, so a fault in the header shows up even when the
    // whole image differs.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 4), std::vector<BYTE>({2, 0, 0, 0}));

    VXDockState loaded;
    ASSERT_TRUE(Load(loaded, bytes));
    ASSERT_EQ(loaded.GetBarInfoCount(), 2);
    for (int i = 0; i < 2; ++i)
        ExpectSameRecord(*state.GetBarInfo(i), *loaded.GetBarInfo(i));
    EXPECT_TRUE(loaded.GetBarInfo(1)->m_bDockBar);
}

TEST(DockStateArchive, VersionOneHasNoScreenSizeNoMRUBlockAndLoadsAsVersionTwo)
{
    VXDockState state;
    // A version-1 store writes neither the screen size nor the MRU blocks.
    state.m_dwVersion = 1;
    TwoRecords(state);
    Image want;
    want.D(1).W(2);
    ToolBarRecord(want, false);
    DockBarRecord(want, false);
    std::vector<BYTE> bytes = Store(state);
    EXPECT_EQ(bytes, want.bytes);

    VXDockState loaded;
    ASSERT_TRUE(Load(loaded, bytes));
    // A version-1 image is read back as version 2, with the MRU fields left at their defaults.
    EXPECT_EQ(loaded.m_dwVersion, 2u);
    ASSERT_EQ(loaded.GetBarInfoCount(), 2);
    ExpectSameRecord(*state.GetBarInfo(0), *loaded.GetBarInfo(0), false);
    EXPECT_FALSE(loaded.GetBarInfo(0)->m_bDocking) << "no MRU block in version 1";
    EXPECT_EQ(loaded.GetBarInfo(0)->m_nMRUWidth, 32767);
    EXPECT_EQ(loaded.GetBarInfo(0)->m_dwExStyle, 0x0100u) << "framework fields are still there";
    EXPECT_FLOAT_EQ(loaded.GetBarInfo(0)->m_fPctWidth, 0.25f);
}

TEST(DockStateArchive, LoadingReplacesTheRecordsAlreadyThere)
{
    VXDockState state;
    TwoRecords(state);
    std::vector<BYTE> bytes = Store(state);
    VXDockState loaded;
    // This left dock bar must disappear: an archive load replaces the records rather than
    // appending to them.
    loaded.AddBarInfo(DockBar(AFX_IDW_DOCKBAR_LEFT, {0, 5, 0}));
    ASSERT_TRUE(Load(loaded, bytes));
    ASSERT_EQ(loaded.GetBarInfoCount(), 2);
    EXPECT_EQ(loaded.GetBarInfo(0)->m_nBarID, 0x81u);
}

TEST(DockStateArchive, PositionsFromAScreenTwiceAsLargeAreHalved)
{
    VXDockState state;
    VXControlBarInfo* pInfo = DockedToolBar();
    pInfo->m_pointPos = CPoint(200, 100);
    pInfo->m_rectMRUDockPos = CRect(200, 100, 400, 160);
    pInfo->m_ptMRUFloatPos = CPoint(600, 400);
    state.AddBarInfo(pInfo);
    std::vector<BYTE> bytes = Store(state);
    Image big;
    big.L(Screen().cx * 2).L(Screen().cy * 2);
    // Offset 4 skips the version DWORD and lands on the stored width and height, which are
    // overwritten with double the current screen.
    std::copy(big.bytes.begin(), big.bytes.end(), bytes.begin() + 4);

    VXDockState loaded;
    ASSERT_TRUE(Load(loaded, bytes));
    EXPECT_EQ(loaded.GetBarInfo(0)->m_pointPos, CPoint(100, 50));
    // Each coordinate is halved (200→100, 100→50), but the rectangle keeps its 200×60 size, giving
    // (100, 50, 300, 110).
    EXPECT_EQ(loaded.GetBarInfo(0)->m_rectMRUDockPos, CRect(100, 50, 300, 110)) << "moved, not resized";
    EXPECT_EQ(loaded.GetBarInfo(0)->m_ptMRUFloatPos, CPoint(300, 200));
}

TEST(DockStateArchive, ExtraStateFollowsTheTypeIDAndIsReadThroughTheManager)
{
    CookieManager manager;
    VXDockState state(&manager);
    VXControlBarInfo* pInfo = DockBar(AFX_IDW_DOCKBAR_TOP, {0, 0x81, 0});
    pInfo->m_dwBarTypeID = 7;
    auto* pEx = new CookieInfoEx;
    pEx->m_dwCookie = 0xC0FFEE;
    pInfo->m_pBarInfoEx = pEx;
    state.AddBarInfo(pInfo);
    state.AddBarInfo(DockedToolBar());
    Image want;
    want.D(2).L(Screen().cx).L(Screen().cy).W(2);
    // Here the dock bar comes first. Its record ends in type ID 7 followed directly by the cookie
    // 0xC0FFEE, before its three bar IDs.
    want.D(AFX_IDW_DOCKBAR_TOP).D(1).D(0).D(0).L(-1).L(-1).D(32767).D(0).D(0).D(0).D(0).D(0).S("0");
    want.L(0).L(0).L(0).L(0).L(0).L(0).D(0).D(0).D(7).D(0xC0FFEE).W(3).D(0).D(0x81).D(0);
    ToolBarRecord(want, true);
    std::vector<BYTE> bytes = Store(state);
    EXPECT_EQ(bytes, want.bytes);

    VXDockState loaded(&manager);
    ASSERT_TRUE(Load(loaded, bytes));
    // The manager is asked for each of the two records, even for the toolbar whose type ID is 0.
    EXPECT_EQ(manager.m_nAsked, 2) << "asked once per record";
    EXPECT_EQ(CookieOf(*loaded.GetBarInfo(0)), 0xC0FFEEu);
    EXPECT_EQ(loaded.GetBarInfo(1)->m_pBarInfoEx, nullptr);
    EXPECT_EQ(BarIDs(*loaded.GetBarInfo(0)), std::vector<UINT>({0, 0x81, 0}));
}

TEST(DockStateArchive, ANegativeShareOrSizeReadsAsZero)
{
    Image img;
    // A hand-built version-1 image with one record, bar 5, whose share text is "-3".
    img.D(1).W(1).D(5).D(1).D(0).D(0).L(0).L(0).D(0).D(0).D(0).D(0).S("-3");
    // The sizes are (-5, 10), (-1, 2) and (3, -4). Each negative part must read as zero while its
    // partner is kept.
    img.L(-5).L(10).L(-1).L(2).L(3).L(-4).D(0).D(0).D(0).W(0);
    VXDockState loaded;
    ASSERT_TRUE(Load(loaded, img.bytes));
    EXPECT_EQ(loaded.GetBarInfo(0)->m_fPctWidth, 0.0f);
    EXPECT_EQ(loaded.GetBarInfo(0)->m_sizeMRUFloat, CSize(0, 10));
    EXPECT_EQ(loaded.GetBarInfo(0)->m_sizeMRUHorzDock, CSize(0, 2));
    EXPECT_EQ(loaded.GetBarInfo(0)->m_sizeMRUVertDock, CSize(3, 0));
}

// The state a damaged load must leave alone: one record, no scaling.
void ExpectUntouched(const VXDockState& state)
{
    ASSERT_EQ(state.GetBarInfoCount(), 1);
    EXPECT_EQ(state.GetBarInfo(0)->m_nBarID, 77u);
    EXPECT_EQ(state.m_dwVersion, 2u);
    EXPECT_FALSE(state.m_bScaling);
}

TEST(DockStateArchive, DamagedStreamsAreRefusedWithTheLayoutUnchanged)
{
    VXDockState source;
    TwoRecords(source);
    const std::vector<BYTE> good = Store(source);
    // Byte 12 = 4 (version) + 4 (width) + 4 (height).
    const size_t nCountAt = 12;                  // after version and screen size
    // The image ends with the dock bar's WORD count and its three DWORD IDs, so the count sits 2 +
    // 12 bytes before the end.
    const size_t nLastIDCountAt = good.size() - 2 - 3 * 4;

    // A share text with the long length form: 0xFF, then a WORD length of 300.
    Image longShare;
    longShare.D(1).W(1).D(5).D(1).D(0).D(0).L(0).L(0).D(0).D(0).D(0).D(0);
    // 0x2C 0x01 is little-endian 0x012C, which is 300.
    longShare.bytes.insert(longShare.bytes.end(), {0xFF, 0x2C, 0x01});
    longShare.bytes.insert(longShare.bytes.end(), 300, '1');
    longShare.L(0).L(0).L(0).L(0).L(0).L(0).D(0).D(0).D(0).W(0);

    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        int nCause;
    };
    // Each case copies the good image and overwrites only the bytes at nAt, so one damage is
    // tested at a time.
    auto patched = [&](size_t nAt, std::vector<BYTE> with) {
        std::vector<BYTE> bytes = good;
        std::copy(with.begin(), with.end(), bytes.begin() + nAt);
        return bytes;
    };
    // 1025 records is {0x01, 0x04} little-endian. Versions other than 1 and 2 fail as badSchema,
    // while too-large counts and texts fail as generic.
    std::vector<Case> cases = {
        {"version 0", patched(0, {0, 0, 0, 0}), CArchiveException::badSchema},
        {"version 3", patched(0, {3, 0, 0, 0}), CArchiveException::badSchema},
        {"version 0xFFFFFFFF", patched(0, {0xFF, 0xFF, 0xFF, 0xFF}), CArchiveException::badSchema},
        {"65535 records", patched(nCountAt, {0xFF, 0xFF}), CArchiveException::generic},
        {"1025 records", patched(nCountAt, {0x01, 0x04}), CArchiveException::generic},
        {"65535 bar ids", patched(nLastIDCountAt, {0xFF, 0xFF}), CArchiveException::generic},
        {"share text of 300 characters", longShare.bytes, CArchiveException::generic},
        {"empty stream", {}, CArchiveException::endOfFile},
    };
    // Every cut of a good image ends too early.
    for (size_t n = 1; n < good.size(); ++n)
        cases.push_back({"cut", std::vector<BYTE>(good.begin(), good.begin() + n), CArchiveException::endOfFile});

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " (" << c.bytes.size() << " bytes)");
        VXDockState state;
        state.AddBarInfo(DockBar(77, {}));
        int nCause = -1;
        EXPECT_FALSE(Load(state, c.bytes, &nCause));
        EXPECT_EQ(nCause, c.nCause);
        ExpectUntouched(state);
    }
    // The untouched image itself is accepted.
    VXDockState state;
    // The unpatched image must load, so every failure above comes from its own damage.
    EXPECT_TRUE(Load(state, good));
}

TEST(DockStateArchive, AFailedLoadPutsBackTheScalingOfTheScreenSizeItRead)
{
    VXDockState source;
    TwoRecords(source);
    std::vector<BYTE> bytes = Store(source);
    Image big;
    big.L(Screen().cx * 2).L(Screen().cy * 2);
    std::copy(big.bytes.begin(), big.bytes.end(), bytes.begin() + 4);
    // Dropping the last byte makes the load fail after the doubled screen size has already been
    // read.
    bytes.resize(bytes.size() - 1);
    VXDockState state;
    state.AddBarInfo(DockBar(77, {}));
    EXPECT_FALSE(Load(state, bytes));
    ExpectUntouched(state);
    CPoint pt(200, 100);
    // The point stays (200, 100): the halving set up from the header did not outlive the failed
    // load.
    state.ScalePoint(pt);
    EXPECT_EQ(pt, CPoint(200, 100));
}

TEST(DockStateShareText, MillionthsWrittenAndReadBack)
{
    struct Case {
        float fShare;
        const char* text;
    } writes[] = {{1.0f, "1000000"}, {0.25f, "250000"}, {0.5f, "500000"}, {0.0f, "0"}, {0.000002f, "2"}};
    for (const auto& c : writes)
        EXPECT_EQ(std::string(VXControlBarInfo::ShareToText(c.fShare)), c.text) << c.fShare;

    struct Read {
        const char* text;
        float fShare;
    } reads[] = {{"500000", 0.5f}, {"1000000", 1.0f}, {"-3", -3e-6f}, {"12abc", 12e-6f}, {"abc", 0.0f}, {"", 0.0f}};
    for (const auto& r : reads)
        EXPECT_FLOAT_EQ(VXControlBarInfo::ShareFromText(r.text), r.fShare) << r.text;
}

}  // namespace
