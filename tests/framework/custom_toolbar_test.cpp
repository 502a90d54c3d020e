// The customisable toolbar: its size with no or hidden buttons, insertion and removal with separator
// tidying, emptied user toolbars, clicks that send exactly one command, command-UI states, the toolbar
// control's add and delete messages, and its button list saved and restored in every form.
#include "ToolBarButtonFixture.h"
#include "docking/VXControlBarInfo.h"
#include "toolbars/VXCustomToolBarInfoEx.h"
#include "utility/VXPersistentStrategy.h"
#include "utility/VXPersistentTree.h"

namespace {

// Short names for the three test commands keep the expected ID lists readable; a 0 in those lists
// stands for a separator.
constexpr UINT A = ID_SVC_CMD_A;
constexpr UINT Bc = ID_SVC_CMD_B;
constexpr UINT E = ID_SVC_CMD_E;

// Collects the command ID of every button in list order, hidden ones included and 0 for
// separators, so one expectation can compare the whole bar.
std::vector<UINT> Ids(const VXCustomToolBar& bar)
{
    std::vector<UINT> ids;
    for (int i = 0; i < bar.GetButtonCount(); ++i)
        ids.push_back(bar.GetItemID(i));
    return ids;
}

CSize CommitHorz(VXCustomToolBar* pBar)
{
    // Lays the bar out as docked horizontally with the largest length. LM_COMMIT makes the result
    // the bar's stored size and button positions, which the tests then read from m_x and m_y.
    return pBar->CalcLayout(0x7FFF, LM_HORZ | LM_HORZDOCK | LM_COMMIT);
}

std::vector<BYTE> ArchiveBytes(VXCustomToolBarInfoEx& info)
{
    // Stores the info through SerializeState into memory and returns the bytes exactly as written.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        info.SerializeState(ar, nullptr);
        // Close flushes the archive's buffer into the file, so the memory file holds every byte
        // only after this scope ends and the length can be read.
        ar.Close();
    }
    // The length is read before Detach, because Detach hands over the buffer and leaves the file
    // empty.
    const UINT n = static_cast<UINT>(file.GetLength());
    BYTE* p = file.Detach();
    std::vector<BYTE> bytes(p, p + n);
    // Detach gives the caller the buffer CMemFile allocated with malloc, so free releases it once
    // the bytes are copied.
    free(p);
    return bytes;
}

void ReadArchive(const std::vector<BYTE>& bytes, VXCustomToolBarInfoEx& info)
{
    // CMemFile attaches to a writable buffer, so a local copy keeps the caller's bytes untouched.
    std::vector<BYTE> copy(bytes);
    CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    // Any CArchiveException raised while reading escapes to the caller, and the damaged-count test
    // relies on that.
    info.SerializeState(ar, nullptr);
}

}  // namespace

TEST_F(ToolBarButtonFixture, ABarWithoutButtonsIsOneButtonSquarePlusItsBorders)
{
    MakeBar(0, {});
    CRect inside(0, 0, 0, 0);
    // CalcInsideRect shrinks the rectangle by the bar's borders, so from an empty rectangle the
    // width and height come out as minus the border totals.
    bar->CalcInsideRect(inside, TRUE);
    // Subtracting those negative sizes adds the borders to one 23 by 22 button. With 2 pixels of
    // border on each side, the inside width is -4 and the expected width is 27.
    EXPECT_EQ(CSize(23 - inside.Width(), 22 - inside.Height()), bar->CalcFixedLayout(FALSE, TRUE));
    // The committed horizontal layout of an empty bar matches the fixed one.
    EXPECT_EQ(CSize(23 - inside.Width(), 22 - inside.Height()), CommitHorz(bar));
}

