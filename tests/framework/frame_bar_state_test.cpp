// The frames' saved bar layouts under Wine: an MDI frame and a single-document frame with four toolbars and
// a status bar save their layout (registry, INI file, archive), the bars are moved, docked elsewhere,
// floated, floated inside the main window and hidden, and loading puts every bar back; damaged layouts and
// frames whose bars share an id are refused with the layout left as it was.
#include "FramesTestSupport.h"
#include "DockStateFixture.h"
#include "bars_test_ids.h"
#include "docking/VXDockBar.h"
#include "docking/VXDockState.h"
#include "frames/VXControlBarMDIChildWnd.h"
#include "frames/VXFrameWnd.h"
#include "frames/VXMDIFrameWnd.h"
#include "frames_test_ids.h"
#include "harness/Harness.h"
#include "toolbars/VXStatusBar.h"
#include "toolbars/VXToolBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

const UINT kStateIndicators[] = {0, IDS_TEST_INDICATOR_CAP, IDS_TEST_INDICATOR_NUM};
const char kLayout[] = "Layout";
const char kBarStateScratchKey[] = "Software\\CorvaneBarStateTest";

// The stored forms, and a state the frame itself captures and applies (GetDockState, SetDockState).
enum class Form { registry, iniFile, archive, frameState };

std::string FormName(Form form)
{
    switch (form) {
    case Form::registry:
        return "Registry";
    case Form::iniFile:
        return "IniFile";
    case Form::archive:
        return "Archive";
    default:
        return "FrameState";
    }
}

// Where a saved layout goes: the application's profile in the registry or in an INI file of its own, or
// an archive in memory. The application's profile settings are put back afterwards.
class LayoutStore {
public:
    explicit LayoutStore(Form form) : m_form(form), m_pApp(AfxGetApp())
    {
        m_pszSavedKey = m_pApp->m_pszRegistryKey;
        m_pszSavedProfile = m_pApp->m_pszProfileName;
        if (form == Form::registry) {
            m_pApp->SetRegistryKey("CorvaneBarStateTest");
        } else if (form == Form::iniFile) {
            char szTemp[MAX_PATH] = {0};
            ::GetTempPathA(MAX_PATH, szTemp);
            m_strIni.Format("%sCorvaneFrameBars%lu.ini", szTemp, static_cast<unsigned long>(::GetCurrentProcessId()));
            ::DeleteFile(m_strIni);
            m_pApp->m_pszRegistryKey = nullptr;
            m_pApp->m_pszProfileName = m_strIni;
        }
    }
    ~LayoutStore()
    {
        if (m_form == Form::registry)
            AfxDelRegTreeHelper(HKEY_CURRENT_USER, kBarStateScratchKey);
        else if (m_form == Form::iniFile)
            ::DeleteFile(m_strIni);
        m_pApp->m_pszRegistryKey = m_pszSavedKey;
        m_pApp->m_pszProfileName = m_pszSavedProfile;
    }
    LayoutStore(const LayoutStore&) = delete;
    LayoutStore& operator=(const LayoutStore&) = delete;

    template <class Frame>
    BOOL Save(Frame& frame)
    {
        if (m_form == Form::frameState) {
            m_pState = frame.CreateBarState();
            return frame.GetDockState(*m_pState);
        }
        if (m_form != Form::archive)
            return frame.SaveBarState(kLayout);
        CMemFile file;
        BOOL bSaved = FALSE;
        {
            CArchive ar(&file, CArchive::store);
            bSaved = frame.SaveBarState(ar);
            ar.Close();
        }
        const DWORD nLength = static_cast<DWORD>(file.GetLength());
        BYTE* pData = file.Detach();
        m_bytes.assign(pData, pData + nLength);
        free(pData);
        return bSaved;
    }
    template <class Frame>
    BOOL Load(Frame& frame)
    {
        if (m_form == Form::frameState)
            return frame.SetDockState(*m_pState);
        if (m_form != Form::archive)
            return frame.LoadBarState(kLayout);
        return LoadBytes(frame, m_bytes);
    }
    template <class Frame>
    static BOOL LoadBytes(Frame& frame, std::vector<BYTE> bytes)
    {
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        return frame.LoadBarState(ar);
    }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    Form m_form;
    CWinApp* m_pApp;
    LPCTSTR m_pszSavedKey = nullptr;
    LPCTSTR m_pszSavedProfile = nullptr;
    CString m_strIni;
    std::vector<BYTE> m_bytes;
    std::unique_ptr<VXDockState> m_pState;
};

