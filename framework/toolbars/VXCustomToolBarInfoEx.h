// VXCustomToolBarInfoEx: what a customisable toolbar adds to its record in a saved bar layout: its title
// and its button list, written in the layout's three forms (archive, profile section, persistent tree).
#pragma once

#include "docking/VXControlBarInfoEx.h"
#include "toolbars/CustomBarButtons.h"

#include <vector>

class VXCustomToolBarInfoEx : public VXControlBarInfoEx {
    DECLARE_DYNCREATE(VXCustomToolBarInfoEx)

public:
    VXCustomToolBarInfoEx() = default;

    // Writes or reads the title, the record count (32 bits) and each record's id (32 bits), length (8 bits)
    // and data. Reading appends; a count the data cannot hold raises the archive exception.
    void SerializeState(CArchive& ar, VXDockState* pDockState) override;
    // "Title" (only when not empty) and the binary "Buttons" in the section.
    BOOL SaveStateToProfile(LPCTSTR lpszSection) override;
    BOOL LoadStateFromProfile(LPCTSTR lpszSection, VXDockState* pDockState) override;
    // A child "ToolBarInfoEx" of the bar's node with "Title" and the binary "Buttons".
    BOOL SaveStateToTree(VXPersistentNodePool* pPool, VXPersistentTreeNode* pNode) override;
    BOOL LoadStateFromTree(VXPersistentTreeNode* pNode) override;

    CString m_strTitle;
    std::vector<VXToolBarButtonInfo> m_buttonInfos;
    // FALSE when no usable list was read (none stored, or a damaged one): the bar keeps its buttons.
    BOOL m_bHasButtons = TRUE;

private:
    void TakeBlob(const BYTE* pData, UINT nLength, BOOL bFound);
};