TEST_F(ToolBarButtonFixture, HiddenButtonsTakeNoSpaceAndKeepTheirPlaceInTheList)
{
    MakeBar(0, {A, Bc, E});
    // With three buttons and no separator they sit 23 pixels apart, so the third starts 46 pixels
    // after the first.
    const CSize sizeAll = CommitHorz(bar);
    EXPECT_EQ(bar->GetButton(0)->m_x + 46, bar->GetButton(2)->m_x);
    bar->HideButton(1, TRUE);
    const CSize sizeHidden = CommitHorz(bar);
    // Hiding the middle button shortens the committed width by exactly its 23 pixels and moves the
    // third button onto its place.
    EXPECT_EQ(sizeAll.cx - 23, sizeHidden.cx);
    EXPECT_EQ(bar->GetButton(0)->m_x + 23, bar->GetButton(2)->m_x);
    // The hidden button stays in the list and indexes do not shift, so HitTest on the third button
    // still answers 2.
    EXPECT_EQ((std::vector<UINT>{A, Bc, E}), Ids(*bar));
    EXPECT_EQ(2, bar->HitTest(CPoint(bar->GetButton(2)->m_x + 2, bar->GetButton(2)->m_y + 2)));
}

TEST_F(ToolBarButtonFixture, AWithoutCommitReturnsTheLastCommittedSizeOfThatState)
{
    MakeBar(0, {A, Bc});
    const CSize committed = CommitHorz(bar);
    bar->InsertButton(2, E, FALSE, TRUE);
    // After the insert, a layout call without LM_COMMIT still returns the size stored by the last
    // commit for this horizontal docked state.
    EXPECT_EQ(committed, bar->CalcLayout(0x7FFF, LM_HORZ | LM_HORZDOCK));
    // Committing again counts the inserted button and widens the bar by 23.
    EXPECT_EQ(committed.cx + 23, CommitHorz(bar).cx);
}

TEST_F(ToolBarButtonFixture, RemovingAButtonTidiesTheSeparatorsAroundIt)
{
    // Each case sets a fresh list, removes one index and names the list it expects. For example,
    // removing Bc from {A, 0, Bc, 0, E} leaves two separators side by side, which merge into one,
    // giving {A, 0, E}.
    struct Case {
        const char* name;
        std::vector<UINT> ids;
        int nRemove;
        std::vector<UINT> left;
    } const cases[] = {
        {"between two separators one stays", {A, 0, Bc, 0, E}, 2, {A, 0, E}},
        {"the first never leaves a leading separator", {A, 0, Bc}, 0, {Bc}},
        {"a trailing separator goes", {A, 0, Bc}, 2, {A}},
        {"a trailing separator goes after a removal elsewhere", {A, Bc, 0}, 0, {Bc}},
        {"a separator in the middle alone", {A, 0, Bc}, 1, {A, Bc}},
    };
    MakeBar(0, {});
    for (const Case& c : cases) {
        // SetButtons replaces the whole list, so one case's result does not carry into the next.
        bar->SetButtons(c.ids.data(), static_cast<int>(c.ids.size()));
        // Every list here keeps a button after the removal, and RemoveButton returns TRUE for
        // each.
        EXPECT_TRUE(bar->RemoveButton(c.nRemove)) << c.name;
        EXPECT_EQ(c.left, Ids(*bar)) << c.name;
    }
}

TEST_F(ToolBarButtonFixture, InsertingPutsTheButtonInPlaceAndKeepsTheHotButton)
{
    MakeBar(CBRS_EX_FLAT, {A, E});
    // The hot index is set directly to E at index 1, so the test can watch it move with the list.
    bar->m_nHotButton = 1;
    // Inserting Bc before E shifts E to index 2, and the hot index follows it there.
    bar->InsertButton(1, Bc);
    bar->InsertButton(99, 0, TRUE);  // past the end: appended
    EXPECT_EQ((std::vector<UINT>{A, Bc, E, 0}), Ids(*bar));
    EXPECT_EQ(2, bar->m_nHotButton);
    EXPECT_TRUE(bar->GetButton(3)->IsSeparator());
    // Removing A moves everything down one place, so the hot index drops from 2 to 1 and still
    // points at E.
    bar->RemoveButton(0);
    EXPECT_EQ(1, bar->m_nHotButton);
}

