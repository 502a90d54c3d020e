// Capturing a frame's bar layout into a state and applying a state to a frame: which bars are recorded,
// a layout that comes back after changes, floating bars, stored layouts that are damaged or name bars
// the frame lacks, classes a stored layout may and may not create, and the tidying of id lists.
#include "DockBarFixture.h"
#include "docking/VXBarState.h"
#include "docking/VXControlBarInfo.h"
#include "docking/VXDialogBar.h"
#include "docking/VXDockState.h"
#include "services_test_ids.h"
#include "toolbars/VXCustomToolBar.h"
#include "toolbars/VXToolBar.h"
#include "toolbars/VXToolBarManager.h"

#include <vector>

namespace {

// kBarA and kBarB are the frame's own bars, docked in SetUp; kNewBar and the ids just after it
// name bars the frame lacks until a stored layout or a test makes them.
const UINT kBarA = 3380;
const UINT kBarB = 3381;
const UINT kNewBar = 3382;

// A framework bar whose window can never be made; counts its destructions.
class UncreatableBar : public VXControlBar {
    // DECLARE_DYNCREATE lets a state make this class from the name "UncreatableBar" in a record;
    // since Create always returns FALSE, the state is left holding an object it must delete, and
    // s_nDeleted counts those deletions.
    DECLARE_DYNCREATE(UncreatableBar)

public:
    static int s_nDeleted;
    ~UncreatableBar() override { ++s_nDeleted; }
    BOOL Create(CWnd*, LPCTSTR, DWORD, DWORD, UINT, CCreateContext*) override { return FALSE; }
};
int UncreatableBar::s_nDeleted = 0;
IMPLEMENT_DYNCREATE(UncreatableBar, VXControlBar)

// A class-library bar with no framework behaviour.
class PlainBar : public CControlBar {
public:
    // A fixed layout size lets the class library lay this bar out; as a CControlBar rather than a
    // VXControlBar it is the kind of bar a capture must leave out.
    CSize CalcFixedLayout(BOOL, BOOL) override { return CSize(100, 20); }
};

// The inner block closes the archive before the length is read, so every byte the archive buffered
// is in the memory file when it is copied out.
std::vector<BYTE> Store(CFrameWnd* pFrame)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        VXDockState state;
        EXPECT_TRUE(VXSaveBarState(pFrame, ar, state));
        ar.Close();
    }
    const DWORD nLength = static_cast<DWORD>(file.GetLength());
    // Detach hands the file's buffer to the caller, which copies it into the vector and frees it
    // here.
    BYTE* pData = file.Detach();
    std::vector<BYTE> bytes(pData, pData + nLength);
    free(pData);
    return bytes;
}

// The bytes are taken by value, so the memory file reads this copy's buffer; bars the state has to
// make are put in pDynamicBars, and the result is VXLoadBarState's.
BOOL Apply(CFrameWnd* pFrame, std::vector<BYTE> bytes, CPtrList* pDynamicBars = nullptr)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    VXDockState state;
    state.SetDynamicBarList(pDynamicBars);
    return VXLoadBarState(pFrame, ar, state);
}

// Each record is visible and top-aligned, and its window name "Made" is what a bar made from it
// shows as its text; callers hand every record to AddBarInfo.
VXControlBarInfo* Record(UINT nBarID, LPCTSTR lpszClassName, UINT nResourceID = 0)
{
    auto* pInfo = new VXControlBarInfo;
    pInfo->m_nBarID = nBarID;
    pInfo->m_bVisible = TRUE;
    pInfo->m_strClassName = lpszClassName;
    pInfo->m_strWindowName = "Made";
    pInfo->m_dwStyle = CBRS_ALIGN_TOP;
    pInfo->m_nResourceID = nResourceID;
    return pInfo;
}

// SetUp docks Alpha and then Beta in the top dock bar, so the top record's id list reads 0, kBarA,
// 0, kBarB, 0.
struct ApplyFixture : DockBarFixture {
    VXControlBar* a = nullptr;
    VXControlBar* b = nullptr;
    CPtrList dynamicBars;