CRect RectIn(CWnd* pWnd, HWND hRelativeTo)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    ::MapWindowPoints(NULL, hRelativeTo, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Everything about where a bar is that a layout restores, as one readable line: its dock bar (or the
// floating frame or main-window child that holds it, with that window's place), its row and column, its
// rectangle in its dock bar (while shown) and whether it shows.
// bChildSize: with the size of a main-window child (the archive form keeps only where its bar floated).
std::string PlaceOf(CControlBar& bar, CFrameWnd* pFrame, bool bChildSize)
{
    std::ostringstream out;
    const bool bShown = (bar.GetStyle() & WS_VISIBLE) != 0;
    out << "shown=" << bShown;
    CDockBar* pDockBar = bar.m_pDockBar;
    if (pDockBar == nullptr) {
        out << " in the frame at " << RectText(RectIn(&bar, pFrame->m_hWnd));
        return out.str();
    }
    CFrameWnd* pHost = pDockBar->GetParentFrame();
    if (auto* pChild = dynamic_cast<VXControlBarMDIChildWnd*>(pHost)) {
        auto* pMDIFrame = dynamic_cast<CMDIFrameWnd*>(pFrame);
        const CRect rectChild = RectIn(pChild, pMDIFrame->m_hWndMDIClient);
        out << " inside the main window at "
            << (bChildSize ? RectText(rectChild) : RectText(CRect(rectChild.TopLeft(), CSize(0, 0))))
            << " child shown=" << (pChild->IsWindowVisible() != FALSE);
    } else if (pDockBar->m_bFloating) {
        out << " floating at " << RectText(RectIn(pHost, NULL))
            << " frame shown=" << (pHost->IsWindowVisible() != FALSE);
    } else {
        out << " docked in " << pDockBar->GetDlgCtrlID();
    }
    if (auto* pVXDockBar = dynamic_cast<VXDockBar*>(pDockBar)) {
        int nRow = -1, nCol = -1, nThickness = 0;
        pVXDockBar->FindBarRowCol(&bar, nRow, nCol, nThickness);
        out << " row " << nRow << " column " << nCol;
    }
    if (bShown)  // a hidden bar is not laid out: its rectangle means nothing
        out << " at " << RectText(RectIn(&bar, pDockBar->m_hWnd));
    return out.str();
}

// Four toolbars with ids of their own and a status bar in a framework frame (MDI or single-document).
template <class Frame>
struct BarsInFrame {
    AuxCursorScope cursors;
    Frame* frame = nullptr;
    std::unique_ptr<MainWindowScope> mainScope;
    VXToolBar standard, run, view, chart;
    VXStatusBar status;

    void Create(UINT nIDResource)
    {
        frame = new Frame;
        ASSERT_TRUE(frame->LoadFrame(nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        mainScope = std::make_unique<MainWindowScope>(frame);
        frame->SetWindowPos(nullptr, 0, 0, 900, 640, SWP_NOZORDER | SWP_NOACTIVATE);
        frame->ShowWindow(SW_SHOWNA);
        ASSERT_TRUE(status.Create(frame));
        ASSERT_TRUE(status.SetIndicators(kStateIndicators, 3));
        frame->EnableDocking(CBRS_ALIGN_ANY);
        MakeToolBar(standard, ID_FRAMES_BAR_STANDARD);
        MakeToolBar(run, ID_FRAMES_BAR_RUN);
        MakeToolBar(view, ID_FRAMES_BAR_VIEW);
        MakeToolBar(chart, ID_FRAMES_BAR_CHART);
    }
    ~BarsInFrame() { Destroy(); }
    // The frame deletes itself with its window; its floating frames and children go with it.
    void Destroy()
    {
        mainScope.reset();
        if (frame && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        frame = nullptr;
        harness::PumpUntilIdle();
    }
    void MakeToolBar(VXToolBar& bar, UINT nID)
    {
        ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, nID));
        ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_TOOLBAR16));
        bar.EnableDocking(CBRS_ALIGN_ANY);
    }
    void Settle()
    {
        frame->RecalcLayout();
        harness::PumpUntilIdle();
    }
    std::vector<std::string> Places(bool bChildSize = true)
    {
        std::vector<std::string> places;
        for (CControlBar* pBar : std::initializer_list<CControlBar*>{&standard, &run, &view, &chart, &status})
            places.push_back(std::to_string(pBar->GetDlgCtrlID()) + ": " + PlaceOf(*pBar, frame, bChildSize));
        // Every dock bar, also those of floating frames and main-window children, is one of the frame's bars.
        places.push_back("bars and dock bars: " + std::to_string(frame->m_listControlBars.GetCount()));
        return places;
    }
};

// Two layouts per frame, each the other's moves: everything docked (two toolbars sharing the top row),
// and one with bars floating, floating inside the main window (MDI only) and hidden.
enum class Start { docked, scattered };

std::string StartName(Start start)
{
    return start == Start::docked ? "Docked" : "Scattered";
}

struct MDIBars : BarsInFrame<VXMDIFrameWnd> {
    void Arrange(Start start)
    {
        if (start == Start::docked) {
            frame->DockControlBar(&standard, AFX_IDW_DOCKBAR_TOP);
            frame->DockControlBarAt(&run, AFX_IDW_DOCKBAR_TOP, 1, 0, 0.5f, 120);
            frame->DockControlBar(&view, AFX_IDW_DOCKBAR_LEFT);
            frame->DockControlBar(&chart, AFX_IDW_DOCKBAR_BOTTOM);
            frame->ShowControlBar(&chart, TRUE, FALSE);
        } else {
            frame->DockControlBar(&standard, AFX_IDW_DOCKBAR_LEFT);
            frame->DockControlBar(&run, AFX_IDW_DOCKBAR_TOP);
            frame->FloatControlBar(&run, CPoint(320, 260), CBRS_ALIGN_TOP);
            frame->DockControlBar(&view, AFX_IDW_DOCKBAR_TOP);
            frame->FloatControlBarInMDIChild(&view, CPoint(-1, -1), CBRS_ALIGN_TOP);
            frame->DockControlBar(&chart, AFX_IDW_DOCKBAR_BOTTOM);
            frame->ShowControlBar(&chart, FALSE, FALSE);
        }
        Settle();
    }
};

struct SDIBars : BarsInFrame<VXFrameWnd> {
    void Arrange(Start start)
    {
        if (start == Start::docked) {
            frame->DockControlBar(&standard, AFX_IDW_DOCKBAR_TOP);
            frame->DockControlBarEx(&run, AFX_IDW_DOCKBAR_TOP, 1, 0, 0.5f, 120);
            frame->DockControlBar(&view, AFX_IDW_DOCKBAR_LEFT);
            frame->DockControlBar(&chart, AFX_IDW_DOCKBAR_BOTTOM);
            frame->ShowControlBar(&chart, TRUE, FALSE);
        } else {
            frame->DockControlBar(&standard, AFX_IDW_DOCKBAR_LEFT);
            frame->DockControlBar(&run, AFX_IDW_DOCKBAR_TOP);
            frame->FloatControlBar(&run, CPoint(320, 260), CBRS_ALIGN_TOP);
            frame->DockControlBar(&view, AFX_IDW_DOCKBAR_RIGHT);
            frame->DockControlBar(&chart, AFX_IDW_DOCKBAR_BOTTOM);
            frame->ShowControlBar(&chart, FALSE, FALSE);
        }
        Settle();
    }
};

Start Other(Start start)
{
    return start == Start::docked ? Start::scattered : Start::docked;
}

using BarRoundTrip = std::tuple<Form, Start>;

std::string RoundTripName(const testing::TestParamInfo<BarRoundTrip>& info)
{
    return FormName(std::get<0>(info.param)) + StartName(std::get<1>(info.param));
}

template <class Bars>
class FrameBarState : public testing::TestWithParam<BarRoundTrip> {
protected:
    Bars bars;

    // Saves the starting layout, moves every bar to the other layout, loads, and finds each bar back.
    void RoundTripAndCompare(UINT nIDResource)
    {
        const Form form = std::get<0>(GetParam());
        const Start start = std::get<1>(GetParam());
        bars.Create(nIDResource);
        bars.Arrange(start);
        const bool bChildSize = form != Form::archive;
        const std::vector<std::string> saved = bars.Places(bChildSize);
        LayoutStore store(form);
        ASSERT_TRUE(store.Save(*bars.frame));

        bars.Arrange(Other(start));
        ASSERT_NE(saved, bars.Places());  // every layout differs from the other

        ASSERT_TRUE(store.Load(*bars.frame));
        harness::PumpUntilIdle();
        EXPECT_EQ(saved, bars.Places(bChildSize));
    }
};

using MDIFrameBarState = FrameBarState<MDIBars>;
using SDIFrameBarState = FrameBarState<SDIBars>;

const auto kRoundTrips = testing::Combine(testing::Values(Form::registry, Form::iniFile, Form::archive,
                                                          Form::frameState),
                                          testing::Values(Start::docked, Start::scattered));

}  // namespace