TEST_F(ToolBarButtonFixture, OnlyAUserToolbarDestroysItselfWhenItsLastButtonGoes)
{
    struct Case {
        UINT nBarID;
        // Only IDs 0xE820 and 0xE8FE are expected to destroy their bar; 0xE8FF, 0xE81F and the
        // fixture's kBarID are not.
        bool bDestroyed;
    } const cases[] = {{0xE820, true}, {0xE8FE, true}, {0xE8FF, false}, {0xE81F, false}, {kBarID, false}};
    for (const Case& c : cases) {
        // Each case makes its own bar with the ID under test and shares the fixture bar's bitmap
        // manager so it can build its button.
        VXCustomToolBar* pBar = new VXCustomToolBar;
        pBar->SetBmpMgr(bar->GetBmpMgr());
        ASSERT_TRUE(pBar->CreateEx(0, frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, c.nBarID));
        const UINT ids[] = {A};
        pBar->SetButtons(ids, 1);
        // Removing the only button returns FALSE whatever the ID; only the window's survival
        // depends on the ID.
        EXPECT_FALSE(pBar->RemoveButton(0)) << std::hex << c.nBarID;
        EXPECT_EQ(c.bDestroyed, !::IsWindow(pBar->m_hWnd)) << std::hex << c.nBarID;
        // A bar that kept its window is destroyed here. The test deletes the object in every case,
        // whether or not its window destroyed itself.
        if (::IsWindow(pBar->m_hWnd))
            pBar->DestroyWindow();
        delete pBar;
    }
}

TEST_F(ToolBarButtonFixture, AClickReleasedOnTheButtonSendsExactlyOneCommand)
{
    // The separator at index 1 makes button 2 the Bc button, and the committed layout gives it the
    // position the mouse points are built from.
    MakeBar(0, {A, 0, Bc});
    CommitHorz(bar);
    const VXToolBarButton* pB = bar->GetButton(2);
    const LPARAM inside = MAKELPARAM(pB->m_x + 5, pB->m_y + 5);
    // The press sets the pressed style and captures the mouse for the bar, so the later move and
    // release reach it.
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, inside);
    EXPECT_TRUE(pB->HasStyle(VXTBS_PRESSED));
    EXPECT_EQ(bar->m_hWnd, ::GetCapture());
    // A move that stays inside the button keeps it pressed.
    bar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, inside);
    bar->SendMessage(WM_LBUTTONUP, 0, inside);
    // Pumping lets any queued messages run before the frame's command list is checked, so a
    // command that arrived late would still be counted.
    harness::PumpUntilIdle();
    EXPECT_EQ((std::vector<UINT>{Bc}), frame->commands);
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_FALSE(VXCustomToolBar::IsDispatching());

    // Released outside: nothing.
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, inside);
    // Three pixels past the button's right edge; m_x plus m_cx is the first pixel outside it.
    const LPARAM outside = MAKELPARAM(pB->m_x + pB->m_cx + 3, pB->m_y + 5);
    bar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, outside);
    // Moving off the button drops its pressed style before any release.
    EXPECT_FALSE(pB->HasStyle(VXTBS_PRESSED));
    bar->SendMessage(WM_LBUTTONUP, 0, outside);
    harness::PumpUntilIdle();
    // The release outside adds nothing, so the only command is still the first click's Bc, and no
    // button is left current (-1).
    EXPECT_EQ(1u, frame->commands.size());
    EXPECT_EQ(-1, bar->m_nCurButton);
}

