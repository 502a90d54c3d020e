#include "DocManagerExt_win.h"

#include "shell/Assert.h"
#include "shell/MessageCatalogue.h"
#include "classlib/win/DocView.h"
#include "classlib/win/FileIdentity.h"

namespace {

CString FullPath(const char* path)
{
    char full[MAX_PATH];
    LPSTR filePart = NULL;
    const DWORD length = ::GetFullPathNameA(path, sizeof full, full, &filePart);
    return length > 0 && length < sizeof full ? CString(full) : CString(path);
}

bool HasFolder(const CString& path) { return path.FindOneOf("\\/:") >= 0; }

}  // namespace

CDocManagerExt::CDocManagerExt(const char* initialDir) : m_InitialDir(initialDir ? initialDir : "") {}

CDocument* CDocManagerExt::FindOpenDocument(const char* path)
{
    const CString full = FullPath(path);
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos) {
        CDocument* pMatch = NULL;
        if (GetNextDocTemplate(pos)->MatchDocType(full, pMatch) == CDocTemplate::yesAlreadyOpen)
            return pMatch;
    }
    return NULL;
}

BOOL CDocManagerExt::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                      CDocTemplate* pTemplate)
{
    CString title;
    FAIL_IF(!title.LoadString(nIDSTitle));
    // A save starts from the saving document's own file when it has one, from a bare title when it has none.
    const CString savingPath = fileName;
    if (!CDocManager::DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate))
        return FALSE;
    if (bOpenFileDialog)
        return TRUE;
    // Two windows never hold one file: the other document would go on showing what its file no longer
    // holds, and its next save would overwrite this one's work. Saving a document onto its own file is
    // a plain save.
    CDocument* pHolder = FindOpenDocument(fileName);
    if (pHolder && !(HasFolder(savingPath) && AfxComparePath(pHolder->GetPathName(), savingPath))) {
        ShowError(kErrorFileHeldByOtherDocument);
        return FALSE;
    }
    return TRUE;
}

LPCTSTR CDocManagerExt::GetPromptInitialDir() const { return m_InitialDir.IsEmpty() ? NULL : (LPCTSTR)m_InitialDir; }