TEST_P(MDIFrameBarState, EveryBarComesBackWhereItWasAfterTheBarsWereMoved)
{
    RoundTripAndCompare(IDR_FRAMES_MDI);
}

TEST_P(SDIFrameBarState, EveryBarComesBackWhereItWasAfterTheBarsWereMoved)
{
    RoundTripAndCompare(IDR_FRAMES_SDI);
}

INSTANTIATE_TEST_SUITE_P(Forms, MDIFrameBarState, kRoundTrips, RoundTripName);
INSTANTIATE_TEST_SUITE_P(Forms, SDIFrameBarState, kRoundTrips, RoundTripName);

namespace {

// A stored layout spoilt in one way.
struct Damage {
    const char* name;
    Form form;
    std::function<void(std::vector<BYTE>&)> spoilArchive;  // archive form
    std::function<void()> spoilProfile;                    // profile forms
};

// The archive form: version DWORD, screen size 2 x LONG, record count WORD, records.
const size_t kCountOffset = 12;

const Damage kDamages[] = {
    {"an unknown version", Form::archive, [](std::vector<BYTE>& bytes) { bytes[0] = 99; }, nullptr},
    {"a cut stream", Form::archive, [](std::vector<BYTE>& bytes) { bytes.resize(bytes.size() / 2); }, nullptr},
    {"an implausible record count", Form::archive,
     [](std::vector<BYTE>& bytes) { bytes[kCountOffset] = bytes[kCountOffset + 1] = 0xFF; }, nullptr},
    {"more records than stored", Form::archive, [](std::vector<BYTE>& bytes) { bytes[kCountOffset] += 3; }, nullptr},
    {"an implausible bar count", Form::registry, nullptr,
     [] { AfxGetApp()->WriteProfileInt("Layout-Summary", "Bars", 1000000); }},
    {"a negative bar count", Form::iniFile, nullptr,
     [] { AfxGetApp()->WriteProfileInt("Layout-Summary", "Bars", -2); }},
    {"a bar section with an implausible id count", Form::iniFile, nullptr,
     [] { AfxGetApp()->WriteProfileInt("Layout-Bar0", "Bars", 900000); }},
};

template <class Bars>
class DamagedLayout : public testing::TestWithParam<Damage> {
protected:
    Bars bars;