TEST_F(ToolBarButtonFixture, TheCommandUIStateShowsInTheButtons)
{
    MakeBar(0, {A, 0, Bc, E});
    // The test frame disables A and checks Bc; E has no handler at all.
    frame->nDisableID = A;
    frame->nCheckID = Bc;
    bar->GetButton(3)->SetStyle(VXTBS_KEEPENABLED);
    // TRUE asks the update to disable buttons whose command has no handler.
    bar->OnUpdateCmdUI(frame, TRUE);
    EXPECT_TRUE(bar->GetButton(0)->HasStyle(VXTBS_DISABLED));
    // A checked command gives the button both the checked and the checkbox style, and the button
    // stays enabled.
    EXPECT_TRUE(bar->GetButton(2)->HasStyle(VXTBS_CHECKED | VXTBS_CHECKBOX));
    EXPECT_FALSE(bar->GetButton(2)->HasStyle(VXTBS_DISABLED));
    EXPECT_FALSE(bar->GetButton(3)->HasStyle(VXTBS_DISABLED));  // no handler, but kept enabled
    // Clearing the style removes the keep-enabled flag, so the next update disables E for lack of
    // a handler.
    bar->GetButton(3)->SetStyle(0);
    bar->OnUpdateCmdUI(frame, TRUE);
    EXPECT_TRUE(bar->GetButton(3)->HasStyle(VXTBS_DISABLED));
    // With nDisableID at 0 nothing disables A, so the next update enables it again.
    frame->nDisableID = 0;
    bar->OnUpdateCmdUI(frame, TRUE);
    EXPECT_FALSE(bar->GetButton(0)->HasStyle(VXTBS_DISABLED));

    // A disabled button sends no command when clicked.
    CommitHorz(bar);
    const VXToolBarButton* pE = bar->GetButton(3);
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pE->m_x + 3, pE->m_y + 3));
    bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pE->m_x + 3, pE->m_y + 3));
    // Neither the press nor the release sent a command to the frame.
    EXPECT_TRUE(frame->commands.empty());
}

TEST_F(ToolBarButtonFixture, TheToolbarControlsAddAndDeleteMessagesWork)
{
    MakeBar(0, {});
    // The array is zeroed, so unset fields stay 0: the separator has command 0 and Bc has no state
    // flags.
    TBBUTTON buttons[3] = {};
    buttons[0].idCommand = A;
    // TBSTATE_CHECKED with TBSTYLE_CHECK becomes the checked checkbox style, and TBSTATE_ENABLED
    // keeps A enabled.
    buttons[0].fsState = TBSTATE_ENABLED | TBSTATE_CHECKED;
    buttons[0].fsStyle = TBSTYLE_CHECK;
    buttons[1].fsStyle = TBSTYLE_SEP;
    buttons[2].idCommand = Bc;
    buttons[2].fsState = 0;  // not enabled
    // TB_ADDBUTTONS takes the count in wParam and the array in lParam and appends the buttons in
    // array order.
    EXPECT_EQ(TRUE, bar->SendMessage(TB_ADDBUTTONS, 3, reinterpret_cast<LPARAM>(buttons)));
    ASSERT_EQ((std::vector<UINT>{A, 0, Bc}), Ids(*bar));
    EXPECT_TRUE(bar->GetButton(0)->HasStyle(VXTBS_CHECKED | VXTBS_CHECKBOX));
    EXPECT_FALSE(bar->GetButton(0)->HasStyle(VXTBS_DISABLED));
    EXPECT_TRUE(bar->GetButton(2)->HasStyle(VXTBS_DISABLED));
    // TB_DELETEBUTTON removes by index. Deleting A would leave the separator first, and separator
    // tidying removes it, which leaves only Bc.
    EXPECT_EQ(TRUE, bar->SendMessage(TB_DELETEBUTTON, 0, 0));
    EXPECT_EQ((std::vector<UINT>{Bc}), Ids(*bar));
}

TEST_F(ToolBarButtonFixture, AFailingButtonClassGivesAStandardButton)
{
    // One button class whose factory returns null and one whose factory throws, so creation fails
    // in both ways.
    static const VXButtonClass failing = {[]() -> VXToolBarButton* { return nullptr; }};
    static const VXButtonClass throwing = {[]() -> VXToolBarButton* { throw 1; }};
    // The map asks for these classes for A and Bc, with VXTBS_CHECKBOX for A; the entry with a
    // null class ends the map.
    static const VXButtonMapEntry map[] = {
        {&failing, A, VXTBS_CHECKBOX, {0, 0, 0, 0, 0}},
        {&throwing, Bc, 0, {0, 0, 0, 0, 0}},
        {nullptr, 0, 0, {0, 0, 0, 0, 0}},
    };
    // The map is set before MakeBar, so the buttons are created through it.
    bar->SetButtonMap(map);
    MakeBar(0, {A, Bc});
    for (int i = 0; i < 2; ++i) {
        // Both failures fall back to the standard button class, with none of the map's styles and
        // the standard 23 by 22 size.
        EXPECT_EQ(&VXToolBarButton::classVXToolBarButton, bar->GetButton(i)->GetButtonClass());
        EXPECT_EQ(0u, bar->GetButton(i)->GetStyle());
        EXPECT_EQ(CSize(23, 22), CSize(bar->GetButton(i)->m_cx, bar->GetButton(i)->m_cy));
    }
}

