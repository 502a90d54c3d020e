// VXWorkspaceManagerEx: storage settings, saving, opening and closing workspaces, the workspace
// commands and the name prompts.
#include "workspace/VXWorkspaceManagerEx.h"

#include "classlib/win/CommonDialogs.h"
#include "classlib/win/DocTemplate.h"
#include "classlib/win/DocView.h"
#include "classlib/win/MDI.h"
#include "classlib/win/WinApp.h"
#include "frames/VXFrameWnd.h"
#include "frames/VXMDIChildWnd.h"
#include "frames/VXMDIFrameWnd.h"
#include "utility/VXPersistentStrategy.h"
#include "utility/VXPersistentTree.h"
#include "workspace/VXWorkspaceManagerDlg.h"
#include "workspace/VXWorkspaceNames.h"

#include <memory>

// The range handler receives ids 43031 through 43039, so the manager command reaches OnOpenMRU
// along with the eight list entries, while only the first list id has an update handler.
IMPLEMENT_DYNCREATE(VXWorkspaceManagerEx, VXWndPlugIn)

BEGIN_MESSAGE_MAP(VXWorkspaceManagerEx, VXWndPlugIn)
    ON_COMMAND_RANGE(ID_WORKSPACE_OPEN_FIRST, ID_WORKSPACE_MANAGER, OnOpenMRU)
    ON_UPDATE_COMMAND_UI(ID_WORKSPACE_OPEN_FIRST, OnUpdateMRUList)
    ON_COMMAND(ID_WORKSPACE_NEW, OnNewWorkspace)
    ON_UPDATE_COMMAND_UI(ID_WORKSPACE_NEW, OnUpdateNewWorkspace)
    ON_COMMAND(ID_WORKSPACE_OPEN, OnOpenWorkspace)
    ON_UPDATE_COMMAND_UI(ID_WORKSPACE_OPEN, OnUpdateOpenWorkspace)
    ON_COMMAND(ID_WORKSPACE_SAVEAS, OnSaveWorkspaceAs)
    ON_UPDATE_COMMAND_UI(ID_WORKSPACE_SAVEAS, OnUpdateSaveWorkspaceAs)
    ON_COMMAND(ID_WORKSPACE_DELETE, OnDeleteWorkspace)
    ON_UPDATE_COMMAND_UI(ID_WORKSPACE_DELETE, OnUpdateDeleteWorkspace)
    ON_COMMAND(ID_WORKSPACE_CLOSE, OnCloseWorkspace)
    ON_UPDATE_COMMAND_UI(ID_WORKSPACE_CLOSE, OnUpdateCloseWorkspace)
    ON_COMMAND(ID_WORKSPACE_SAVE, OnSaveWorkspace)
    ON_UPDATE_COMMAND_UI(ID_WORKSPACE_SAVE, OnUpdateSaveWorkspace)
END_MESSAGE_MAP()

const char VXWorkspaceManagerEx::kRootNodeName[] = "WorkState_v1_1";

namespace {

BOOL IsFrameworkFrame(CWnd* pWnd)
{
    return pWnd && (pWnd->IsKindOf(RUNTIME_CLASS(VXFrameWnd)) || pWnd->IsKindOf(RUNTIME_CLASS(VXMDIFrameWnd)));
}

// VERIFY asserts in a debug build when the string resource is missing; a release build returns the
// empty string.
CString LoadResourceText(UINT nID)
{
    CString strText;
    VERIFY(strText.LoadString(nID));
    return strText;
}

}  // namespace

// Mode 0 is file mode, since every mode test treats a nonzero value as the registry; the filter
// "*.wsp" also yields the default extension "wsp", and the recent list holds at most 8 names.
VXWorkspaceManagerEx::VXWorkspaceManagerEx()
    : m_pFrame(nullptr), m_bWorkspaceOpen(FALSE), m_strFileFilter("*.wsp"),
      m_strRegKey("Software\\Vandrel\\DefWorkspace\\"), m_hKeyRoot(HKEY_CURRENT_USER), m_nStorageMode(0),
      m_bAppRegistryMRU(FALSE), m_nMaxMRU(8)
{
}

VXWorkspaceManagerEx::~VXWorkspaceManagerEx() = default;