    void LoadDamagedAndCompare(UINT nIDResource)
    {
        const Damage& damage = GetParam();
        bars.Create(nIDResource);
        bars.Arrange(Start::docked);
        LayoutStore store(damage.form);
        ASSERT_TRUE(store.Save(*bars.frame));
        bars.Arrange(Start::scattered);
        const std::vector<std::string> moved = bars.Places();

        BOOL bLoaded = TRUE;
        if (damage.form == Form::archive) {
            std::vector<BYTE> bytes = store.Bytes();
            damage.spoilArchive(bytes);
            bLoaded = LayoutStore::LoadBytes(*bars.frame, bytes);
        } else {
            damage.spoilProfile();
            bLoaded = store.Load(*bars.frame);
        }
        EXPECT_FALSE(bLoaded);
        harness::PumpUntilIdle();
        EXPECT_EQ(moved, bars.Places());  // with the count of dock bars: no floating frame or child was made
    }
};

using MDIFrameDamagedLayout = DamagedLayout<MDIBars>;
using SDIFrameDamagedLayout = DamagedLayout<SDIBars>;

std::string DamageName(const testing::TestParamInfo<Damage>& info)
{
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (isalnum(static_cast<unsigned char>(*p)))
            name += *p;
    return name;
}

}  // namespace

TEST_P(MDIFrameDamagedLayout, IsRefusedAndTheMovedLayoutStaysExactlyAsItWas)
{
    LoadDamagedAndCompare(IDR_FRAMES_MDI);
}