// ---- saved button lists ----

TEST(CustomToolBarInfoEx, TheArchiveHoldsTheTitleTheCountAndEachRecord)
{
    VXCustomToolBarInfoEx info;
    info.m_strTitle = "Bar";
    // Each record is an ID with its data bytes; ID 0 with no data is a separator.
    info.m_buttonInfos = {{10, {}}, {0, {}}, {20, {0xAB}}};
    // The expected bytes are the title as a length byte and its characters, the record count as
    // four little-endian bytes, then each record as a four-byte ID, a data-length byte and the
    // data. Here that is 10 with no data, 0 with no data, and 20 with the one byte 0xAB.
    const std::vector<BYTE> want = {3, 'B', 'a', 'r', 3, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    20, 0, 0, 0, 1, 0xAB};
    const std::vector<BYTE> bytes = ArchiveBytes(info);
    EXPECT_EQ(want, bytes);
    VXCustomToolBarInfoEx back;
    // Reading back the same bytes restores the title, all three records and the last record's
    // data.
    ReadArchive(bytes, back);
    EXPECT_STREQ("Bar", back.m_strTitle);
    ASSERT_EQ(3u, back.m_buttonInfos.size());
    EXPECT_EQ(20u, back.m_buttonInfos[2].nID);
    EXPECT_EQ(std::vector<uint8_t>{0xAB}, back.m_buttonInfos[2].data);
}

TEST(CustomToolBarInfoEx, ACountTheArchiveCannotHoldRaisesTheArchiveException)
{
    // Each blob starts with a 0 length byte for an empty title, then a record count that the
    // remaining bytes cannot satisfy.
    const std::vector<BYTE> counts[] = {
        {0, 2, 0, 0, 0, 10, 0, 0, 0, 0},  // two records announced, one present
        {0, 0xFF, 0xFF, 0xFF, 0xFF},       // four thousand million records announced
        {0, 1, 0, 0, 0, 10, 0, 0, 0, 3, 1},  // three data bytes announced, one present
    };
    for (const std::vector<BYTE>& bytes : counts) {
        VXCustomToolBarInfoEx info;
        bool bThrown = false;
        try {
            // The exception escapes ReadArchive and is caught here as a pointer, then freed with
            // Delete as MFC exceptions are.
            ReadArchive(bytes, info);
        } catch (CArchiveException* e) {
            bThrown = true;
            e->Delete();
        }
        // The blob's size identifies which case failed.
        EXPECT_TRUE(bThrown) << bytes.size();
    }
}

TEST_F(ToolBarButtonFixture, AButtonListRoundTripsThroughTheProfileWithHiddenButtonsShownAgain)
{
    MakeBar(0, {A, 0, Bc});
    bar->SetWindowText("Saved bar");
    // Button 2 is Bc. Hiding it before saving checks that the hidden flag does not come back on
    // restore.
    bar->HideButton(2, TRUE);
    VXControlBarInfo record;
    // GetBarInfoEx fills the record's extended info, and the cast checks that a custom toolbar
    // produces a VXCustomToolBarInfoEx.
    bar->GetBarInfoEx(&record);
    auto* pSaved = dynamic_cast<VXCustomToolBarInfoEx*>(record.m_pBarInfoEx);
    ASSERT_TRUE(pSaved != nullptr);
    const char kSection[] = "CustomToolBarTest-Bar0";
    ASSERT_TRUE(pSaved->SaveStateToProfile(kSection));

    // The loaded info is handed to restore through m_pBarInfoEx and the test does not delete it.
    auto* pLoaded = new VXCustomToolBarInfoEx;
    ASSERT_TRUE(pLoaded->LoadStateFromProfile(kSection, nullptr));
    EXPECT_STREQ("Saved bar", pLoaded->m_strTitle);
    VXControlBarInfo restore;
    restore.m_pBarInfoEx = pLoaded;
    // Changing the title and the buttons first shows that SetBarInfoEx really restores both.
    bar->SetWindowText("Other");
    const UINT other[] = {E};
    bar->SetButtons(other, 1);
    bar->SetBarInfoEx(&restore, frame);
    // The saved list comes back whole, and Bc is visible again.
    EXPECT_EQ((std::vector<UINT>{A, 0, Bc}), Ids(*bar));
    EXPECT_FALSE(bar->GetButton(2)->HasStyle(VXTBS_HIDDEN));
    CString title;
    bar->GetWindowText(title);
    EXPECT_STREQ("Saved bar", title);
}

