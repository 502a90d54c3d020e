// The image store: command ids mapped to images of toolbar and bitmap resources and of caller's bitmaps
// (the first image given for a command stays), failed adds that leave nothing behind, the small and large
// strips of each mode, the reference count, and strips loaded again after the system colours change.
#include "BmpMgrRef.h"
#include "harness/Harness.h"
#include "services_test_ids.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sets the button-face colour for the test's lifetime.
class ButtonFaceColour {
public:
    // Reads the current colour before changing it, because SetSysColors changes the colour for
    // every window in the system and the destructor must put this value back.
    explicit ButtonFaceColour(COLORREF clr)
    {
        m_old = ::GetSysColor(COLOR_BTNFACE);
        m_bChanged = ::SetSysColors(1, &m_element, &clr);
    }
    ~ButtonFaceColour()
    {
        // Restores only when the change succeeded, since a failed SetSysColors left the system
        // colour as it was.
        if (m_bChanged)
            ::SetSysColors(1, &m_element, &m_old);
    }
    // Public so a test can assert that the change took effect before it checks colours that depend
    // on it.
    BOOL m_bChanged;

private:
    // SetSysColors takes parallel arrays of elements and colours, so this single element names the
    // one entry being changed.
    INT m_element = COLOR_BTNFACE;
    COLORREF m_old;
};

// Selects the bitmap into a memory DC to read one pixel, then selects the previous object back
// before deleting the DC, because a bitmap can be selected into only one DC at a time.
COLORREF StripPixel(HBITMAP hbm, int x, int y)
{
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, hbm);
    const COLORREF clr = ::GetPixel(hDC, x, y);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    return clr;
}

// A null handle, or one that GetObject cannot describe, gives (0, 0), so a freed or absent strip
// compares as an empty size instead of failing the call.
CSize StripSize(HBITMAP hbm)
{
    BITMAP bm = {};
    if (hbm == nullptr || !::GetObject(hbm, sizeof(bm), &bm))
        return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

// Each search resumes one character past the last match, so overlapping matches count: "aa" in
// "aaa" gives 2.
int Occurrences(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
        ++n;
    return n;
}

// The exact trace line that the test expects when a second toolbar repeats a command id that is
// already mapped.
const char kDuplicateTrace[] = "Trace: VXBmpMgr::AddBmpInfo Attempting to add the same item twice.\n";

// The three out-parameters of one GetBitmap call, gathered so that a test can compare them field
// by field.
struct Lookup {
    BOOL bFound;
    HBITMAP hbm;
    int nImage;
};

Lookup Find(VXBmpMgr* pStore, UINT nID, BOOL bSmall = FALSE)
{
    // Starts as "not found, no strip, image -1" before GetBitmap fills it in.
    Lookup result = {FALSE, nullptr, -1};
    // bSmall TRUE asks for the small image whatever the mode, as menus do, and the default FALSE
    // asks for the image of the current mode.
    result.bFound = pStore->GetBitmap(nID, result.hbm, result.nImage, bSmall);
    return result;
}

}  // namespace

TEST(BmpMgr, TwoToolbarsMapEachCommandToItsImageAndASharedCommandStaysWithTheFirst)
{
    BmpMgrRef store;
    // Capture starts before the adds, so the duplicate trace written during the second AddToolBar
    // is recorded.
    CTraceCapture trace;
    ASSERT_TRUE(store->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR)));
    ASSERT_TRUE(store->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR2)));
    // One record per added toolbar, so each record's small strip shows which toolbar an image came
    // from.
    ASSERT_EQ(2, store->GetRecordCount());
    const HBITMAP hbmFirst = store->GetRecord(0)->m_hbmSmall;
    const HBITMAP hbmSecond = store->GetRecord(1)->m_hbmSmall;
    struct Case {
        UINT nID;
        BOOL bFound;
        HBITMAP hbm;
        int nImage;
    } const cases[] = {
        {ID_SVC_CMD_A, TRUE, hbmFirst, 0},
        {ID_SVC_CMD_B, TRUE, hbmFirst, 1},   // the separator before it takes no image; the second toolbar's B is ignored
        {ID_SVC_CMD_E, TRUE, hbmSecond, 1},  // after the second toolbar's B, past its separator
        {0, FALSE, nullptr, -1},
        {ID_SVC_NOIMAGE, FALSE, nullptr, -1},
    };
    // For ids that are expected to be missing, only bFound is compared, because the other fields
    // of a failed lookup are not part of what is tested.
    for (const Case& c : cases) {
        const Lookup found = Find(store.get(), c.nID);
        EXPECT_EQ(c.bFound, found.bFound) << c.nID;
        if (!c.bFound)
            continue;
        EXPECT_EQ(c.hbm, found.hbm) << c.nID;
        EXPECT_EQ(c.nImage, found.nImage) << c.nID;
    }
    // The two adds must write the duplicate warning exactly once.
    EXPECT_EQ(1, Occurrences(trace.Text(), kDuplicateTrace));
    // The images really are the first toolbar's: B is its red square, E the second strip's green one.
    EXPECT_EQ(RGB(255, 0, 0), StripPixel(hbmFirst, 16 + 6, 6));
    // Images are 16 pixels wide, so x = 16 + 6 is six pixels into image 1 of each strip; image 1
    // of the second strip is E.
    EXPECT_EQ(RGB(0, 255, 0), StripPixel(hbmSecond, 16 + 6, 6));
}