// m_pFrame is set only when the window is a framework frame and the base class accepted it, so a
// failed plug-in leaves it null.
BOOL VXWorkspaceManagerEx::PlugIn(CWnd* pWnd)
{
    ASSERT(IsFrameworkFrame(pWnd) && ::IsWindow(pWnd->GetSafeHwnd()));
    if (!IsFrameworkFrame(pWnd) || !VXWndPlugIn::PlugIn(pWnd))
        return FALSE;
    m_pFrame = static_cast<CFrameWnd*>(pWnd);
    return TRUE;
}

// ---- storage and the open workspace ----

void VXWorkspaceManagerEx::SetStorageMode(int nStorageMode, BOOL bAppRegistryMRU)
{
    // Setting the same mode again keeps the open workspace, since its name still addresses the
    // same store.
    if (nStorageMode != m_nStorageMode) {
        m_bWorkspaceOpen = FALSE;
        m_strWorkspace.Empty();
    }
    m_nStorageMode = nStorageMode;
    m_bAppRegistryMRU = bAppRegistryMRU;
}

void VXWorkspaceManagerEx::Initialize(LPCTSTR lpszRegKey, int nStorageMode, HKEY hKeyRoot, BOOL bAppRegistryMRU)
{
    m_strRegKey = lpszRegKey ? lpszRegKey : "";
    m_hKeyRoot = hKeyRoot;
    SetStorageMode(nStorageMode, bAppRegistryMRU);
    // CreateStrategy appends the workspace name to this key, so "Software\App" becomes
    // "Software\App\" and each name becomes one subkey; a null or empty key becomes a single
    // backslash.
    if (m_strRegKey.IsEmpty() || m_strRegKey[m_strRegKey.GetLength() - 1] != '\\')
        m_strRegKey += '\\';
}

BOOL VXWorkspaceManagerEx::GetWorkspaceName(CString& strName) const
{
    strName = m_strWorkspace;
    return m_bWorkspaceOpen;
}

// File mode takes the name as a path and refuses only null or empty; registry mode needs a single
// key name.
BOOL VXWorkspaceManagerEx::IsValidName(LPCTSTR lpszName) const
{
    if (m_nStorageMode != 0)
        return VXIsValidWorkspaceKeyName(lpszName);
    return lpszName != nullptr && lpszName[0] != '\0';
}

// Example: key "Software\App\" and name "Work" give the key "Software\App\Work" under m_hKeyRoot;
// in file mode the name goes to the INI strategy unchanged.
VXPersistentStrategy* VXWorkspaceManagerEx::CreateStrategy(LPCTSTR lpszName)
{
    if (m_nStorageMode != 0)
        return new VXPersistentRegStrategy(m_strRegKey + lpszName, m_hKeyRoot);
    return new VXPersistentIniStrategy(lpszName);
}

BOOL VXWorkspaceManagerEx::SaveWorkspace(LPCTSTR lpszName)
{
    CString strName = lpszName ? lpszName : "";
    // A cancelled prompt, or one that returns no name, ends here without a message.
    if (strName.IsEmpty() && (!PromptForName(strName, TRUE) || strName.IsEmpty()))
        return FALSE;
    if (!IsValidName(strName)) {
        AfxMessageBox(IDS_VXWS_INVALID_NAME);
        return FALSE;
    }
    VXPersistentNodePool pool;
    VXPersistentTreeNode* pRoot = pool.AddNode(kRootNodeName, nullptr);
    ASSERT(pRoot != nullptr);
    SaveDockState(&pool, pRoot);
    SaveFrames(&pool, pRoot);
    // The hook runs before the write, so nodes a subclass adds under the root are stored with the
    // workspace.
    OnWorkspaceSaved(&pool, pRoot, strName);

    std::unique_ptr<VXPersistentStrategy> pStrategy(CreateStrategy(strName));
    ASSERT(pStrategy != nullptr);
    if (!pStrategy || !pRoot->Save(pStrategy.get())) {
        // Nothing of the manager changes: the name was not stored as a workspace.
        AfxMessageBox(IDS_VXWS_SAVE_FAILED);
        return FALSE;
    }
    // Saving again under the open name leaves the recent list and its order as they are.
    if (strName != m_strWorkspace) {
        m_strWorkspace = strName;
        CStringList list;
        LoadMRU(list);
        AddToMRU(strName, list);
        SaveMRU(list);
    }
    m_bWorkspaceOpen = TRUE;
    return TRUE;
}

BOOL VXWorkspaceManagerEx::SaveCurrentWorkspace()
{
    // With no workspace open the name is empty, so this prompts for a name the same way Save As
    // does.
    return SaveWorkspace(m_strWorkspace);
}

