// VXWorkspaceManagerEx: the workspace tree. The main frame's placement and title, every open document
// with the frames that show it (path, template name and index, placement, the active frame), the bar
// layout and the toolbar-manager options are written to a persistent tree and rebuilt from one.
#include "workspace/VXWorkspaceManagerEx.h"

#include "classlib/win/DocTemplate.h"
#include "classlib/win/DocView.h"
#include "classlib/win/MDI.h"
#include "classlib/win/WinApp.h"
#include "docking/VXControlBarManager.h"
#include "docking/VXDockState.h"
#include "frames/VXFrameDockSite.h"
#include "utility/VXPersistentTree.h"
#include "workspace/VXDocTemplateUtils.h"

#include <map>
#include <memory>

namespace {

// Key names of the workspace tree. Saving and loading share them, so renaming one leaves older
// trees unreadable by the loader.
const char kFrames[] = "Frames";
const char kMainFrame[] = "MainFrame";
const char kChildFrames[] = "ChildFrames";
const char kWindowPlacement[] = "WindowPlacement";
const char kTreeTitle[] = "Title";
const char kDocPathName[] = "DocPathName";
const char kDocumentString[] = "DocumentString";
const char kDocTemplateIndex[] = "DocTemplateIndex";
const char kIsActiveChildFrame[] = "IsActiveChildFrame";

// Builds a child node name from a printf-style format and a counter, e.g. "Document-%d" with 2
// gives "Document-2".
CString Numbered(LPCTSTR lpszFormat, int nNumber)
{
    CString strName;
    strName.Format(lpszFormat, nNumber);
    return strName;
}

// The template's file-type name, and its index among the templates of that name when found.
void StoreTemplateName(VXPersistentTreeNode* pNode, CDocTemplate* pTemplate)
{
    VXDocTemplateUtils utils;
    const CString strDocString = VXDocTemplateUtils::GetFileTypeName(pTemplate);
    pNode->SetValue(kDocumentString, strDocString);
    // A negative index means the template was not found among those of its name. No index is
    // written then, and LoadViewFrame falls back to 0.
    const int nIndex = utils.GetDocTemplateIndex(pTemplate, strDocString);
    if (nIndex >= 0)
        pNode->SetIntValue(kDocTemplateIndex, nIndex);
}

}  // namespace

// Writes the window's raw WINDOWPLACEMENT as a binary value. Nothing is written if the placement
// cannot be read, so the node then has no placement key.
void VXWorkspaceManagerEx::StorePlacement(CWnd* pWnd, VXPersistentTreeNode* pNode)
{
    WINDOWPLACEMENT placement = {};
    // GetWindowPlacement needs the length field set before the call.
    placement.length = sizeof(placement);
    // The byte-count check in ApplyStoredPlacement relies on the saved record having exactly
    // kPlacementBytes.
    static_assert(sizeof(WINDOWPLACEMENT) == kPlacementBytes, "the stored placement record is 44 bytes");
    if (::GetWindowPlacement(pWnd->GetSafeHwnd(), &placement))
        pNode->SetBinaryValue(kWindowPlacement, reinterpret_cast<const BYTE*>(&placement), sizeof(placement));
}

// Returns FALSE when the key is missing or has the wrong size; otherwise returns
// SetWindowPlacement's result.
BOOL VXWorkspaceManagerEx::ApplyStoredPlacement(CWnd* pWnd, VXPersistentTreeNode* pNode)
{
    BYTE* pData = nullptr;
    UINT nLength = 0;
    if (pNode->GetBinaryValue(kWindowPlacement, &pData, nLength) != 0)
        return FALSE;
    // From here the buffer returned by GetBinaryValue is released by the unique_ptr on every
    // return path.
    std::unique_ptr<BYTE[]> data(pData);
    // A record of another size is not a placement: it is left alone rather than read past its end.
    if (nLength != kPlacementBytes) {
        TRACE("WorkspaceEx: ignoring a window placement of %u bytes\n", nLength);
        return FALSE;
    }
    WINDOWPLACEMENT placement;
    memcpy(&placement, data.get(), sizeof(placement));
    // The length comes from the stored bytes; it is set again so SetWindowPlacement sees the size
    // it expects.
    placement.length = sizeof(placement);
    return ::SetWindowPlacement(pWnd->GetSafeHwnd(), &placement);
}