TEST(BmpMgr, AnAddWhoseStripCannotBeLoadedLeavesNoRecordAndNoMapping)
{
    BmpMgrRef store;
    ASSERT_TRUE(store->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR)));
    EXPECT_FALSE(store->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR_NOBMP)));  // the toolbar exists, its bitmap not
    // The failed add must leave no half-built record, so the count stays at the first toolbar's
    // one.
    EXPECT_EQ(1, store->GetRecordCount());
    // No command of the failed toolbar keeps a mapping, not even as an id without an image.
    EXPECT_FALSE(store->HasImage(ID_SVC_CMD_F));
    EXPECT_FALSE(store->HasImage(ID_SVC_CMD_G));
    EXPECT_FALSE(Find(store.get(), ID_SVC_CMD_F).bFound);
    // The earlier mappings are untouched and a later add takes the freed place.
    EXPECT_TRUE(Find(store.get(), ID_SVC_CMD_A).bFound);
    // The next successful add becomes record 1, the place the failed record would have taken.
    ASSERT_TRUE(store->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR2)));
    const Lookup e = Find(store.get(), ID_SVC_CMD_E);
    ASSERT_TRUE(e.bFound);
    EXPECT_EQ(store->GetRecord(1)->m_hbmSmall, e.hbm);
}

// Each call lacks one thing: the resource, the right resource type, a nonzero count, the id array,
// or a strip handle. None of these calls may add a record.
TEST(BmpMgr, MissingResourcesAndUnusableArgumentsAddNothing)
{
    BmpMgrRef store;
    const UINT ids[] = {ID_SVC_CMD_C};
    EXPECT_FALSE(store->AddToolBar(MAKEINTRESOURCE(IDR_SVC_NOSUCHMENU)));
    EXPECT_FALSE(store->AddToolBar(MAKEINTRESOURCE(IDB_SVC_IMAGES)));  // a bitmap but no toolbar
    EXPECT_FALSE(store->AddBitmap(MAKEINTRESOURCE(IDR_SVC_NOSUCHMENU), nullptr, ids, 1));
    EXPECT_FALSE(store->AddBitmap(MAKEINTRESOURCE(IDB_SVC_IMAGES), nullptr, ids, 0));
    EXPECT_FALSE(store->AddBitmap(MAKEINTRESOURCE(IDB_SVC_IMAGES), nullptr, nullptr, 1));
    EXPECT_FALSE(store->AddBitmapHandles(nullptr, nullptr, ids, 1));
    EXPECT_EQ(0, store->GetRecordCount());
    EXPECT_FALSE(store->HasImage(ID_SVC_CMD_C));
}

// Images go to the ids in array order: image 0 to C and image 1 to D.
TEST(BmpMgr, ABitmapResourceGivesItsImagesToTheListedCommandsInOrder)
{
    BmpMgrRef store;
    const UINT ids[] = {ID_SVC_CMD_C, ID_SVC_CMD_D};
    ASSERT_TRUE(store->AddBitmap(MAKEINTRESOURCE(IDB_SVC_IMAGES), nullptr, ids, 2));
    EXPECT_EQ(0, Find(store.get(), ID_SVC_CMD_C).nImage);
    EXPECT_EQ(1, Find(store.get(), ID_SVC_CMD_D).nImage);
}