TEST_F(ToolBarButtonFixture, ADamagedOrMissingListInTheProfileLeavesTheButtons)
{
    MakeBar(0, {A, Bc});
    struct Case {
        const char* name;
        std::vector<BYTE> blob;  // empty: no "Buttons" value at all
    } const cases[] = {
        {"a record of four bytes", {0x81, 0x0C, 0, 0}},
        {"a length past the end", {0x81, 0x0C, 0, 0, 2, 7}},
        {"no list stored", {}},
    };
    CWinApp* pApp = AfxGetApp();
    int n = 0;
    // Each case uses its own profile section, so a value written for an earlier case cannot be
    // read by a later one.
    for (const Case& c : cases) {
        CString section;
        section.Format("CustomToolBarTest-Damaged%d", n++);
        // The empty case writes nothing, so its section has no Buttons value.
        if (!c.blob.empty())
            pApp->WriteProfileBinary(section, "Buttons", const_cast<BYTE*>(c.blob.data()), static_cast<UINT>(c.blob.size()));
        auto* pLoaded = new VXCustomToolBarInfoEx;
        // The return value is not checked; the test checks only that nothing was taken from the
        // damaged or missing data.
        pLoaded->LoadStateFromProfile(section, nullptr);
        // No buttons and no title were loaded, so SetBarInfoEx keeps the bar's current A and Bc.
        EXPECT_FALSE(pLoaded->m_bHasButtons) << c.name;
        EXPECT_TRUE(pLoaded->m_strTitle.IsEmpty()) << c.name;
        VXControlBarInfo restore;
        restore.m_pBarInfoEx = pLoaded;
        bar->SetBarInfoEx(&restore, frame);
        EXPECT_EQ((std::vector<UINT>{A, Bc}), Ids(*bar)) << c.name;
    }
}

TEST_F(ToolBarButtonFixture, AStoredCommandWithoutImageIsSkippedAndTheSeparatorsTidied)
{
    MakeBar(0, {A});
    auto* pInfo = new VXCustomToolBarInfoEx;
    pInfo->m_buttonInfos = {{0, {}}, {A, {}}, {0, {}}, {ID_SVC_NOIMAGE, {}}, {0, {}}, {Bc, {}}, {0, {}}};
    VXControlBarInfo restore;
    restore.m_pBarInfoEx = pInfo;
    CTraceCapture trace;
    // Skipping the image-less command leaves {0, A, 0, 0, Bc, 0}. Tidying then drops the leading
    // and trailing separators and merges the pair in the middle, giving {A, 0, Bc}.
    bar->SetBarInfoEx(&restore, frame);
    EXPECT_EQ((std::vector<UINT>{A, 0, Bc}), Ids(*bar));
    // The skipped command is reported in a trace that mentions no image.
    EXPECT_NE(std::string::npos, trace.Text().find("no image"));
}