    void SetUp() override
    {
        DockBarFixture::SetUp();
        a = MakeBar(kBarA, CSize(120, 26), 0, "Alpha");
        b = MakeBar(kBarB, CSize(90, 26), 0, "Beta");
        top->DockControlBarAt(a, 0, 0);
        top->DockControlBarAt(b, 0, 1);
        frame->RecalcLayout();
    }
    // Bars a state made and listed in dynamicBars are deleted here, after the base fixture's
    // teardown.
    void TearDown() override
    {
        DockBarFixture::TearDown();
        while (!dynamicBars.IsEmpty())
            delete static_cast<CControlBar*>(dynamicBars.RemoveHead());
    }
    // GetDockedControlBar yields no bar for the zero entries of m_arrBars, so only docked bars'
    // ids are collected, in their order along the dock bar.
    std::vector<UINT> TopIds()
    {
        std::vector<UINT> ids;
        for (int i = 0; i < top->m_arrBars.GetSize(); ++i)
            if (CControlBar* pBar = top->GetDockedControlBar(i))
                ids.push_back(pBar->GetDlgCtrlID());
        return ids;
    }
};

}  // namespace

TEST_F(ApplyFixture, CapturingRecordsTheFrameworkBarsAndDockBarsOnly)
{
    PlainBar plain;
    ASSERT_TRUE(plain.Create(nullptr, "Plain", WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, CRect(0, 0, 0, 0), frame, 3383));
    VXDockState state;
    ASSERT_TRUE(state.GetDockState(frame));
    // Capturing with no frame fails.
    EXPECT_FALSE(state.GetDockState(nullptr));
    std::vector<UINT> ids;
    VXControlBarInfo* pTop = nullptr;
    VXControlBarInfo* pA = nullptr;
    for (int i = 0; i < state.GetBarInfoCount(); ++i) {
        VXControlBarInfo* pInfo = state.GetBarInfo(i);
        ids.push_back(pInfo->m_nBarID);
        if (pInfo->m_nBarID == AFX_IDW_DOCKBAR_TOP)
            pTop = pInfo;
        if (pInfo->m_nBarID == kBarA)
            pA = pInfo;
    }
    EXPECT_EQ(6u, ids.size());  // four dock bars and two bars: not the class library's bar
    EXPECT_EQ(ids.end(), std::find(ids.begin(), ids.end(), 3383u));
    ASSERT_TRUE(pTop != nullptr && pA != nullptr);
    EXPECT_TRUE(pTop->m_bDockBar);
    std::vector<UINT> topList;
    for (int i = 0; i < pTop->m_arrBarID.GetSize(); ++i)
        topList.push_back(static_cast<UINT>(reinterpret_cast<UINT_PTR>(pTop->m_arrBarID[i])));
    EXPECT_EQ((std::vector<UINT>{0, kBarA, 0, kBarB, 0}), topList);
    EXPECT_STREQ("VXControlBar", pA->m_strClassName);
    EXPECT_STREQ("Alpha", pA->m_strWindowName);
    EXPECT_EQ(CSize(120, 26), pA->m_sizeMRUFloat);
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_ANY), pA->m_dwDockStyle);
    EXPECT_TRUE(pA->m_bDocking);
    plain.DestroyWindow();
}

TEST_F(ApplyFixture, AStoredLayoutComesBackAfterTheBarsWereMovedAndChanged)
{
    // The MRU docking state is set before storing so that, after it is zeroed below, the test can
    // see the stored value return.
    a->m_dwMRUDockingState = CBRS_ALIGN_LEFT;
    const std::vector<BYTE> layout = Store(frame);

    left->DockControlBarAt(a, 0, 0);
    a->m_szMRUVertDock = CSize(10, 10);
    a->m_dwMRUDockingState = 0;
    a->SetWindowText("Renamed");
    frame->ShowControlBar(b, FALSE, FALSE);
    frame->RecalcLayout();

    ASSERT_TRUE(Apply(frame, layout));
    EXPECT_EQ(top, a->m_pDockBar);
    EXPECT_EQ((std::vector<UINT>{kBarA, kBarB}), TopIds());
    // 120 x 26 is the value stored in the layout, not the 10 x 10 set after storing.
    EXPECT_EQ(CSize(120, 26), a->m_szMRUVertDock);
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_LEFT), a->m_dwMRUDockingState);
    EXPECT_TRUE(b->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(a, frame->GetControlBar(kBarA));  // no bar was made anew
}