TEST(BmpMgr, EachModeKeepsOnlyTheStripsItNeeds)
{
    BmpMgrRef stretched;
    ASSERT_TRUE(stretched->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR)));
    BmpMgrRef withLarge;
    ASSERT_TRUE(withLarge->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR), MAKEINTRESOURCE(IDR_SVC_TOOLBAR_LARGE)));
    // The store that stretches and the store with a large resource must hold the same strips in
    // each mode.
    for (VXBmpMgr* pStore : {stretched.get(), withLarge.get()}) {
        const VXBmpMgrRecord* pRecord = pStore->GetRecord(0);
        EXPECT_TRUE(pStore->IsSmallImages());
        // A 32 x 15 strip holds two 16 x 15 images, and after the switch a 44 x 24 strip holds two
        // 22 x 24 images.
        EXPECT_EQ(CSize(32, 15), StripSize(pRecord->m_hbmSmall));
        EXPECT_EQ(nullptr, pRecord->m_hbmLarge);
        EXPECT_EQ(16, pStore->GetImageWidth());
        EXPECT_EQ(15, pStore->GetImageHeight());

        // Switching to large frees the small strip and loads the large one, and switching back
        // reverses this.
        pStore->UseSmallImages(FALSE);
        EXPECT_EQ(nullptr, pRecord->m_hbmSmall);
        EXPECT_EQ(CSize(44, 24), StripSize(pRecord->m_hbmLarge));
        EXPECT_EQ(22, pStore->GetImageWidth());
        EXPECT_EQ(24, pStore->GetImageHeight());
        // B keeps image index 1 in both sizes.
        const Lookup large = Find(pStore, ID_SVC_CMD_B);
        EXPECT_EQ(pRecord->m_hbmLarge, large.hbm);
        EXPECT_EQ(1, large.nImage);

        pStore->UseSmallImages(TRUE);
        EXPECT_EQ(nullptr, pRecord->m_hbmLarge);
        EXPECT_EQ(CSize(32, 15), StripSize(pRecord->m_hbmSmall));
    }
}

TEST(BmpMgr, LargeImagesComeFromTheLargeResourceOrAreStretchedFromTheSmallOnes)
{
    BmpMgrRef stretched;
    ASSERT_TRUE(stretched->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR)));
    stretched->UseSmallImages(FALSE);
    const HBITMAP hbmStretched = stretched->GetRecord(0)->m_hbmLarge;
    // The second image's red square (small x 4..11, y 4..10) scaled by 22/16 and 24/15.
    EXPECT_EQ(RGB(255, 0, 0), StripPixel(hbmStretched, 22 + 10, 11));
    // Pixel (24, 2) is in image 1 but outside its square, so it shows the button-face background.
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), StripPixel(hbmStretched, 22 + 2, 2));
    // Pixel (10, 11) of image 0 comes out in the system button-text colour.
    EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), StripPixel(hbmStretched, 10, 11));

    BmpMgrRef withLarge;
    ASSERT_TRUE(withLarge->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR), MAKEINTRESOURCE(IDR_SVC_TOOLBAR_LARGE)));
    withLarge->UseSmallImages(FALSE);
    const HBITMAP hbmLarge = withLarge->GetRecord(0)->m_hbmLarge;
    EXPECT_EQ(RGB(0, 0, 255), StripPixel(hbmLarge, 10, 11));         // the large resource's own pictures
    EXPECT_EQ(RGB(255, 255, 0), StripPixel(hbmLarge, 22 + 10, 11));
}

TEST(BmpMgr, KeepingBothSizesLoadsTheMissingSizeAndDeletesNothing)
{
    BmpMgrRef store;
    ASSERT_TRUE(store->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR)));
    // While both sizes are kept, a mode switch loads the missing strip instead of replacing the
    // one already held.
    store->KeepBothSizes(TRUE);
    const VXBmpMgrRecord* pRecord = store->GetRecord(0);
    EXPECT_NE(nullptr, pRecord->m_hbmSmall);
    store->UseSmallImages(FALSE);
    EXPECT_NE(nullptr, pRecord->m_hbmSmall);
    EXPECT_NE(nullptr, pRecord->m_hbmLarge);
    // Menus ask for the small image whatever the toolbars show.
    EXPECT_EQ(pRecord->m_hbmSmall, Find(store.get(), ID_SVC_CMD_A, TRUE).hbm);
    EXPECT_EQ(pRecord->m_hbmLarge, Find(store.get(), ID_SVC_CMD_A, FALSE).hbm);
    store->UseSmallImages(TRUE);
    EXPECT_NE(nullptr, pRecord->m_hbmSmall);
    EXPECT_NE(nullptr, pRecord->m_hbmLarge);
    // Turning the option off drops the large strip, which small mode does not use.
    store->KeepBothSizes(FALSE);
    EXPECT_EQ(nullptr, pRecord->m_hbmLarge);
}

