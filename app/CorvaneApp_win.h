// CCorvaneApp: the application. It records the start-up directory, starts the program (splash, registry
// key, recent files, document manager, main frame, colour scheme), keeps the colour preferences in the
// registry and handles About, New, Open and the user manual.
#pragma once

#include "ResultViews.h"
#include "StartupRules.h"
#include "classlib/win/WinApp.h"

class CMainFrame;

class CCorvaneApp : public CWinApp {
public:
    // The result views that the document's child frames show and the commands of the editing dialogs;
    // the program passes the real ones.
    explicit CCorvaneApp(const CResultViews& views = PlaceholderResultViews(),
                         class CDocumentCommands* pDocumentCommands = nullptr);

    BOOL InitInstance() override;
    int ExitInstance() override;

    void GetStartupDirectory(CString& out) const { out = m_StartupDir; }
    // The three values of the "Preferences" profile section (defaults 0, 0 and 1).
    void LoadPreferences();
    // Records the display's colour depth and the scheme in force, then writes the three values.
    void SavePreferences();

    int m_SuppressLowColorMsg;
    int m_HighColorModeLastUsed;
    int m_ColorSchemeLastUsed;
    char m_StartupDir[256];
    CResultViews m_ResultViews;
    class CDocumentCommands* m_pDocumentCommands;

protected:
    afx_msg void OnAppAbout();
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    // A document of the File menu's recent-file list, opened as File Open opens one.
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnUserManual();
    DECLARE_MESSAGE_MAP()

private:
    // The main window, which every command requires to be the main frame (AssertFailed otherwise).
    CMainFrame* MainFrame();
    // A document that New or Open has just put into a child frame is maximised in the workbook look,
    // whether or not another document was open (a first child frame would otherwise come up restored).
    static void MaximizeNewChild(CMainFrame* pFrame);
    // The scheme to start in from the preferences and the display, with the low-colour notice when due.
    void ApplyStartupColors();
    // The one document template: a vehicle document in a child frame, the setup sheet as its view.
    void AddDocumentTemplate();
    CAppPreferences Preferences() const;
    void TakePreferences(const CAppPreferences& prefs);
};
