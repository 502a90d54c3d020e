// Saved bar layouts in the application's profile, both in the registry and in an INI file: the key
// set of each section, reading back, defaults for missing keys, scaling and damaged values.
#include "DockStateFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace dockstate_test;

namespace {

// Deleting this tree in TearDown removes everything written under the scratch registry key.
const char kScratchKey[] = "Software\\CorvaneLayoutTest";

// The parameter chooses the store: true writes to the registry, false to an INI file.
class DockStateProfile : public testing::TestWithParam<bool> {
protected:
    CWinApp* app = AfxGetApp();
    LPCTSTR savedKey = nullptr;
    LPCTSTR savedProfile = nullptr;
    CString iniPath;

    void SetUp() override
    {
        // The app's key and profile name are kept so TearDown can put them back after each test.
        savedKey = app->m_pszRegistryKey;
        savedProfile = app->m_pszProfileName;
        if (GetParam()) {
            app->SetRegistryKey("CorvaneLayoutTest");
        } else {
            char szTemp[MAX_PATH] = {0};
            ::GetTempPathA(MAX_PATH, szTemp);
            // The file name carries the process ID, and any stale file is deleted so a section
            // read starts empty.
            iniPath.Format("%sCorvaneLayout%lu.ini", szTemp, (unsigned long)::GetCurrentProcessId());
            ::DeleteFile(iniPath);
            // With no registry key, MFC's profile calls go to the file named by m_pszProfileName.
            // That pointer refers to iniPath's buffer, so iniPath must outlive the test.
            app->m_pszRegistryKey = nullptr;
            app->m_pszProfileName = iniPath;
        }
    }
    void TearDown() override
    {
        if (GetParam())
            AfxDelRegTreeHelper(HKEY_CURRENT_USER, kScratchKey);
        else
            ::DeleteFile(iniPath);
        app->m_pszRegistryKey = savedKey;
        app->m_pszProfileName = savedProfile;
    }