TEST_P(SDIFrameDamagedLayout, IsRefusedAndTheMovedLayoutStaysExactlyAsItWas)
{
    LoadDamagedAndCompare(IDR_FRAMES_SDI);
}

INSTANTIATE_TEST_SUITE_P(Damages, MDIFrameDamagedLayout, testing::ValuesIn(kDamages), DamageName);
INSTANTIATE_TEST_SUITE_P(Damages, SDIFrameDamagedLayout, testing::ValuesIn(kDamages), DamageName);

TEST(FrameBarStateSharedIds, AFrameWhoseBarsShareAnIdIsNeverRestored)
{
    MDIBars bars;
    bars.Create(IDR_FRAMES_MDI);
    bars.Arrange(Start::docked);
    LayoutStore store(Form::iniFile);
    ASSERT_TRUE(store.Save(*bars.frame));
    bars.Arrange(Start::scattered);
    bars.view.SetDlgCtrlID(ID_FRAMES_BAR_STANDARD);  // as the application's toolbars are made
    const std::vector<std::string> moved = bars.Places();
    CTraceCapture trace;
    EXPECT_FALSE(store.Load(*bars.frame));
    harness::PumpUntilIdle();
    EXPECT_EQ(moved, bars.Places());
    EXPECT_NE(std::string::npos, trace.Text().find("share an id"));
}

// Loading makes the frame the thread's main window when there is none: the MDI frame before it reads the
// layout, the single-document frame only once the layout has been read.
TEST(FrameBarStateMainWindow, TheMDIFrameBecomesTheMainWindowBeforeReadingTheSDIFrameAfter)
{
    CWinThread* pThread = AfxGetThread();
    ASSERT_NE(pThread, nullptr);
    LayoutStore store(Form::iniFile);
    AfxGetApp()->WriteProfileInt("Layout-Summary", "Bars", -1);  // damaged: refused on reading
    {
        MDIBars bars;
        bars.Create(IDR_FRAMES_MDI);
        MainWindowScope none(nullptr);
        EXPECT_FALSE(bars.frame->LoadBarState(kLayout));
        EXPECT_EQ(bars.frame, pThread->m_pMainWnd);
    }
    {
        SDIBars bars;
        bars.Create(IDR_FRAMES_SDI);
        MainWindowScope none(nullptr);
        EXPECT_FALSE(bars.frame->LoadBarState(kLayout));
        EXPECT_EQ(nullptr, pThread->m_pMainWnd);
        AfxGetApp()->WriteProfileInt("Layout-Summary", "Bars", 0);  // an empty layout reads well
        EXPECT_TRUE(bars.frame->LoadBarState(kLayout));
        EXPECT_EQ(bars.frame, pThread->m_pMainWnd);
    }
}

namespace {

// The frame's control-bar manager serves every state the frame makes or is handed without one.
template <class Bars>
void ExpectTheFramesManagerInItsStates(UINT nIDResource)
{
    Bars bars;
    bars.Create(nIDResource);
    bars.Arrange(Start::docked);
    dockstate_test::CookieManager manager;
    bars.frame->SetControlBarManager(&manager);
    EXPECT_EQ(&manager, bars.frame->CreateBarState()->m_pManager);

    VXDockState plain;
    ASSERT_TRUE(bars.frame->GetDockState(plain));
    EXPECT_EQ(&manager, plain.m_pManager);
    ASSERT_GT(plain.GetBarInfoCount(), 0);
    EXPECT_EQ(&manager, plain.GetBarInfo(0)->m_pManager);

    LayoutStore store(Form::iniFile);
    ASSERT_TRUE(bars.frame->SaveBarState(kLayout));
    manager.m_nAsked = 0;
    ASSERT_TRUE(bars.frame->LoadBarState(kLayout));
    // Every record read asks the manager for its bar's extra state.
    EXPECT_GT(manager.m_nAsked, 0);
    EXPECT_EQ(AfxGetApp()->GetProfileInt("Layout-Summary", "Bars", 0), static_cast<UINT>(manager.m_nAsked));
}

}  // namespace

TEST(FrameBarStateManager, TheFramesManagerIsHandedToItsStates)
{
    {
        SCOPED_TRACE("MDI frame");
        ExpectTheFramesManagerInItsStates<MDIBars>(IDR_FRAMES_MDI);
    }
    {
        SCOPED_TRACE("single-document frame");
        ExpectTheFramesManagerInItsStates<SDIBars>(IDR_FRAMES_SDI);
    }
}

