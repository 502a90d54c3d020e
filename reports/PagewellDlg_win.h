// CPagewellDlg: the report setup dialog (template 310). It edits a copy of a document's report settings
// (title, header texts, logo, page bottom, contents, glossary), writes the copy back only on OK, and
// can store it as the standing settings file, recall that file or reset to the defaults.
#pragma once

#include "ReportSpecs.h"
#include "classlib/win/Dialog.h"

class CPagewellDlg : public CDialog {
public:
    CPagewellDlg(const CString& title, CReportSpecs* settings, CWnd* pParent = NULL);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The working copy (the document's settings change only on OK).
    const CReportSpecs& GetWorkingCopy() const { return m_Specs; }

    // A file chosen by a Browse button as the settings keep it: its name when it lies in the report
    // folder, else its full path.
    static CString KeptFileName(const CString& chosenPath);

protected:
    afx_msg void OnEditKillFocus(UINT nID);
    afx_msg void OnOptionClicked(UINT nID);
    afx_msg void OnFullGlossary();
    afx_msg void OnMiniGlossary();
    afx_msg void OnBrowseLogo();
    afx_msg void OnBrowsePageBottom();
    afx_msg void OnSave();
    afx_msg void OnRecall();
    afx_msg void OnReset();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateControls();
    // Every edit's trimmed text into the copy, as leaving it would.
    void ReadEdits();
    // FALSE with the code shown when the copy does not validate.
    BOOL ValidateCopy();
    void Browse(const char* extension, const char* pattern, const char* filter, CString* target, int editId);

    CReportSpecs* m_pSettings;
    CReportSpecs m_Specs;
    CString m_DocTitle;
};