    // Key names of a section, sorted; empty when the section does not exist.
    std::set<std::string> Keys(LPCTSTR lpszSection)
    {
        std::set<std::string> keys;
        if (GetParam()) {
            // Values are enumerated until RegEnumValueA fails. nName is reset on each pass because
            // the call overwrites it with the length it returned.
            HKEY hApp = app->GetAppRegistryKey();
            HKEY hSection = NULL;
            if (hApp && ::RegOpenKeyExA(hApp, lpszSection, 0, KEY_READ, &hSection) == ERROR_SUCCESS) {
                char name[256];
                for (DWORD i = 0;; ++i) {
                    DWORD nName = sizeof name;
                    if (::RegEnumValueA(hSection, i, name, &nName, NULL, NULL, NULL, NULL) != ERROR_SUCCESS)
                        break;
                    keys.insert(name);
                }
                ::RegCloseKey(hSection);
            }
            if (hApp)
                ::RegCloseKey(hApp);
        } else {
            // GetPrivateProfileSectionA fills "key=value" strings separated by nulls with a final
            // empty string. The zeroed buffer makes a missing section give an empty set at once.
            std::vector<char> buffer(32768, '\0');
            ::GetPrivateProfileSectionA(lpszSection, buffer.data(), (DWORD)buffer.size(), iniPath);
            for (const char* p = buffer.data(); *p; p += strlen(p) + 1) {
                std::string entry(p);
                keys.insert(entry.substr(0, entry.find('=')));
            }
        }
        return keys;
    }
    // The default -999 lets a missing key be told apart from a stored 0.
    int Int(LPCTSTR lpszSection, LPCTSTR lpszEntry) { return (int)app->GetProfileInt(lpszSection, lpszEntry, -999); }
};

// Every non-empty record writes these keys in addition to the keys of its own kind.
const std::set<std::string> kExKeys = {"Style", "ExStyle", "PrevFloating", "MDIChild", "PctWidth", "MRUFloatCX",
                                       "MRUFloatCY", "MRUHorzDockCX", "MRUHorzDockCY", "MRUVertDockCX",
                                       "MRUVertDockCY", "MRUDockingState", "DockingStyle", "TypeID", "ClassName",
                                       "WindowName", "ResourceID"};

std::set<std::string> With(std::set<std::string> keys, std::initializer_list<const char*> more)
{
    keys.insert(more.begin(), more.end());
    return keys;
}

TEST_P(DockStateProfile, EachSectionHoldsItsDocumentedKeysAndReadsBack)
{
    VXDockState state;
    FillSample(state);
    state.SaveState("Layout");

    EXPECT_EQ(Keys("Layout-Summary"), std::set<std::string>({"Bars", "ScreenCX", "ScreenCY"}));
    // The sample holds four records. The empty dock bar writes no section, so three are counted.
    EXPECT_EQ(Int("Layout-Summary", "Bars"), 3) << "the empty dock bar writes no section";
    EXPECT_EQ(Int("Layout-Summary", "ScreenCX"), state.GetScreenSize().cx);
    EXPECT_EQ(Keys("Layout-Bar0"),
              With(kExKeys, {"BarID", "XPos", "YPos", "Docking", "MRUDockID", "MRUDockLeftPos", "MRUDockTopPos",
                             "MRUDockRightPos", "MRUDockBottomPos", "MRUFloatStyle", "MRUFloatXPos", "MRUFloatYPos"}));
    EXPECT_EQ(Keys("Layout-Bar1"), With(kExKeys, {"BarID", "Bars", "Bar#0", "Bar#1", "Bar#2"}))
        << "the dock bar after the empty one takes its index";
    EXPECT_EQ(Int("Layout-Bar1", "BarID"), (int)AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(Int("Layout-Bar1", "Bar#1"), 0x81);
    EXPECT_EQ(Keys("Layout-Bar2"), With(kExKeys, {"BarID", "Visible", "Horz", "Floating", "XPos", "YPos", "MRUWidth",
                                                  "MDIChildWindowPlacement"}));
    EXPECT_EQ(Int("Layout-Bar2", "Visible"), 0);
    EXPECT_EQ(std::string(app->GetProfileString("Layout-Bar2", "PctWidth")), "500000");
    EXPECT_EQ(std::string(app->GetProfileString("Layout-Bar0", "PctWidth")), "250000");
    EXPECT_EQ(std::string(app->GetProfileString("Layout-Bar2", "WindowName")), "Lap Times");

    VXDockState loaded;
    ASSERT_TRUE(loaded.LoadState("Layout"));
    ASSERT_EQ(loaded.GetBarInfoCount(), 3);
    // Sample records 0, 2 and 3 were saved, and they load as records 0 to 2.
    const int stored[] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        ExpectSameRecord(*state.GetBarInfo(stored[i]), *loaded.GetBarInfo(i));
        ExpectSameRecreationFields(*state.GetBarInfo(stored[i]), *loaded.GetBarInfo(i));
    }
}

TEST_P(DockStateProfile, SavingAShorterRecordLeavesNoKeysOfTheLongerOne)
{
    VXDockState first;
    first.AddBarInfo(HiddenMDIChildBar());
    first.SaveState("Layout");
    VXDockState second;
    second.AddBarInfo(DockBar(AFX_IDW_DOCKBAR_TOP, {0, 0x81, 0}));
    // Saving over the hidden MDI child's Bar0 section must drop keys such as Visible and
    // MDIChildWindowPlacement.
    second.SaveState("Layout");
    EXPECT_EQ(Keys("Layout-Bar0"), With(kExKeys, {"BarID", "Bars", "Bar#0", "Bar#1", "Bar#2"}));
}

TEST_P(DockStateProfile, MissingKeysTakeTheirDefaults)
{
    app->WriteProfileInt("Layout-Summary", "Bars", 1);
    app->WriteProfileInt("Layout-Bar0", "BarID", 0x85);
    // MDIChild is set but no placement is written, so the placement must stay all zero.
    app->WriteProfileInt("Layout-Bar0", "MDIChild", 1);  // but no placement
    VXDockState state;
    ASSERT_TRUE(state.LoadState("Layout"));
    ASSERT_EQ(state.GetBarInfoCount(), 1);
    const VXControlBarInfo& info = *state.GetBarInfo(0);
    EXPECT_EQ(info.m_nBarID, 0x85u);
    EXPECT_TRUE(info.m_bVisible);
    EXPECT_TRUE(info.m_bHorz);
    EXPECT_FALSE(info.m_bFloating);
    EXPECT_EQ(info.m_pointPos, CPoint(-1, -1));
    EXPECT_EQ(info.m_nMRUWidth, 32767);
    EXPECT_FALSE(info.m_bDocking);
    EXPECT_EQ(info.m_fPctWidth, 0.0f);
    EXPECT_EQ(info.m_sizeMRUFloat, CSize(0, 0));
    EXPECT_EQ(info.m_dwStyle, 0u);
    EXPECT_TRUE(info.m_bMDIChild);
    WINDOWPLACEMENT zero = {};
    EXPECT_EQ(0, memcmp(&info.m_wpMDIChild, &zero, sizeof zero));
    EXPECT_TRUE(info.m_strClassName.IsEmpty());
    EXPECT_EQ(info.m_nResourceID, 0u);
    EXPECT_EQ(BarIDs(info), std::vector<UINT>());
}

TEST_P(DockStateProfile, LoadingTwiceAppendsTheRecordsAgain)
{
    VXDockState state;
    FillSample(state);
    state.SaveState("Layout");
    VXDockState loaded;
    ASSERT_TRUE(loaded.LoadState("Layout"));
    ASSERT_TRUE(loaded.LoadState("Layout"));
    // Unlike the archive load, LoadState appends, so the second copy starts at index 3 with bar
    // 0x81.
    ASSERT_EQ(loaded.GetBarInfoCount(), 6);
    EXPECT_EQ(loaded.GetBarInfo(3)->m_nBarID, 0x81u);
}

TEST_P(DockStateProfile, PositionsSavedOnAScreenTwiceAsLargeAreHalved)
{
    VXDockState state;
    VXControlBarInfo* pInfo = DockedToolBar();
    pInfo->m_pointPos = CPoint(200, 100);
    pInfo->m_ptMRUFloatPos = CPoint(600, 400);
    state.AddBarInfo(pInfo);
    state.SaveState("Layout");
    CSize screen = state.GetScreenSize();
    // The stored screen size is overwritten with double the current one, so each loaded position
    // is halved.
    app->WriteProfileInt("Layout-Summary", "ScreenCX", screen.cx * 2);
    app->WriteProfileInt("Layout-Summary", "ScreenCY", screen.cy * 2);
    VXDockState loaded;
    ASSERT_TRUE(loaded.LoadState("Layout"));
    EXPECT_EQ(loaded.GetBarInfo(0)->m_pointPos, CPoint(100, 50));
    EXPECT_EQ(loaded.GetBarInfo(0)->m_ptMRUFloatPos, CPoint(300, 200));
}

TEST_P(DockStateProfile, ExtraStateAddsItsOwnKeysThroughTheManager)
{
    CookieManager manager;
    VXDockState state(&manager);
    VXControlBarInfo* pInfo = DockedToolBar(&manager);
    pInfo->m_dwBarTypeID = 7;
    auto* pEx = new CookieInfoEx;
    pEx->m_dwCookie = 4242;
    pInfo->m_pBarInfoEx = pEx;
    state.AddBarInfo(pInfo);
    state.SaveState("Layout");
    EXPECT_EQ(Int("Layout-Bar0", "Cookie"), 4242);
    VXDockState loaded(&manager);
    ASSERT_TRUE(loaded.LoadState("Layout"));
    EXPECT_EQ(CookieOf(*loaded.GetBarInfo(0)), 4242u);
}

TEST_P(DockStateProfile, OddValuesAreRaisedToZeroOrIgnored)
{
    VXDockState state;
    state.AddBarInfo(HiddenMDIChildBar());
    state.SaveState("Layout");
    app->WriteProfileString("Layout-Bar0", "PctWidth", "-3");
    app->WriteProfileInt("Layout-Bar0", "MRUFloatCX", -5);
    app->WriteProfileInt("Layout-Bar0", "MRUVertDockCY", -1);
    // 40 and 48 bytes lie on either side of the 44-byte WINDOWPLACEMENT, and both must be ignored.
    BYTE shortBlock[40] = {1, 2, 3};
    app->WriteProfileBinary("Layout-Bar0", "MDIChildWindowPlacement", shortBlock, sizeof shortBlock);
    VXDockState loaded;
    ASSERT_TRUE(loaded.LoadState("Layout"));
    const VXControlBarInfo& info = *loaded.GetBarInfo(0);
    EXPECT_EQ(info.m_fPctWidth, 0.0f);
    // The negative width is raised to 0, while the saved height 200 is kept.
    EXPECT_EQ(info.m_sizeMRUFloat, CSize(0, 200));
    EXPECT_EQ(info.m_sizeMRUVertDock, CSize(0, 0));
    WINDOWPLACEMENT zero = {};
    EXPECT_EQ(0, memcmp(&info.m_wpMDIChild, &zero, sizeof zero)) << "a 40-byte placement is ignored";
    BYTE longBlock[48] = {9, 9, 9};
    app->WriteProfileBinary("Layout-Bar0", "MDIChildWindowPlacement", longBlock, sizeof longBlock);
    VXDockState again;
    ASSERT_TRUE(again.LoadState("Layout"));
    EXPECT_EQ(0, memcmp(&again.GetBarInfo(0)->m_wpMDIChild, &zero, sizeof zero)) << "so is a 48-byte one";
}

TEST_P(DockStateProfile, DamagedCountsAreRefusedWithTheLayoutUnchanged)
{
    struct Case {
        const char* section;
        const char* entry;
        int nValue;
    } cases[] = {
        {"Layout-Summary", "Bars", -1},      {"Layout-Summary", "Bars", 1025},  {"Layout-Summary", "Bars", 1 << 30},
        {"Layout-Summary", "ScreenCX", -1},  {"Layout-Summary", "ScreenCY", -640},
        {"Layout-Bar1", "Bars", -2},         {"Layout-Bar1", "Bars", 4097},   {"Layout-Bar1", "Bars", 0x7FFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << " " << c.entry << " = " << c.nValue);
        // A fresh sample is saved for each case, so every case damages exactly one value.
        VXDockState source;
        FillSample(source);
        source.SaveState("Layout");
        app->WriteProfileInt(c.section, c.entry, c.nValue);
        VXDockState state;
        state.AddBarInfo(DockBar(77, {}));
        EXPECT_FALSE(state.LoadState("Layout"));
        ASSERT_EQ(state.GetBarInfoCount(), 1);
        EXPECT_EQ(state.GetBarInfo(0)->m_nBarID, 77u);
        EXPECT_FALSE(state.m_bScaling);
    }
}

// The test names get Registry and IniFile suffixes from the parameter.
INSTANTIATE_TEST_SUITE_P(Stores, DockStateProfile, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Registry" : "IniFile"; });

}  // namespace