// A bar hidden while it floats inside the main window comes back hidden, and so does its child; shown again,
// it shows in the child the layout gave it.
TEST(FrameBarStateMDIChild, ABarHiddenInsideTheMainWindowComesBackHiddenWithItsChild)
{
    for (Form form : {Form::iniFile, Form::archive}) {
        SCOPED_TRACE(FormName(form));
        MDIBars bars;
        bars.Create(IDR_FRAMES_MDI);
        bars.Arrange(Start::scattered);
        bars.frame->ShowControlBar(&bars.view, FALSE, FALSE);
        bars.Settle();
        auto* pChild = dynamic_cast<VXControlBarMDIChildWnd*>(bars.view.GetParentFrame());
        ASSERT_NE(pChild, nullptr);
        ASSERT_FALSE(pChild->IsWindowVisible());
        LayoutStore store(form);
        ASSERT_TRUE(store.Save(*bars.frame));

        bars.Arrange(Start::docked);
        ASSERT_TRUE(store.Load(*bars.frame));
        harness::PumpUntilIdle();
        pChild = dynamic_cast<VXControlBarMDIChildWnd*>(bars.view.GetParentFrame());
        ASSERT_NE(pChild, nullptr);
        EXPECT_FALSE(bars.view.GetStyle() & WS_VISIBLE);
        EXPECT_FALSE(pChild->IsWindowVisible());

        bars.frame->ShowControlBar(&bars.view, TRUE, FALSE);
        EXPECT_EQ(pChild, bars.view.GetParentFrame());
        EXPECT_TRUE(pChild->IsWindowVisible());
    }
}

// A bar the layout names but the frame no longer has is made again from its stored class, belongs to the
// frame (its list of bars made while a layout was applied) and goes back to its dock bar.
TEST(FrameBarStateDynamicBars, ABarTheFrameLacksIsMadeAgainAndBelongsToTheFrame)
{
    const UINT kExtraBar = 4000;
    MDIBars bars;
    bars.Create(IDR_FRAMES_MDI);
    bars.Arrange(Start::docked);
    auto* pExtra = new VXControlBar;
    pExtra->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pExtra->Create(bars.frame, "Extra", WS_CHILD | WS_VISIBLE | CBRS_RIGHT, 0, kExtraBar));
    pExtra->EnableDocking(CBRS_ALIGN_ANY);
    bars.frame->DockControlBar(pExtra, AFX_IDW_DOCKBAR_RIGHT);
    bars.Settle();
    LayoutStore store(Form::registry);
    ASSERT_TRUE(store.Save(*bars.frame));
    pExtra->DestroyWindow();  // and deletes itself
    ASSERT_EQ(nullptr, bars.frame->GetControlBar(kExtraBar));

    ASSERT_TRUE(store.Load(*bars.frame));
    harness::PumpUntilIdle();
    CControlBar* pMade = bars.frame->GetControlBar(kExtraBar);
    ASSERT_NE(pMade, nullptr);
    EXPECT_TRUE(pMade->IsKindOf(RUNTIME_CLASS(VXControlBar)));
    EXPECT_NE(nullptr, bars.frame->m_listDynamicBars.Find(pMade));
    EXPECT_EQ(bars.frame->GetControlBar(AFX_IDW_DOCKBAR_RIGHT), pMade->m_pDockBar);
    CString text;
    pMade->GetWindowText(text);
    EXPECT_STREQ("Extra", text);
}

