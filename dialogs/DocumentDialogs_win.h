// CDocumentDialogs: the document commands that open an editing dialog on the active document (CG
// calculator, gear chart, power curve, suspension setup, iterators) and carry the confirmed change into the
// document and every view.
// The program hands one object to every document (CDocumentCommands::SetCurrent).
#pragma once

#include "DocumentCommands_win.h"

class CDocumentDialogs : public CDocumentCommands {
protected:
    afx_msg void OnCGCalc();
    afx_msg void OnGearChart();
    afx_msg void OnPowerCurve();
    afx_msg void OnCustomEngine();
    afx_msg void OnIterators();  // IteratorCommands_win.cpp
    // SuspensionCommands_win.cpp
    afx_msg void OnSuspensionSetup();
    afx_msg void OnCustomSuspension();
    DECLARE_MESSAGE_MAP()
};