TEST_F(ApplyFixture, AFloatingBarFloatsAgainInANewFloatingFrame)
{
    // The new floating frame's dock bar takes Alpha, and the frame is placed at 200, 150 and shown
    // so the capture records Alpha as floating.
    auto* mini = dynamic_cast<VXMiniDockFrameWnd*>(frame->CreateFloatingFrame(CBRS_ALIGN_TOP));
    ASSERT_TRUE(mini != nullptr);
    mini->m_wndVXDockBar.DockControlBar(a);
    mini->RecalcLayoutAt(200, 150);
    mini->ShowWindow(SW_SHOWNA);
    ASSERT_TRUE(a->IsFloating());
    const std::vector<BYTE> layout = Store(frame);
    top->DockControlBarAt(a, 0, 0);  // the emptied floating frame goes by itself
    frame->RecalcLayout();
    ASSERT_FALSE(a->IsFloating());

    ASSERT_TRUE(Apply(frame, layout));
    ASSERT_TRUE(a->IsFloating());
    CFrameWnd* pFloat = a->GetParentFrame();
    ASSERT_TRUE(pFloat != nullptr && pFloat != frame);
    EXPECT_TRUE(pFloat->IsKindOf(RUNTIME_CLASS(VXMiniDockFrameWnd)));
    EXPECT_TRUE(pFloat->GetStyle() & WS_VISIBLE);
    // Alpha must sit in the float dock bar of the new mini frame, not merely have some other
    // parent.
    EXPECT_EQ(a, pFloat->GetDlgItem(AFX_IDW_DOCKBAR_FLOAT)->GetDlgItem(kBarA));
    EXPECT_EQ((std::vector<UINT>{kBarB}), TopIds());
}

TEST_F(ApplyFixture, ADamagedStoredLayoutIsRefusedAndTheLayoutStaysAsItWas)
{
    // Two damaged copies are made: one with its first byte overwritten, one cut to half its
    // length; each must be refused without moving Alpha back from the left dock bar.
    std::vector<BYTE> layout = Store(frame);
    left->DockControlBarAt(a, 0, 0);
    frame->RecalcLayout();
    std::vector<BYTE> badVersion = layout;
    badVersion[0] = 99;
    std::vector<BYTE> cut(layout.begin(), layout.begin() + layout.size() / 2);
    for (const auto& bytes : {badVersion, cut}) {
        EXPECT_FALSE(Apply(frame, bytes));
        EXPECT_EQ(left, a->m_pDockBar);
        EXPECT_EQ((std::vector<UINT>{kBarB}), TopIds());
    }
}

TEST_F(ApplyFixture, AFrameWhoseBarsShareAnIdIsLeftAlone)
{
    const std::vector<BYTE> layout = Store(frame);
    left->DockControlBarAt(a, 0, 0);
    // Beta now has Alpha's id, so two bars share one id and the whole layout is refused, with a
    // trace line saying so.
    b->SetDlgCtrlID(kBarA);
    CTraceCapture trace;
    EXPECT_FALSE(Apply(frame, layout));
    EXPECT_EQ(left, a->m_pDockBar);
    EXPECT_NE(std::string::npos, trace.Text().find("share an id"));
}

TEST_F(ApplyFixture, RecordsWhoseBarCannotBeFoundOrMadeAreDroppedAndTheRestApplied)
{
    // s_nDeleted is reset because it is static and other tests could have changed it.
    UncreatableBar::s_nDeleted = 0;
    VXDockState state;
    state.SetDynamicBarList(&dynamicBars);
    // Of these records, the first five each fail in their own way (unknown class, a class that is
    // no bar, a bar whose window is never made, an unfit dialog template, id 0); pMade and pDialog
    // must be made; pFloatMDI floats as an MDI child in an SDI frame; pExisting changes the
    // frame's own Alpha.
    state.AddBarInfo(Record(3390, "NoSuchClass"));
    state.AddBarInfo(Record(3391, "CFrameWnd"));  // can be made, but is no bar
    state.AddBarInfo(Record(3392, "UncreatableBar"));
    state.AddBarInfo(Record(3393, "VXDialogBar", IDD_SVC_DIALOGBAR_VISIBLE));  // an unfit template
    state.AddBarInfo(Record(0, "VXControlBar"));
    VXControlBarInfo* pMade = Record(kNewBar, "VXControlBar");
    state.AddBarInfo(pMade);
    VXControlBarInfo* pDialog = Record(kNewBar + 1, "VXDialogBar", IDD_SVC_DIALOGBAR);
    state.AddBarInfo(pDialog);
    VXControlBarInfo* pFloatMDI = Record(kNewBar + 2, "VXControlBar");
    pFloatMDI->m_bFloating = pFloatMDI->m_bMDIChild = TRUE;  // an SDI frame has no MDI children
    state.AddBarInfo(pFloatMDI);
    VXControlBarInfo* pExisting = Record(kBarA, "VXControlBar");
    pExisting->m_dwMRUDockingState = CBRS_ALIGN_RIGHT;
    state.AddBarInfo(pExisting);

    CTraceCapture trace;
    ASSERT_TRUE(state.SetDockState(frame));
    // Three records remain, and the two made bars' records keep their order at the front.
    ASSERT_EQ(3, state.GetBarInfoCount());
    EXPECT_EQ(pMade, state.GetBarInfo(0));
    EXPECT_EQ(pDialog, state.GetBarInfo(1));
    EXPECT_EQ(1, UncreatableBar::s_nDeleted);
    EXPECT_NE(std::string::npos, trace.Text().find("Failed to load controlbar id 3390"));
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_RIGHT), a->m_dwMRUDockingState);  // the frame's own bar

    // Only the bars made from records go in dynamicBars: first the plain framework bar, then the
    // dialog bar, whose dialog control proves its template was loaded.
    ASSERT_EQ(2, dynamicBars.GetCount());
    auto* pBar = static_cast<VXControlBar*>(dynamicBars.GetHead());
    EXPECT_EQ(pBar, frame->GetControlBar(kNewBar));
    EXPECT_TRUE(pBar->m_pDockContext != nullptr);  // docking was enabled
    CString text;
    pBar->GetWindowText(text);
    EXPECT_STREQ("Made", text);
    auto* pDialogBar = static_cast<CControlBar*>(dynamicBars.GetTail());
    ASSERT_TRUE(pDialogBar->IsKindOf(RUNTIME_CLASS(VXDialogBar)));
    EXPECT_TRUE(::GetDlgItem(pDialogBar->m_hWnd, ID_SVC_DLG_RUN) != nullptr);
}