// Loading the layout the frame already shows changes nothing and leaves no empty floating frame or child
// behind: the bars move to new ones and the old ones go.
TEST(FrameBarStateRepeated, LoadingTheShownLayoutAgainChangesNothingAndLeavesNoEmptyWindows)
{
    MDIBars bars;
    bars.Create(IDR_FRAMES_MDI);
    bars.Arrange(Start::scattered);
    auto children = [&bars] {
        int n = 0;
        for (HWND h = ::GetWindow(bars.frame->m_hWndMDIClient, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
            ++n;
        return n;
    };
    const std::vector<std::string> shown = bars.Places();
    const INT_PTR nBars = bars.frame->m_listControlBars.GetCount();
    const int nChildren = children();
    LayoutStore store(Form::iniFile);
    ASSERT_TRUE(store.Save(*bars.frame));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(store.Load(*bars.frame));
        harness::PumpUntilIdle();
        EXPECT_EQ(shown, bars.Places()) << i;
        EXPECT_EQ(nBars, bars.frame->m_listControlBars.GetCount()) << i;
        EXPECT_EQ(nChildren, children()) << i;
    }
}

// A bar the layout does not know (made after the layout was saved) stays where it is docked, in a row of
// its own; the dock bar stays sound for later docking.
TEST(FrameBarStateUnknownBars, ABarMadeAfterSavingStaysDockedWhereItIs)
{
    const UINT kLateBar = 4001;
    MDIBars bars;
    bars.Create(IDR_FRAMES_MDI);
    bars.Arrange(Start::docked);
    LayoutStore store(Form::iniFile);
    ASSERT_TRUE(store.Save(*bars.frame));
    VXToolBar late;
    bars.MakeToolBar(late, kLateBar);
    bars.frame->DockControlBar(&late, AFX_IDW_DOCKBAR_TOP);
    bars.frame->DockControlBar(&bars.standard, AFX_IDW_DOCKBAR_RIGHT);
    bars.Settle();

    ASSERT_TRUE(store.Load(*bars.frame));
    harness::PumpUntilIdle();
    auto* pTop = dynamic_cast<VXDockBar*>(bars.frame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
    ASSERT_NE(pTop, nullptr);
    EXPECT_EQ(pTop, bars.standard.m_pDockBar);
    EXPECT_EQ(pTop, late.m_pDockBar);
    int nRow = -1, nCol = -1, nThickness = 0;
    ASSERT_TRUE(pTop->FindBarRowCol(&late, nRow, nCol, nThickness));
    EXPECT_EQ(1, nRow);  // after the layout's row
    EXPECT_EQ(0, nCol);
    EXPECT_TRUE(late.IsWindowVisible());
    ASSERT_GT(pTop->m_arrBars.GetSize(), 0);
    EXPECT_EQ(nullptr, pTop->m_arrBars[0]);
    EXPECT_EQ(nullptr, pTop->m_arrBars[pTop->m_arrBars.GetSize() - 1]);

    // The rows take further docking as usual.
    bars.frame->DockControlBar(&late, AFX_IDW_DOCKBAR_BOTTOM);
    bars.Settle();
    EXPECT_EQ(bars.frame->GetControlBar(AFX_IDW_DOCKBAR_BOTTOM), late.m_pDockBar);
    bars.frame->DestroyWindow();  // before the bar, which is the test's
}

// A bar that floated from its place keeps that place through a saved layout: docked again, it goes back.
TEST(FrameBarStatePlaceHolders, AFloatingBarDocksBackToItsPlaceAfterTheLayoutIsLoaded)
{
    MDIBars bars;
    bars.Create(IDR_FRAMES_MDI);
    bars.Arrange(Start::docked);
    const std::string docked = PlaceOf(bars.run, bars.frame, true);
    ASSERT_NE(bars.run.m_pDockContext, nullptr);
    // Where a drag that docked it there leaves the bar's last docked place.
    auto* pTop = dynamic_cast<CDockBar*>(bars.frame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
    ASSERT_NE(pTop, nullptr);
    bars.run.m_pDockContext->m_uMRUDockID = AFX_IDW_DOCKBAR_TOP;
    bars.run.m_pDockContext->m_rectMRUDockPos = RectIn(&bars.run, pTop->m_hWnd);
    bars.run.m_pDockContext->ToggleDocking();
    harness::PumpUntilIdle();
    ASSERT_TRUE(bars.run.IsFloating());
    const std::string floating = PlaceOf(bars.run, bars.frame, true);
    LayoutStore store(Form::registry);
    ASSERT_TRUE(store.Save(*bars.frame));
    bars.frame->DockControlBar(&bars.run, AFX_IDW_DOCKBAR_LEFT);
    bars.Settle();

    ASSERT_TRUE(store.Load(*bars.frame));
    harness::PumpUntilIdle();
    EXPECT_EQ(floating, PlaceOf(bars.run, bars.frame, true));
    EXPECT_GT(pTop->FindPlaceHolder(&bars.run), 0);
    bars.run.m_pDockContext->ToggleDocking();
    harness::PumpUntilIdle();
    EXPECT_EQ(docked, PlaceOf(bars.run, bars.frame, true));
}
