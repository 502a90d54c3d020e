// A main frame set up as the application's main window, with a document manager whose one template
// shows a CCorvaneDoc in a workbook sheet of the frame with the given view; the application's own main
// window and document manager come back when it goes. Shared by the tests of the main frame and of the
// document's views (included as "app/MainFrameDocuments.h" from other test programs).
#pragma once

#include "CorvaneDoc.h"
#include "MainFrameIds.h"
#include "MainFrm_win.h"
#include "classlib/win/DocTemplate.h"
#include "classlib/win/DocView.h"
#include "classlib/win/WinApp.h"
#include "frames/VXWorksheet.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

template <class Frame = CMainFrame>
class MainFrameDocuments {
public:
    MainFrameDocuments(CRuntimeClass* viewClass, int width, int height)
        : m_pFrame(new Frame), m_pOldMain(AfxGetApp()->m_pMainWnd), m_pOldManager(AfxGetApp()->m_pDocManager)
    {
        if (!m_pFrame->LoadFrame(IDR_MAINFRAME_MENU, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
            ADD_FAILURE() << "the main frame was not loaded";
            m_pFrame = nullptr;  // a failed load destroys the frame
        }
        AfxGetApp()->m_pMainWnd = m_pFrame;
        if (m_pFrame) {
            m_pFrame->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
            m_pFrame->ShowWindow(SW_SHOWNORMAL);
        }
        AfxGetApp()->m_pDocManager = new CDocManager;
        m_pTemplate = new CMultiDocTemplate(IDR_CORVANETYPE, RUNTIME_CLASS(CCorvaneDoc), RUNTIME_CLASS(VXWorksheet),
                                            viewClass);
        AfxGetApp()->m_pDocManager->AddDocTemplate(m_pTemplate);
        harness::PumpUntilIdle();
    }

    ~MainFrameDocuments()
    {
        CDocManager* manager = AfxGetApp()->m_pDocManager;
        manager->CloseAllDocuments(FALSE);
        AfxGetApp()->m_pDocManager = m_pOldManager;
        delete manager;
        harness::PumpUntilIdle();
        AfxGetApp()->m_pMainWnd = m_pOldMain;
        if (m_pFrame && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
        harness::PumpUntilIdle();
    }

    MainFrameDocuments(const MainFrameDocuments&) = delete;
    MainFrameDocuments& operator=(const MainFrameDocuments&) = delete;

    Frame* GetFrame() const { return m_pFrame; }
    CMultiDocTemplate* GetTemplate() const { return m_pTemplate; }

    // A new document in its own sheet, shown and active.
    CCorvaneDoc* OpenDocument()
    {
        CDocument* pDoc = m_pTemplate->OpenDocumentFile(NULL);
        harness::PumpUntilIdle();
        return static_cast<CCorvaneDoc*>(pDoc);
    }

    // The document's first view, of the template's view class.
    template <class View>
    static View* FirstView(CDocument* pDoc)
    {
        POSITION pos = pDoc->GetFirstViewPosition();
        return static_cast<View*>(pDoc->GetNextView(pos));
    }

private:
    Frame* m_pFrame;
    CWnd* m_pOldMain;
    CDocManager* m_pOldManager;
    CMultiDocTemplate* m_pTemplate = nullptr;
};
