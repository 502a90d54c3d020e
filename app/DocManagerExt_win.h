// CDocManagerExt: the document manager whose Open and Save As dialogs start in the program's vehicle folder,
// and whose save dialogs refuse the file of another open document.
#pragma once

#include "classlib/win/DocTemplate.h"

class CDocManagerExt : public CDocManager {
public:
    // The folder the file dialogs start in; null or empty leaves the choice to the system.
    explicit CDocManagerExt(const char* initialDir);

    // The title's string must exist (AssertFailed otherwise). A save dialog (Save As, or the first save of a
    // document) whose file another open document holds shows error 177 and gives FALSE: nothing is saved.
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;
    LPCTSTR GetPromptInitialDir() const override;

    // The open document whose file `path` names, under any spelling of the path; null when none.
    CDocument* FindOpenDocument(const char* path);

private:
    CString m_InitialDir;
};