TEST_F(ToolBarButtonFixture, AButtonListRoundTripsThroughTreesInIniFilesAndTheRegistry)
{
    MakeBar(0, {A, 0, Bc, E});
    bar->SetWindowText("Tree bar");
    VXControlBarInfo record;
    bar->GetBarInfoEx(&record);

    char szTemp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, szTemp);
    CString strIni;
    // The process ID in the INI file name and in the registry key keeps concurrent test runs
    // apart.
    strIni.Format("%sCorvaneBar%lu.ini", szTemp, static_cast<unsigned long>(::GetCurrentProcessId()));
    CString strKey;
    strKey.Format("Software\\CorvaneTests\\Bar%lu", static_cast<unsigned long>(::GetCurrentProcessId()));
    VXPersistentIniStrategy ini(strIni);
    VXPersistentRegStrategy reg(strKey);
    // The same save and load run once through the INI strategy and once through the registry
    // strategy.
    VXPersistentStrategy* strategies[] = {&ini, &reg};
    for (VXPersistentStrategy* pStrategy : strategies) {
        VXPersistentTreeNode root;
        // Create returns 0 on success; the root is named DockState and the bar gets a child node
        // named Bar-0.
        ASSERT_EQ(0u, root.Create("DockState", nullptr));
        VXPersistentTreeNode* pBarNode = root.GetChildPool().AddNode("Bar-0", &root);
        // The bar's info writes itself into the Bar-0 node, then the whole tree is saved through
        // the strategy.
        ASSERT_TRUE(record.m_pBarInfoEx->SaveStateToTree(&root.GetChildPool(), pBarNode));
        ASSERT_TRUE(root.Save(pStrategy));

        // A fresh tree is loaded from the same storage and the bar's node is found by name, so
        // nothing comes from the tree still held in memory.
        VXPersistentTreeNode loaded;
        ASSERT_EQ(0u, loaded.Create("DockState", nullptr));
        ASSERT_TRUE(loaded.Load(pStrategy));
        auto* pInfo = new VXCustomToolBarInfoEx;
        ASSERT_TRUE(pInfo->LoadStateFromTree(loaded.FindChild("Bar-0")));
        EXPECT_STREQ("Tree bar", pInfo->m_strTitle);
        VXControlBarInfo restore;
        restore.m_pBarInfoEx = pInfo;
        const UINT other[] = {E};
        // Replacing the buttons before each restore shows that the list comes from the loaded
        // tree.
        bar->SetButtons(other, 1);
        bar->SetBarInfoEx(&restore, frame);
        EXPECT_EQ((std::vector<UINT>{A, 0, Bc, E}), Ids(*bar));
    }
    ::DeleteFileA(strIni);
    ::RegDeleteTreeA(HKEY_CURRENT_USER, strKey);
}

// ---- a flat and an ordinary bar with checked and disabled buttons, for the eye ----

TEST_F(ToolBarButtonFixture, ScreenshotOfAFlatAndAnOrdinaryBar)
{
    if (!harness::ScreenshotsEnabled())
        GTEST_SKIP() << "screenshots are taken only under tests/harness/run-with-display";
    // A flat bar with a gripper and a second, ordinary bar with a bottom border both show A, a
    // separator, Bc and E.
    MakeBar(CBRS_EX_FLAT | CBRS_EX_GRIPPER, {A, 0, Bc, E});
    VXCustomToolBar ordinary;
    ordinary.SetBmpMgr(bar->GetBmpMgr());
    // kBarID + 1 gives the second bar an ID of its own.
    ASSERT_TRUE(ordinary.CreateEx(0, frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_BOTTOM, kBarID + 1));
    const UINT ids[] = {A, 0, Bc, E};
    ordinary.SetButtons(ids, 4);
    frame->nCheckID = Bc;
    // Only A and Bc have handlers, so the update with TRUE disables E in both bars.
    frame->handled = {A, Bc};  // E has no handler: disabled
    for (VXCustomToolBar* pBar : {bar, &ordinary})
        pBar->OnUpdateCmdUI(frame, TRUE);
    frame->ShowWindow(SW_SHOWNORMAL);
    // RecalcLayout places both bars in the frame, and RedrawWindow with RDW_UPDATENOW and
    // RDW_ALLCHILDREN paints them before the screenshot is taken.
    frame->RecalcLayout();
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
    harness::PumpUntilIdle();
    EXPECT_TRUE(bar->GetButton(2)->HasStyle(VXTBS_CHECKED));
    EXPECT_TRUE(ordinary.GetButton(3)->HasStyle(VXTBS_DISABLED));
    EXPECT_TRUE(harness::SaveScreenshot(frame->m_hWnd, "custom_toolbars"));
    // The second bar lives on the stack, so its window is destroyed before the object goes out of
    // scope.
    ordinary.DestroyWindow();
}