TEST(DockStateIdLists, APlaceHolderSurvivesOnlyWhereItsBarWasLastDockedAndRepeatsBecomeBreaks)
{
    for (bool bLastDockedHere : {true, false}) {
        VXDockState state;
        auto* pDock = new VXControlBarInfo;
        pDock->m_nBarID = AFX_IDW_DOCKBAR_TOP;
        // A repeated 5 becomes a row break, and 0x10007 is kept or dropped according to whether
        // bar 7's m_uMRUDockID is this dock bar; with it kept the list ends 0, 0x10007, 0, and
        // with it dropped the runs of zeros close up to 0, 5, 0.
        for (UINT_PTR id : {0u, 5u, 0u, 5u, 0x10007u, 0u, 0u})
            pDock->m_arrBarID.Add(reinterpret_cast<void*>(id));
        auto* pBar = new VXControlBarInfo;
        pBar->m_nBarID = 7;
        pBar->m_uMRUDockID = bLastDockedHere ? AFX_IDW_DOCKBAR_TOP : AFX_IDW_DOCKBAR_LEFT;
        state.AddBarInfo(pDock);
        state.AddBarInfo(pBar);
        state.CleanBarIDLists();
        std::vector<UINT_PTR> ids;
        for (int i = 0; i < pDock->m_arrBarID.GetSize(); ++i)
            ids.push_back(reinterpret_cast<UINT_PTR>(pDock->m_arrBarID[i]));
        if (bLastDockedHere)
            EXPECT_EQ((std::vector<UINT_PTR>{0, 5, 0, 0, 0x10007, 0}), ids);
        else
            EXPECT_EQ((std::vector<UINT_PTR>{0, 5, 0}), ids);
        EXPECT_EQ(0, pBar->m_arrBarID.GetSize());  // an empty list stays empty
    }
}

// The profile form, in an INI file of its own.
struct ProfileApplyFixture : ApplyFixture {
    CWinApp* app = AfxGetApp();
    LPCTSTR savedKey = nullptr;
    LPCTSTR savedProfile = nullptr;
    CString iniPath;

    // With no registry key, the application's profile calls read and write the INI file that
    // m_pszProfileName names; a file named by process id in the temp folder is deleted before and
    // after each test.
    void SetUp() override
    {
        ApplyFixture::SetUp();
        savedKey = app->m_pszRegistryKey;
        savedProfile = app->m_pszProfileName;
        char szTemp[MAX_PATH] = {0};
        ::GetTempPathA(MAX_PATH, szTemp);
        iniPath.Format("%sCorvaneBarState%lu.ini", szTemp, static_cast<unsigned long>(::GetCurrentProcessId()));
        ::DeleteFile(iniPath);
        app->m_pszRegistryKey = nullptr;
        // m_pszProfileName points into iniPath's buffer, which lives as long as the fixture, and
        // TearDown restores the saved pointers.
        app->m_pszProfileName = iniPath;
    }
    void TearDown() override
    {
        ::DeleteFile(iniPath);
        app->m_pszRegistryKey = savedKey;
        app->m_pszProfileName = savedProfile;
        ApplyFixture::TearDown();
    }
};