// ---- saving ----

BOOL VXWorkspaceManagerEx::SaveFrames(VXPersistentNodePool* pPool, VXPersistentTreeNode* pRoot)
{
    // Layout is Frames/MainFrame and Frames/ChildFrames. LoadFrames looks for the same names.
    VXPersistentTreeNode* pFramesNode = pPool->AddNode(kFrames, pRoot);
    if (!pFramesNode)
        return FALSE;
    SaveMainFrame(pPool, pFramesNode);
    CFrameWnd* pActive = m_pFrame->GetActiveFrame();
    // With no MDI child active, GetActiveFrame returns the main frame itself. Null then means no
    // child is marked active.
    if (pActive == m_pFrame)
        pActive = nullptr;
    SaveChildFrames(pPool, pFramesNode, pActive);
    // Saving documents may have activated other frames: the user's active frame comes back.
    CFrameWnd* pNowActive = m_pFrame->GetActiveFrame();
    // Only reactivated if the frame was changed and its window still exists.
    if (pActive && pNowActive != pActive && ::IsWindow(pActive->GetSafeHwnd()))
        pActive->ActivateFrame(-1);
    return TRUE;
}

BOOL VXWorkspaceManagerEx::SaveMainFrame(VXPersistentNodePool* pPool, VXPersistentTreeNode* pFramesNode)
{
    VXPersistentTreeNode* pNode = pPool->AddNode(kMainFrame, pFramesNode);
    if (!pNode)
        return FALSE;
    StorePlacement(m_pFrame, pNode);
    CString strTitle;
    m_pFrame->GetWindowText(strTitle);
    pNode->SetValue(kTreeTitle, strTitle);
    return TRUE;
}

// Walks every template, every document of it and every view of each document. Each document gets a
// numbered node. Each distinct frame showing it gets a ViewFrame child. A further view in an
// already saved frame goes under that frame's node.
BOOL VXWorkspaceManagerEx::SaveChildFrames(VXPersistentNodePool* pPool, VXPersistentTreeNode* pFramesNode,
                                           CFrameWnd* pActiveChild)
{
    VXPersistentTreeNode* pChildFrames = pPool->AddNode(kChildFrames, pFramesNode);
    if (!pChildFrames)
        return FALSE;
    CWinApp* pApp = AfxGetApp();
    // With no document manager the empty ChildFrames node is still kept and the save counts as
    // done.
    CDocManager* pManager = pApp ? pApp->m_pDocManager : nullptr;
    if (!pManager)
        return TRUE;
    // Maps each frame already saved to its node, so a frame holding two views (e.g. a splitter) is
    // written once.
    std::map<CFrameWnd*, VXPersistentTreeNode*> savedFrames;
    int nDocument = 0;
    // nDocument and nAdditionalView number across all templates; nViewFrame restarts for each
    // document.
    int nAdditionalView = 0;
    for (POSITION posTemplate = pManager->GetFirstDocTemplatePosition(); posTemplate != nullptr;) {
        CDocTemplate* pTemplate = pManager->GetNextDocTemplate(posTemplate);
        for (POSITION posDoc = pTemplate->GetFirstDocPosition(); posDoc != nullptr;) {
            CDocument* pDoc = pTemplate->GetNextDoc(posDoc);
            // The document node is added even if none of its frames is saved later, e.g. an
            // unnamed document. Loading such a node finds no children and opens nothing.
            VXPersistentTreeNode* pDocNode = pPool->AddNode(Numbered("Document-%d", nDocument++), pChildFrames);
            int nViewFrame = 0;
            for (POSITION posView = pDoc->GetFirstViewPosition(); posView != nullptr;) {
                CView* pView = pDoc->GetNextView(posView);
                CFrameWnd* pFrame = pView->GetParentFrame();
                auto found = savedFrames.find(pFrame);
                if (found != savedFrames.end()) {
                    SaveAdditionalView(pDoc, pView, pFrame, pPool, found->second, nAdditionalView++);
                    continue;
                }
                // A frame that returns null here is not recorded, so a later view in that frame
                // goes through SaveViewFrame again, not SaveAdditionalView.
                VXPersistentTreeNode* pFrameNode =
                    SaveViewFrame(pDoc, pView, pFrame, pActiveChild, pPool, pDocNode, nViewFrame++);
                if (pFrameNode)
                    savedFrames[pFrame] = pFrameNode;
            }
        }
    }
    return TRUE;
}

