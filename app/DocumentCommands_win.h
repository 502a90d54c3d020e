// CDocumentCommands: the commands of a vehicle document whose windows live in a layer above the shell
// (the editing dialogs). The document routes every command that its own map leaves unhandled to the one
// object the program sets here, which then acts on that document.
#pragma once

#include "classlib/win/CmdTarget.h"

class CCorvaneDoc;

class CDocumentCommands : public CCmdTarget {
public:
    // The command (or its command-UI update) through this object's map, for the document.
    BOOL RouteDocumentCommand(CCorvaneDoc* pDoc, UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Commands this object leaves go on to the next one (null: none). Returns this object, so that the
    // program can hand a chain to the application.
    CDocumentCommands* Chain(CDocumentCommands* pNext);

    // The object every document routes to; null: none.
    static void SetCurrent(CDocumentCommands* pCommands);
    static CDocumentCommands* GetCurrent();

protected:
    // The document whose command is being handled (valid inside a handler).
    CCorvaneDoc* GetDocument() const { return m_pDoc; }

private:
    CCorvaneDoc* m_pDoc = nullptr;
    CDocumentCommands* m_pNext = nullptr;
};
