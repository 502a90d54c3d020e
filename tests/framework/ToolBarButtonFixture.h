// A frame with one customisable toolbar (images of the services toolbar) whose owner records the
// notifications its buttons send, and a 32-bit DIB section to paint buttons into and probe.
#pragma once

#include "harness/Harness.h"
#include "services_test_ids.h"
#include "toolbars/VXCustomToolBar.h"
#include "toolbars/VXToolBarDrawContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// A top-down 32-bit DIB section selected into a memory DC; pixels are read from its bits.
class DibCanvas {
public:
    DibCanvas(int cx, int cy, COLORREF fill) : m_cx(cx)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = cx;
        info.bmiHeader.biHeight = -cy;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* pBits = nullptr;
        m_hbm = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
        m_pBits = static_cast<const DWORD*>(pBits);
        m_dc.CreateCompatibleDC(nullptr);
        m_hOld = m_dc.SelectObject(static_cast<HGDIOBJ>(m_hbm));
        m_dc.FillSolidRect(0, 0, cx, cy, fill);
    }
    ~DibCanvas()
    {
        m_dc.SelectObject(m_hOld);
        m_dc.DeleteDC();
        ::DeleteObject(m_hbm);
    }
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;
    CDC& dc() { return m_dc; }
    COLORREF Pixel(int x, int y) const
    {
        ::GdiFlush();
        const DWORD v = m_pBits[y * m_cx + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }

private:
    CDC m_dc;
    HBITMAP m_hbm = nullptr;
    HGDIOBJ m_hOld = nullptr;
    const DWORD* m_pBits = nullptr;
    int m_cx;
};

// What the owner received with one WM_NOTIFY, and the dispatch flag at that moment.
struct ReceivedNotify {
    WPARAM wParam;
    VXToolBarNotify record;
    BOOL bDispatching;
};

class NotifyFrame : public CFrameWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            ReceivedNotify received = {wParam, *reinterpret_cast<const VXToolBarNotify*>(lParam),
                                       VXCustomToolBar::IsDispatching()};
            notifies.push_back(received);
            return 0;
        }
        if (message == WM_COMMAND && lParam == 0)
            commands.push_back(LOWORD(wParam));
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    // Command-UI answers: nDisableID is disabled, nCheckID checked; other commands have no handler.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI) && pExtra != nullptr && pHandlerInfo == nullptr &&
            (nID == nDisableID || nID == nCheckID)) {
            auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
            pCmdUI->Enable(nID != nDisableID);
            if (nID == nCheckID)
                pCmdUI->SetCheck(1);
            return TRUE;
        }
        if (nCode == CN_COMMAND && std::find(handled.begin(), handled.end(), nID) != handled.end()) {
            if (pHandlerInfo != nullptr)
                pHandlerInfo->pTarget = this;
            return TRUE;
        }
        return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    UINT nDisableID = 0;
    UINT nCheckID = 0;
    std::vector<UINT> handled = {ID_SVC_CMD_A, ID_SVC_CMD_B};  // commands with a handler
    std::vector<ReceivedNotify> notifies;
    std::vector<UINT> commands;
};

struct ToolBarButtonFixture : ::testing::Test {
    static constexpr UINT kBarID = 3290;
    NotifyFrame* frame = nullptr;
    VXCustomToolBar* bar = nullptr;

    void SetUp() override
    {
        frame = new NotifyFrame;
        ASSERT_TRUE(frame->Create(nullptr, "Buttons", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200)));
        bar = new VXCustomToolBar;
        ASSERT_TRUE(bar->GetBmpMgr()->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR)));
        ASSERT_TRUE(bar->GetBmpMgr()->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR2)));
    }
    void TearDown() override
    {
        if (::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        harness::PumpUntilIdle();
        delete bar;
    }
    // Creates the bar window with the extended bar style and the buttons (0 = separator).
    void MakeBar(DWORD dwExStyle, const std::vector<UINT>& ids)
    {
        ASSERT_TRUE(bar->CreateEx(dwExStyle, frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, kBarID));
        if (!ids.empty())
            bar->SetButtons(ids.data(), static_cast<int>(ids.size()));
    }
    // Paints one button at (0, 0) of the canvas through a drawing context of its own.
    void PaintButton(VXToolBarButton* pButton, DibCanvas& canvas)
    {
        pButton->SetPos(0, 0);
        VXToolBarDrawContext context;
        ASSERT_TRUE(context.Prepare(&canvas.dc(), bar->m_nMaxButtonWidth, bar));
        pButton->Paint(&canvas.dc(), &context);
        context.Release();
    }
};
