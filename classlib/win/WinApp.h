// The application object: start-up and shut-down, the main message loop with idle updates, resources,
// profile settings (registry key or INI file) and the recent-file list.
#pragma once

#include "classlib/win/WinThread.h"

class CDocument;
class CDocManager;
class CRecentFileList;

// What the command line asks for: a new document, opening or printing a file, or nothing.
class CCommandLineInfo : public CObject {
public:
    CCommandLineInfo();
    // Called for each argument ("/p", "/pt", "/dde", "/Automation", "/Embedding" or a file name).
    virtual void ParseParam(LPCTSTR lpszParam, BOOL bFlag, BOOL bLast);

    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 } m_nShellCommand;
    BOOL m_bShowSplash;
    BOOL m_bRunEmbedded;
    BOOL m_bRunAutomated;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;
};

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)

public:
    explicit CWinApp(LPCTSTR lpszAppName = NULL);
    ~CWinApp() override;

    HINSTANCE m_hInstance;
    HINSTANCE m_hPrevInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;
    LPCTSTR m_pszAppName;      // defaults to the program's file name without extension
    LPCTSTR m_pszRegistryKey;  // set by SetRegistryKey: profile settings go to the registry
    LPCTSTR m_pszProfileName;  // INI file, or the registry sub-key below m_pszRegistryKey
    LPCTSTR m_pszHelpFilePath;
    LPCTSTR m_pszExeName;
    CRecentFileList* m_pRecentFileList;
    CDocManager* m_pDocManager;  // installed by the document layer
    UINT m_nNumPreviewPages;

    virtual BOOL InitApplication();
    BOOL InitInstance() override;
    int ExitInstance() override;
    int Run() override;
    BOOL OnIdle(LONG lCount) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    virtual BOOL SaveAllModified();
    // Documents (AppDocs.cpp): templates go to m_pDocManager, which is made on the first one.
    void AddDocTemplate(class CDocTemplate* pTemplate);
    void CloseAllDocuments(BOOL bEndSession);
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();

    // Start-up helpers.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // FileNew runs the ID_FILE_NEW command, FileOpen opens the file; FALSE when that fails.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    BOOL Enable3dControls() { return TRUE; }  // the system draws 3-D controls itself
    BOOL Enable3dControlsStatic() { return TRUE; }

    // The application's printer: the default one until the user picks another in Print Setup.
    BOOL GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
    BOOL CreatePrinterDC(CDC& dc);
    void SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld = TRUE);
    HANDLE m_hDevMode;
    HANDLE m_hDevNames;

    HICON LoadIcon(LPCTSTR lpszResourceName) const { return ::LoadIcon(AfxGetResourceHandle(), lpszResourceName); }
    HICON LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCE(nIDResource)); }
    HICON LoadStandardIcon(LPCTSTR lpszIconName) const { return ::LoadIcon(NULL, lpszIconName); }
    HICON LoadOEMIcon(UINT nIDIcon) const { return ::LoadIcon(NULL, MAKEINTRESOURCE(nIDIcon)); }
    HCURSOR LoadCursor(LPCTSTR lpszResourceName) const { return ::LoadCursor(AfxGetResourceHandle(), lpszResourceName); }
    HCURSOR LoadCursor(UINT nIDResource) const { return LoadCursor(MAKEINTRESOURCE(nIDResource)); }
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const { return ::LoadCursor(NULL, lpszCursorName); }
    HCURSOR LoadOEMCursor(UINT nIDCursor) const { return ::LoadCursor(NULL, MAKEINTRESOURCE(nIDCursor)); }

    // ---- profile settings ----
    // After this, settings live under HKEY_CURRENT_USER\Software\<key>\<profile name>\<section>.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    HKEY GetAppRegistryKey();          // caller closes it; NULL without a registry key
    HKEY GetSectionKey(LPCTSTR lpszSection);  // created when missing; caller closes it
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = NULL);
    // lpszEntry NULL deletes the whole section; lpszValue NULL deletes the entry.
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    // *ppData is allocated with new[] and belongs to the caller; FALSE (and NULL, 0) when missing.
    BOOL GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
    BOOL WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes);
    BOOL DeleteProfileSection(LPCTSTR lpszSection) { return WriteProfileString(lpszSection, NULL, NULL); }
    // Reads the recent-file list (nMaxMRU entries, 0 for none) and the preview page count.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();

    afx_msg void OnAppExit();
    afx_msg void OnFilePrintSetup();
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CString m_strAppName;
    CString m_strRegistryKey;
    CString m_strProfileName;
    CString m_strHelpFilePath;
    CString m_strExeName;
    friend int AfxWinMain(HINSTANCE, HINSTANCE, LPTSTR, int);
    friend BOOL AfxWinInit(HINSTANCE, HINSTANCE, LPTSTR, int);
};

// The list of recently used files as shown on a menu (commands ID_FILE_MRU_FILE1 on) and kept in a
// profile section as "File1", "File2", ...
class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen = 16);
    virtual ~CRecentFileList();

    int GetSize() const { return m_nSize; }
    CString& operator[](int nIndex) { return m_arrNames[nIndex]; }
    // Puts the path at the top; an entry with the same path (case-insensitive) moves up instead of repeating.
    virtual void Add(LPCTSTR lpszPathName);
    virtual void Remove(int nIndex);
    virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                BOOL bAtLeastName = TRUE) const;
    // Replaces the menu items from the updated item on with one item per file ("&1 name", ...).
    virtual void UpdateMenu(CCmdUI* pCmdUI);
    virtual void ReadList();
    virtual void WriteList();

    CString m_strSectionName;
    CString m_strEntryFormat;
    UINT m_nStart;
    int m_nMaxDisplayLength;
    CString m_strOriginal;  // text of the menu item when the list is empty

protected:
    int m_nSize;
    CString* m_arrNames;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
LPCTSTR AfxGetAppName();
// The library needs no set-up to host controls; kept for start-up code that asks for it.
inline void AfxEnableControlContainer() {}
BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
// Deletes a registry key with everything below it.
LONG AfxDelRegTreeHelper(HKEY hParentKey, const CString& strKeyName);
