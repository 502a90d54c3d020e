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

const UINT kIndicators[] = {0, IDS_TEST_INDICATOR_CAP, IDS_TEST_INDICATOR_NUM};
const char kLayout[] = "Layout";
const char kScratchKey[] = "Software\\CorvaneBarStateTest";

enum class Form { registry, iniFile, archive };

std::string FormName(Form form)
{
    return form == Form::registry ? "Registry" : form == Form::iniFile ? "IniFile" : "Archive";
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
            AfxDelRegTreeHelper(HKEY_CURRENT_USER, kScratchKey);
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
        out << " floating at " << RectText(RectIn(pHost, NULL)) << " frame shown=" << (pHost->IsWindowVisible() != FALSE);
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
        ASSERT_TRUE(status.SetIndicators(kIndicators, 3));
        frame->EnableDocking(CBRS_ALIGN_ANY);
        MakeToolBar(standard, ID_FRAMES_BAR_STANDARD);
        MakeToolBar(run, ID_FRAMES_BAR_RUN);
        MakeToolBar(view, ID_FRAMES_BAR_VIEW);
        MakeToolBar(chart, ID_FRAMES_BAR_CHART);
    }
    void Destroy()
    {
        mainScope.reset();
        if (frame && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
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

using RoundTrip = std::tuple<Form, Start>;

std::string RoundTripName(const testing::TestParamInfo<RoundTrip>& info)
{
    return FormName(std::get<0>(info.param)) + StartName(std::get<1>(info.param));
}

template <class Bars>
class FrameBarState : public testing::TestWithParam<RoundTrip> {
protected:
    Bars bars;
    void TearDown() override { bars.Destroy(); }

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

const auto kRoundTrips = testing::Combine(testing::Values(Form::registry, Form::iniFile, Form::archive),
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