BOOL VXWorkspaceManagerEx::OpenWorkspace(LPCTSTR lpszName, BOOL bQuiet)
{
    ASSERT(IsFrameworkFrame(m_pFrame));
    CString strName = lpszName ? lpszName : "";
    if (strName.IsEmpty() && (!PromptForName(strName, FALSE) || strName.IsEmpty()))
        return FALSE;

    VXPersistentNodePool pool;
    VXPersistentTreeNode* pRoot = pool.AddNode(kRootNodeName, nullptr);
    ASSERT(pRoot != nullptr);
    BOOL bLoaded = FALSE;
    // An invalid name is treated like a store that cannot be read.
    if (IsValidName(strName)) {
        std::unique_ptr<VXPersistentStrategy> pStrategy(CreateStrategy(strName));
        ASSERT(pStrategy != nullptr);
        bLoaded = pStrategy && pRoot->Load(pStrategy.get());
    }
    if (!bLoaded) {
        if (!bQuiet)
            AfxMessageBox(IDS_VXWS_INVALID_WORKSPACE);
        RemoveFromMRU(strName);
        return FALSE;
    }
    // Every document is asked about before any frame closes: a cancel leaves the desktop whole, and no
    // document stays open beside the copy the workspace would open.
    if (!AskToSaveDocuments())
        return FALSE;
    // The old frames go only now, after the tree has been read, so an unreadable workspace never
    // closes anything.
    CloseWorkspace();
    CFrameWnd* pActiveFrame = nullptr;
    // LoadFrames fills pActiveFrame through its reference; when it stays null, ActivateFrame
    // activates nothing and only switches the menu of an MDI main frame.
    LoadFrames(pRoot, pActiveFrame);
    LoadDockState(pRoot);
    ActivateFrame(pActiveFrame);
    OnWorkspaceLoaded(pRoot, strName);
    // The workspace counts as open only after the hook has run, and its name then moves to the
    // head of the recent list.
    m_bWorkspaceOpen = TRUE;
    m_strWorkspace = strName;
    CStringList list;
    LoadMRU(list);
    AddToMRU(strName, list);
    SaveMRU(list);
    return TRUE;
}

BOOL VXWorkspaceManagerEx::OpenWorkspacePrompt(BOOL bMostRecent, BOOL bQuiet)
{
    CString strName;
    if (bMostRecent) {
        CStringList list;
        if (!LoadMRU(list) || list.IsEmpty())
            return FALSE;
        strName = list.GetHead();
    } else if (!PromptForName(strName, FALSE)) {
        return FALSE;
    }
    // An empty name returns here, so OpenWorkspace does not prompt a second time.
    if (strName.IsEmpty())
        return FALSE;
    return OpenWorkspace(strName, bQuiet);
}

BOOL VXWorkspaceManagerEx::CloseWorkspace()
{
    // The name is forgotten before any window closes, so it stays forgotten even when closing
    // fails.
    m_bWorkspaceOpen = FALSE;
    m_strWorkspace.Empty();
    const BOOL bFrames = CloseAllFrames();
    // The dynamic bar list is passed only when the main frame is a VXFrameDockSite; otherwise the
    // bar closer gets null.
    auto* pSite = dynamic_cast<VXFrameDockSite*>(m_pFrame);
    const BOOL bBars = CloseControlBars(pSite ? &pSite->m_listDynamicBars : nullptr, m_pFrame);
    return bFrames && bBars;
}

void VXWorkspaceManagerEx::CollectDocumentFrames(CPtrList& frames) const
{
    CWinApp* pApp = AfxGetApp();
    CDocManager* pManager = pApp ? pApp->m_pDocManager : nullptr;
    if (!pManager)
        return;
    // Walks template, then document, then view; Find keeps a frame with several views from
    // appearing twice, and views whose frame is the main frame are left out.
    for (POSITION posTemplate = pManager->GetFirstDocTemplatePosition(); posTemplate != nullptr;) {
        CDocTemplate* pTemplate = pManager->GetNextDocTemplate(posTemplate);
        for (POSITION posDoc = pTemplate->GetFirstDocPosition(); posDoc != nullptr;) {
            CDocument* pDoc = pTemplate->GetNextDoc(posDoc);
            for (POSITION posView = pDoc->GetFirstViewPosition(); posView != nullptr;) {
                CFrameWnd* pFrame = pDoc->GetNextView(posView)->GetParentFrame();
                if (pFrame && pFrame != m_pFrame && frames.Find(pFrame) == nullptr)
                    frames.AddTail(pFrame);
            }
        }
    }
}