TEST(BmpMgr, ALargeStripThatCannotBeLoadedLeavesTheCommandWithoutAnImageInLargeMode)
{
    BmpMgrRef store;
    ASSERT_TRUE(store->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR), MAKEINTRESOURCE(IDR_SVC_TOOLBAR_LARGE_NOBMP)));
    EXPECT_TRUE(Find(store.get(), ID_SVC_CMD_A).bFound);
    store->UseSmallImages(FALSE);
    // The mapping remains, so HasImage stays true, but GetBitmap fails because no large strip
    // could be loaded.
    EXPECT_TRUE(store->HasImage(ID_SVC_CMD_A));
    EXPECT_FALSE(Find(store.get(), ID_SVC_CMD_A).bFound);
    store->UseSmallImages(TRUE);
    EXPECT_TRUE(Find(store.get(), ID_SVC_CMD_A).bFound);
}

TEST(BmpMgr, TheCallersStripsAreUsedAsTheyAreAndOutliveTheStore)
{
    // The caller creates and owns this strip. The screen DC makes it compatible with the display.
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP hbmSmall = ::CreateCompatibleBitmap(hScreen, 32, 15);
    ::ReleaseDC(nullptr, hScreen);
    const UINT ids[] = {ID_SVC_CMD_C, ID_SVC_CMD_D};
    // Allocated with new rather than BmpMgrRef, so the test drives the reference count and the
    // deletion itself.
    auto* pStore = new VXBmpMgr;
    ASSERT_TRUE(pStore->AddBitmapHandles(hbmSmall, nullptr, ids, 2));
    const Lookup d = Find(pStore, ID_SVC_CMD_D);
    EXPECT_EQ(hbmSmall, d.hbm);
    EXPECT_EQ(1, d.nImage);
    pStore->UseSmallImages(FALSE);  // stretched from the caller's strip, which stays
    EXPECT_EQ(hbmSmall, pStore->GetRecord(0)->m_hbmSmall);
    EXPECT_EQ(CSize(44, 24), StripSize(pStore->GetRecord(0)->m_hbmLarge));

    // The AddRef and Release pair returns to the starting count, which the test expects to be 1
    // after new.
    pStore->AddRef();
    pStore->Release();
    EXPECT_EQ(1, pStore->GetRefCount());
    pStore->Release();  // the last reference deletes the store
    // GetObject still reports the caller's bitmap after the store is gone, so the store did not
    // delete it, and the test deletes it itself.
    EXPECT_EQ(CSize(32, 15), StripSize(hbmSmall));
    ::DeleteObject(hbmSmall);
}

TEST(BmpMgr, DrawingForMenusPutsTheSmallImageAtThePoint)
{
    BmpMgrRef store;
    ASSERT_TRUE(store->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR)));
    // Large mode with both sizes kept, so the small strip exists and DrawImage is expected to draw
    // from it.
    store->UseSmallImages(FALSE);
    store->KeepBothSizes(TRUE);
    harness::MemoryCanvas canvas(40, 40);
    // Draws B's 16 x 15 image with its top-left corner at (10, 20) on the 40 x 40 canvas.
    ASSERT_TRUE(store->DrawImage(canvas.dc().m_hDC, ID_SVC_CMD_B, 10, 20));
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(10 + 6, 20 + 6));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), canvas.Pixel(10 + 1, 20 + 1));
    // 26 = 10 + 16 and 35 = 20 + 15, the first pixel right of and below the image, which is
    // expected still white.
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(26, 35));  // 16 x 15, nothing beyond
    EXPECT_FALSE(store->DrawImage(canvas.dc().m_hDC, ID_SVC_NOIMAGE, 0, 0));
}

TEST(BmpMgr, ReloadingAfterAColourChangeGivesTheResourceStripsTheNewColours)
{
    BmpMgrRef store;
    ASSERT_TRUE(store->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR)));
    // Pixel (0, 0) of image 0 is background, so its colour follows the button face.
    const COLORREF clrBefore = StripPixel(store->GetRecord(0)->m_hbmSmall, 0, 0);
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), clrBefore);

    const COLORREF clrNew = RGB(20, 140, 60);
    // Declared after the store, so it is destroyed first and the colour is restored while the
    // store still exists.
    ButtonFaceColour change(clrNew);
    ASSERT_TRUE(change.m_bChanged);
    EXPECT_EQ(clrBefore, StripPixel(store->GetRecord(0)->m_hbmSmall, 0, 0));  // nothing changes until the reload
    // Reloading builds the resource strips again with the current system colours.
    ASSERT_TRUE(store->ReloadBitmaps(TRUE));
    EXPECT_EQ(clrNew, StripPixel(store->GetRecord(0)->m_hbmSmall, 0, 0));
    // Pixel (6, 6) of image 0 is expected in the button-text colour.
    EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), StripPixel(store->GetRecord(0)->m_hbmSmall, 6, 6));
}
