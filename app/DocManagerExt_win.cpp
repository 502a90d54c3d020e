#include "DocManagerExt_win.h"

#include "shell/Assert.h"

CDocManagerExt::CDocManagerExt(const char* initialDir) : m_InitialDir(initialDir ? initialDir : "") {}

BOOL CDocManagerExt::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                      CDocTemplate* pTemplate)
{
    CString title;
    FAIL_IF(!title.LoadString(nIDSTitle));
    return CDocManager::DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
}

LPCTSTR CDocManagerExt::GetPromptInitialDir() const { return m_InitialDir.IsEmpty() ? NULL : (LPCTSTR)m_InitialDir; }