VXPersistentTreeNode* VXWorkspaceManagerEx::SaveViewFrame(CDocument* pDoc, CView* pView, CFrameWnd* pFrame,
                                                          CFrameWnd* pActiveFrame, VXPersistentNodePool* pPool,
                                                          VXPersistentTreeNode* pDocNode, int nNumber)
{
    if (!pDoc || !pFrame || !pDocNode)
        return nullptr;
    VXDocTemplateUtils utils;
    CDocTemplate* pTemplate = utils.FindDocTemplateBestGuess(pDoc, pView, pFrame);
    if (!pTemplate)
        return nullptr;
    // Runs before the path test. A document that is saved here and gets a name is kept; one that
    // stays unnamed is dropped below.
    SaveDocumentIfNeeded(pFrame, pDoc);
    // A new document the user did not name stays out of the workspace.
    if (pDoc->GetPathName().IsEmpty())
        return nullptr;
    VXPersistentTreeNode* pNode = pPool->AddNode(Numbered("ViewFrame-%d", nNumber), pDocNode);
    if (!pNode)
        return nullptr;
    pNode->SetValue(kDocPathName, pDoc->GetPathName());
    StoreTemplateName(pNode, pTemplate);
    // SkipWindowPlacement returns FALSE here, so every saved view frame gets its placement.
    if (!SkipWindowPlacement(pFrame, pNode))
        StorePlacement(pFrame, pNode);
    // True for at most the one frame passed from SaveFrames; none when the main frame itself was
    // active.
    pNode->SetBoolValue(kIsActiveChildFrame, pFrame == pActiveFrame);
    return pNode;
}

VXPersistentTreeNode* VXWorkspaceManagerEx::SaveAdditionalView(CDocument* pDoc, CView* pView, CFrameWnd* pFrame,
                                                               VXPersistentNodePool* pPool,
                                                               VXPersistentTreeNode* pFrameNode, int nNumber)
{
    VXDocTemplateUtils utils;
    CDocTemplate* pTemplate = utils.FindDocTemplateBestGuess(pDoc, pView, pFrame);
    if (!pTemplate || !pFrameNode)
        return nullptr;
    // Holds only the template name and index, with no path or placement.
    VXPersistentTreeNode* pNode = pPool->AddNode(Numbered("AdditionalViewPerFrame-%d", nNumber), pFrameNode);
    if (pNode)
        StoreTemplateName(pNode, pTemplate);
    return pNode;
}

BOOL VXWorkspaceManagerEx::SkipWindowPlacement(CFrameWnd*, VXPersistentTreeNode*)
{
    return FALSE;
}

// A modified or never-named document has its frame activated first. ID_FILE_SAVE then goes to that
// frame, so the command reaches this document. The return value is always TRUE.
BOOL VXWorkspaceManagerEx::SaveDocumentIfNeeded(CFrameWnd* pFrame, CDocument* pDoc)
{
    if (pFrame && pDoc && (pDoc->IsModified() || pDoc->GetPathName().IsEmpty())) {
        pFrame->ActivateFrame(-1);
        pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    }
    return TRUE;
}

BOOL VXWorkspaceManagerEx::SaveDockState(VXPersistentNodePool* pPool, VXPersistentTreeNode* pRoot)
{
    // Only a main frame that is a VXFrameDockSite has bars to save; otherwise nothing is written.
    auto* pSite = dynamic_cast<VXFrameDockSite*>(m_pFrame);
    if (!pSite)
        return FALSE;
    VXControlBarManager* pManager = pSite->GetControlBarManager();
    std::unique_ptr<VXDockState> pState = pSite->CreateBarState();
    // The state is given the bar manager before it collects the frame's dock state.
    pState->m_pManager = pManager;
    if (pState->GetDockState(m_pFrame)) {
        pState->CleanBarIDLists();
        pState->SaveStateToTree(pPool, pRoot);
    }
    // The manager's own options are saved even when collecting the dock state failed.
    if (pManager)
        pManager->SaveState(pPool, pRoot);
    return TRUE;
}