BOOL VXWorkspaceManagerEx::CloseAllFrames()
{
    CPtrList frames;
    // Frames are gathered first because closing one changes the document and view lists walked
    // above; a handle an earlier WM_CLOSE already destroyed is skipped.
    CollectDocumentFrames(frames);
    for (POSITION pos = frames.GetHeadPosition(); pos != nullptr;) {
        auto* pFrame = static_cast<CFrameWnd*>(frames.GetNext(pos));
        if (::IsWindow(pFrame->GetSafeHwnd()))
            pFrame->SendMessage(WM_CLOSE);
    }
    return TRUE;
}

BOOL VXWorkspaceManagerEx::CloseControlBars(CPtrList*, CFrameWnd*)
{
    return TRUE;
}

BOOL VXWorkspaceManagerEx::AskToSaveDocuments()
{
    CPtrList documents;
    CWinApp* pApp = AfxGetApp();
    CDocManager* pManager = pApp ? pApp->m_pDocManager : nullptr;
    for (POSITION posTemplate = pManager ? pManager->GetFirstDocTemplatePosition() : nullptr; posTemplate != nullptr;) {
        CDocTemplate* pTemplate = pManager->GetNextDocTemplate(posTemplate);
        for (POSITION posDoc = pTemplate->GetFirstDocPosition(); posDoc != nullptr;) {
            CDocument* pDoc = pTemplate->GetNextDoc(posDoc);
            if (pDoc->GetFirstViewPosition() != nullptr)
                documents.AddTail(pDoc);
        }
    }
    for (POSITION pos = documents.GetHeadPosition(); pos != nullptr;) {
        // SaveModified asks the user and returns FALSE on Cancel, which stops at that document;
        // documents asked before it keep what the user chose.
        if (!static_cast<CDocument*>(documents.GetNext(pos))->SaveModified())
            return FALSE;
    }
    // Flags are cleared only after every document was answered, so a cancel leaves all modified
    // flags untouched.
    for (POSITION pos = documents.GetHeadPosition(); pos != nullptr;)
        static_cast<CDocument*>(documents.GetNext(pos))->SetModifiedFlag(FALSE);
    return TRUE;
}

void VXWorkspaceManagerEx::OnWorkspaceLoaded(VXPersistentTreeNode*, LPCTSTR) {}

// Hook for subclasses, called after the bar layout and frames are in the tree but before the tree
// is written.
void VXWorkspaceManagerEx::OnWorkspaceSaved(VXPersistentNodePool*, VXPersistentTreeNode*, LPCTSTR) {}

void VXWorkspaceManagerEx::ActivateFrame(CFrameWnd* pFrame)
{
    if (pFrame)
        pFrame->ActivateFrame(-1);
    auto* pMDIFrame = dynamic_cast<VXMDIFrameWnd*>(m_pFrame);
    if (!pMDIFrame)
        return;
    auto* pChild = dynamic_cast<VXMDIChildWnd*>(pFrame);
    // A frame that is not a VXMDIChildWnd, or null, passes (UINT)-1 in place of a menu id.
    pMDIFrame->SwitchMenu(pChild ? pChild->m_nMenuBarMenuID : (UINT)-1);
}

// ---- name prompts ----

BOOL VXWorkspaceManagerEx::PromptForName(CString& strName, BOOL bSave)
{
    // Cleared first, so a cancelled prompt returns an empty name; registry mode passes bOpen as
    // the opposite of bSave.
    strName.Empty();
    if (m_nStorageMode != 0)
        return PromptForNameRegistry(strName, !bSave, bSave);
    return PromptForNameFile(strName, bSave);
}