TEST_F(ProfileApplyFixture, TheProfileFormSavesAndRestoresAndRefusesADamagedLayout)
{
    VXDockState saved;
    ASSERT_TRUE(VXSaveBarState(frame, "Layout", saved));
    left->DockControlBarAt(a, 0, 0);
    frame->RecalcLayout();

    VXDockState loaded;
    ASSERT_TRUE(VXLoadBarState(frame, "Layout", loaded));
    EXPECT_EQ(top, a->m_pDockBar);
    EXPECT_EQ((std::vector<UINT>{kBarA, kBarB}), TopIds());

    left->DockControlBarAt(a, 0, 0);
    frame->RecalcLayout();
    // A bar count far above any frame's in the summary section makes the load fail; the frame
    // keeps Alpha on the left and the state holds no records.
    app->WriteProfileInt("Layout-Summary", "Bars", 1000000);  // no frame has that many bars
    VXDockState damaged;
    EXPECT_FALSE(VXLoadBarState(frame, "Layout", damaged));
    EXPECT_EQ(left, a->m_pDockBar);
    EXPECT_EQ(0, damaged.GetBarInfoCount());
}

TEST_F(ApplyFixture, TheToolbarManagerStoresTheTypeIdAndRecreatesItsToolbars)
{
    // The custom toolbar points at this manager, so the captured record for kNewBar carries the
    // manager's custom toolbar type id.
    VXToolBarManager manager(frame);
    auto* pCustom = new VXCustomToolBar;
    pCustom->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pCustom->Create(frame, "Custom", WS_CHILD | WS_VISIBLE | CBRS_TOP, CBRS_EX_FLAT, kNewBar));
    pCustom->m_pManager = &manager;
    VXDockState captured(&manager);
    ASSERT_TRUE(captured.GetDockState(frame));
    DWORD dwTypeID = 0xFFFF;
    for (int i = 0; i < captured.GetBarInfoCount(); ++i)
        if (captured.GetBarInfo(i)->m_nBarID == kNewBar)
            dwTypeID = captured.GetBarInfo(i)->m_dwBarTypeID;
    EXPECT_EQ(static_cast<DWORD>(VXToolBarManager::kCustomToolBarTypeID), dwTypeID);

    // A layout naming a customisable toolbar the frame lacks: the manager makes it, not the class name.
    VXDockState state(&manager);
    state.SetDynamicBarList(&dynamicBars);
    VXControlBarInfo* pInfo = Record(kNewBar + 1, "NoSuchClass");
    // The record's class name cannot be made, so a made bar can only come from the manager acting
    // on the type id; it shares the manager's bitmap manager and is not listed in dynamicBars.
    pInfo->m_dwBarTypeID = VXToolBarManager::kCustomToolBarTypeID;
    state.AddBarInfo(pInfo);
    ASSERT_TRUE(state.SetDockState(frame));
    ASSERT_EQ(1, state.GetBarInfoCount());
    CControlBar* pMade = frame->GetControlBar(kNewBar + 1);
    ASSERT_TRUE(pMade != nullptr && pMade->IsKindOf(RUNTIME_CLASS(VXCustomToolBar)));
    EXPECT_EQ(manager.GetBmpMgr(), static_cast<VXCustomToolBar*>(pMade)->GetBmpMgr());
    EXPECT_TRUE(dynamicBars.IsEmpty());  // the manager owns what it makes
    frame->DestroyWindow();  // before the manager deletes its bar
    // Pumping lets the frame's destruction finish before the manager goes out of scope.
    harness::PumpUntilIdle();
}

TEST_F(ApplyFixture, AStoredStyleCannotMakeADynamicToolbarFixed)
{
    auto* pTools = new VXToolBar;
    pTools->m_bAutoDelete = TRUE;
    // The toolbar is given CBRS_SIZE_DYNAMIC; the stored record asks for CBRS_SIZE_FIXED instead.
    ASSERT_TRUE(pTools->Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, kNewBar));
    ASSERT_TRUE(pTools->LoadToolBar(IDR_SVC_TOOLBAR));
    pTools->SetBarStyle(pTools->GetBarStyle() | CBRS_SIZE_DYNAMIC);
    VXControlBarInfo info;
    info.m_nBarID = kNewBar;
    info.m_bVisible = TRUE;
    info.m_dwStyle = CBRS_ALIGN_TOP | CBRS_SIZE_FIXED | CBRS_TOOLTIPS;
    CAssertHookScope hook;  // any debug assertion throws and fails the test
    // SetBarInfo takes the stored alignment and tooltip bits but keeps the dynamic sizing bit, and
    // must do so without a debug assertion.
    pTools->SetBarInfo(&info, frame);
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC | CBRS_TOOLTIPS), pTools->GetBarStyle());
}