// ---- loading ----

BOOL VXWorkspaceManagerEx::LoadFrames(VXPersistentTreeNode* pRoot, CFrameWnd*& pActiveFrame)
{
    // Cleared first so the caller gets null unless a loaded frame claims to be active.
    pActiveFrame = nullptr;
    VXPersistentTreeNode* pFramesNode = pRoot ? pRoot->FindChild(kFrames) : nullptr;
    if (!pFramesNode)
        return FALSE;
    LoadMainFrame(pFramesNode);
    // The main frame's result is ignored; the return value reflects the child frames only.
    return LoadChildFrames(pFramesNode, pActiveFrame);
}

BOOL VXWorkspaceManagerEx::LoadMainFrame(VXPersistentTreeNode* pFramesNode)
{
    VXPersistentTreeNode* pNode = pFramesNode->FindChild(kMainFrame);
    if (!pNode)
        return FALSE;
    ApplyStoredPlacement(m_pFrame, pNode);
    CString strTitle;
    // A missing title gives the main frame an empty caption.
    pNode->GetValue(kTreeTitle, strTitle, "");
    m_pFrame->SetWindowText(strTitle);
    return TRUE;
}

BOOL VXWorkspaceManagerEx::LoadChildFrames(VXPersistentTreeNode* pFramesNode, CFrameWnd*& pActiveFrame)
{
    VXPersistentTreeNode* pChildFrames = pFramesNode->FindChild(kChildFrames);
    if (!pChildFrames)
        return FALSE;
    for (POSITION posDoc = pChildFrames->GetFirstChildPosition(); posDoc != nullptr;) {
        VXPersistentTreeNode* pDocNode = pChildFrames->GetNextChild(posDoc);
        CDocument* pDoc = nullptr;
        // Reset for each document node: the first ViewFrame opens the document, and later ones add
        // frames to it.
        CFrameWnd* pPreviousFrame = nullptr;
        for (POSITION posFrame = pDocNode->GetFirstChildPosition(); posFrame != nullptr;)
            LoadViewFrame(pDocNode->GetNextChild(posFrame), pDoc, pPreviousFrame, pActiveFrame);
    }
    return TRUE;
}

BOOL VXWorkspaceManagerEx::LoadViewFrame(VXPersistentTreeNode* pNode, CDocument*& pDoc, CFrameWnd*& pPreviousFrame,
                                         CFrameWnd*& pActiveFrame)
{
    CString strDocString;
    int nIndex = 0;
    pNode->GetValue(kDocumentString, strDocString, "");
    // Index 0 is the fallback when the save found no index for the template.
    pNode->GetIntValue(kDocTemplateIndex, nIndex, 0);
    VXDocTemplateUtils utils;
    CDocTemplate* pTemplate = utils.FindDocTemplateByString(strDocString, nIndex);
    if (!pTemplate) {
        TRACE("WorkspaceEx: Failed to load document template for doc string %s, index %d\n", (LPCTSTR)strDocString,
              nIndex);
        return FALSE;
    }
    CString strPath;
    pNode->GetValue(kDocPathName, strPath, "");

    CFrameWnd* pFrame = nullptr;
    // A document already opened by an earlier ViewFrame of this node gets another frame, placed
    // beside pPreviousFrame. CreateFrameForNode returns null here, so the template creates it.
    if (pDoc) {
        pFrame = CreateFrameForNode(pNode, pTemplate, pDoc, pPreviousFrame);
        if (!pFrame)
            pFrame = CreateNewFrame(pTemplate, pDoc, pPreviousFrame);
    } else {
        // FindOpenDocument returns null here, so this branch never runs and every document is
        // opened anew.
        if (CDocument* pOpen = FindOpenDocument(pNode, pTemplate, strPath)) {
            POSITION pos = pOpen->GetFirstViewPosition();
            CView* pView = pos ? pOpen->GetNextView(pos) : nullptr;
            pPreviousFrame = pView ? pView->GetParentFrame() : nullptr;
            return TRUE;
        }
        // On success this sets pDoc, so the node's later ViewFrames reuse the document; on failure
        // pDoc stays null and the next ViewFrame tries again.
        pFrame = OpenDocument(pTemplate, strPath, pDoc);
    }
    if (!pFrame) {
        TRACE("WorkspaceEx: Failed to open document %s\n", (LPCTSTR)strPath);
        return FALSE;
    }
    // The frame is shown before its stored placement is applied. The placement therefore replaces
    // whatever size and position the template chose.
    pTemplate->InitialUpdateFrame(pFrame, pDoc, TRUE);
    ApplyStoredPlacement(pFrame, pNode);
    BOOL bActive = FALSE;
    pNode->GetBoolValue(kIsActiveChildFrame, bActive, FALSE);
    if (bActive) {
        // Only one frame of a workspace was active; a second claim keeps the first.
        ASSERT(pActiveFrame == nullptr);
        if (!pActiveFrame)
            pActiveFrame = pFrame;
    }
    // The next frame created for this document is placed relative to this one.
    pPreviousFrame = pFrame;
    // Child nodes such as AdditionalViewPerFrame are passed on. LoadChildNode only checks that its
    // three pointers are set and creates nothing.
    for (POSITION pos = pNode->GetFirstChildPosition(); pos != nullptr;)
        LoadChildNode(pDoc, pFrame, pNode->GetNextChild(pos));
    return TRUE;
}