BOOL VXWorkspaceManagerEx::PromptForNameFile(CString& strName, BOOL bSave)
{
    DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    if (!bSave)
        dwFlags |= OFN_FILEMUSTEXIST;
    CString strDefExt;
    // Example: "*.wsp".Mid(2) is "wsp"; a filter of two characters or fewer leaves no default
    // extension.
    if (m_strFileFilter.GetLength() > 2)
        strDefExt = m_strFileFilter.Mid(2);
    CString strWorkspaces, strAll, strFilter;
    strWorkspaces.Format("%s (%s)", (LPCTSTR)LoadResourceText(IDS_VXWS_FILTER_NAME), (LPCTSTR)m_strFileFilter);
    strAll.Format("%s (%s)", (LPCTSTR)LoadResourceText(IDS_VXWS_ALL_FILES), "*.*");
    // Example: "<name> (*.wsp)|*.wsp|<all> (*.*)|*.*||", pairs of text and pattern joined by bars
    // and closed by a double bar, as CFileDialog expects.
    strFilter = strWorkspaces + "|" + m_strFileFilter + "|" + strAll + "|*.*||";
    CFileDialog dialog(!bSave, strDefExt.IsEmpty() ? nullptr : (LPCTSTR)strDefExt, nullptr, dwFlags, strFilter,
                       m_pFrame);
    const CString strTitle = LoadResourceText(bSave ? IDS_VXWS_SAVE_TITLE : IDS_VXWS_OPEN_TITLE);
    dialog.m_ofn.lpstrTitle = strTitle;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    strName = dialog.GetPathName();
    return TRUE;
}

BOOL VXWorkspaceManagerEx::PromptForNameRegistry(CString& strName, BOOL bOpen, BOOL bSave)
{
    CStringList oldList, newList, deletedList;
    LoadMRU(oldList);
    // newList starts as a copy that the dialog edits in place, so equal positions in the two lists
    // pair an old name with its new one; strChosen starts as the open workspace.
    newList.AddTail(&oldList);
    CString strChosen = m_strWorkspace;
    VXWorkspaceManagerDlg dialog(&oldList, &newList, &deletedList, &strChosen, bOpen, bSave, m_pFrame);
    dialog.SetNameCheck([this](LPCTSTR lpszName) { return IsValidName(lpszName); });
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // Order matters: the registry step may put failed renames back and drops deleted names, and
    // only that corrected list is stored and followed. A cancel changes nothing.
    ApplyManagerChanges(oldList, newList, deletedList);
    SaveMRU(newList);
    FollowManagerChanges(oldList, newList, deletedList);
    strName = strChosen;
    return TRUE;
}

void VXWorkspaceManagerEx::FollowManagerChanges(const CStringList& oldList, const CStringList& newList,
                                                const CStringList& deletedList)
{
    if (m_strWorkspace.IsEmpty())
        return;
    if (deletedList.Find(m_strWorkspace) != nullptr) {
        m_strWorkspace.Empty();
        m_bWorkspaceOpen = FALSE;
        return;
    }
    POSITION posNew = newList.GetHeadPosition();
    // Example: old {"A","B"} and new {"A","C"} with "B" open make "C" the open name; a rename put
    // back after failure keeps the old name.
    for (POSITION posOld = oldList.GetHeadPosition(); posOld != nullptr && posNew != nullptr;) {
        const CString& strOld = oldList.GetNext(posOld);
        const CString& strNew = newList.GetNext(posNew);
        if (strOld == m_strWorkspace) {
            m_strWorkspace = strNew;
            return;
        }
    }
}

// ---- commands ----

void VXWorkspaceManagerEx::OnNewWorkspace() {}

void VXWorkspaceManagerEx::OnUpdateNewWorkspace(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void VXWorkspaceManagerEx::OnOpenWorkspace()
{
    OpenWorkspacePrompt(FALSE, FALSE);
    m_bStopRouting = TRUE;
}

void VXWorkspaceManagerEx::OnUpdateOpenWorkspace(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void VXWorkspaceManagerEx::OnSaveWorkspaceAs()
{
    SaveWorkspace("");
}

void VXWorkspaceManagerEx::OnUpdateSaveWorkspaceAs(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void VXWorkspaceManagerEx::OnDeleteWorkspace() {}

void VXWorkspaceManagerEx::OnUpdateDeleteWorkspace(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void VXWorkspaceManagerEx::OnCloseWorkspace()
{
    CloseWorkspace();
    m_bStopRouting = TRUE;
}

void VXWorkspaceManagerEx::OnUpdateCloseWorkspace(CCmdUI* pCmdUI)
{
    // Of the update handlers here, only Close is ever disabled, and only while no workspace is
    // open.
    pCmdUI->Enable(m_bWorkspaceOpen);
}

void VXWorkspaceManagerEx::OnSaveWorkspace()
{
    // An open workspace is saved under its name without a prompt; otherwise the user is asked for
    // one.
    SaveCurrentWorkspace();
}

void VXWorkspaceManagerEx::OnUpdateSaveWorkspace(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
