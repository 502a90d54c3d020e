// CDocManagerExt: the document manager whose Open and Save As dialogs start in the program's vehicle folder.
#pragma once

#include "classlib/win/DocTemplate.h"

class CDocManagerExt : public CDocManager {
public:
    // The folder the file dialogs start in; null or empty leaves the choice to the system.
    explicit CDocManagerExt(const char* initialDir);

    // The title's string must exist (AssertFailed otherwise).
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;
    LPCTSTR GetPromptInitialDir() const override;

private:
    CString m_InitialDir;
};