BOOL VXWorkspaceManagerEx::LoadChildNode(CDocument* pDoc, CFrameWnd* pFrame, VXPersistentTreeNode* pNode)
{
    return pDoc && pFrame && pNode;
}

// Opens the file through the template without showing it, and returns the parent frame of the
// first view. pDoc is set only when such a frame exists.
CFrameWnd* VXWorkspaceManagerEx::OpenDocument(CDocTemplate* pTemplate, LPCTSTR lpszPath, CDocument*& pDoc)
{
    pDoc = nullptr;
    // A null or empty path opens a new, unnamed document.
    const BOOL bNew = lpszPath == nullptr || lpszPath[0] == '\0';
    // A document whose file has gone is skipped without the open-failure box of the template.
    if (!bNew && ::GetFileAttributesA(lpszPath) == INVALID_FILE_ATTRIBUTES)
        return nullptr;
    CDocument* pOpened = pTemplate->OpenDocumentFile(bNew ? nullptr : lpszPath, FALSE);
    if (!pOpened)
        return nullptr;
    POSITION pos = pOpened->GetFirstViewPosition();
    CView* pView = pos ? pOpened->GetNextView(pos) : nullptr;
    CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
    // A document that opens with no view yields null, and pDoc stays null.
    if (pFrame)
        pDoc = pOpened;
    return pFrame;
}

CDocument* VXWorkspaceManagerEx::FindOpenDocument(VXPersistentTreeNode*, CDocTemplate*, LPCTSTR)
{
    return nullptr;
}

CFrameWnd* VXWorkspaceManagerEx::CreateNewFrame(CDocTemplate* pTemplate, CDocument* pDoc, CFrameWnd* pOther)
{
    return pTemplate->CreateNewFrame(pDoc, pOther);
}

CFrameWnd* VXWorkspaceManagerEx::CreateFrameForNode(VXPersistentTreeNode*, CDocTemplate*, CDocument*, CFrameWnd*)
{
    return nullptr;
}

BOOL VXWorkspaceManagerEx::LoadDockState(VXPersistentTreeNode* pRoot)
{
    auto* pSite = dynamic_cast<VXFrameDockSite*>(m_pFrame);
    if (!pSite || !pRoot)
        return FALSE;
    VXControlBarManager* pManager = pSite->GetControlBarManager();
    // The manager's options are restored before the bar layout is read.
    if (pManager)
        pManager->LoadState(pRoot);
    std::unique_ptr<VXDockState> pState = pSite->CreateBarState();
    pState->m_pManager = pManager;
    // The site's dynamic bar list is handed over before the state reads the tree.
    pState->SetDynamicBarList(&pSite->m_listDynamicBars);
    if (!pState->LoadStateFromTree(pRoot))
        return FALSE;
    // The layout is applied to the frame only when reading the tree succeeded.
    return pState->SetDockState(m_pFrame);
}
