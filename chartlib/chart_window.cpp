// The "Chart2DWnd" window class: binding charts to windows, double-buffered painting, painting into a
// device context passed with WM_PAINT (printing, images), and the drawn notification to the parent.
#include "chart2d.h"

#include "chart_draw.h"

#include <map>
#include <mutex>

namespace {

using namespace cht;

CHT_CHART BoundChart(HWND hwnd)
{
    return reinterpret_cast<CHT_CHART>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

void NotifyDrawn(HWND hwnd, HDC dc, CHT_CHART chart, int width, int height)
{
    HWND parent = GetParent(hwnd);
    if (!parent)
        return;
    ChtDrawnInfo info = {};
    info.m_hDC = dc;
    info.m_Chart = chart;
    info.m_hWnd = hwnd;
    info.m_Rect = RECT{0, 0, width, height};
    SendMessageA(parent, WM_CHART_DRAWN, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&info));
}

// An off-screen bitmap for the chart: a 32-bit DIB section, so that the series lines go straight into its
// bits. Null when there is no memory for it.
HBITMAP CreateBuffer(HDC dc, int width, int height)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
}

// The body of a chart in fast-update mode, kept per window: drawn once, then only the markers move.
struct BodyCache {
    HBITMAP bitmap = nullptr;
    int width = 0, height = 0;
    bool valid = false;
    BodyKey key;
};

// Painting happens on the window's own thread; the lock only keeps the map itself consistent.
std::mutex g_CacheLock;
std::map<HWND, BodyCache> g_Caches;

void DropCache(HWND hwnd)
{
    std::lock_guard<std::mutex> guard(g_CacheLock);
    auto it = g_Caches.find(hwnd);
    if (it == g_Caches.end())
        return;
    if (it->second.bitmap)
        DeleteObject(it->second.bitmap);
    g_Caches.erase(it);
}

// Draws into the buffer `mem`: straight from the scene, or in fast-update mode from the kept body plus the
// marker lines.
void DrawBuffered(HWND hwnd, HDC mem, PaintSnapshot& snap, int w, int h)
{
    if (!snap.fast) {
        DropCache(hwnd);
        DrawScene(mem, snap.scene);
        return;
    }
    std::lock_guard<std::mutex> guard(g_CacheLock);
    BodyCache& cache = g_Caches[hwnd];
    if (!snap.bodyFromCache || !cache.bitmap) {
        if (!cache.bitmap || cache.width != w || cache.height != h) {
            if (cache.bitmap)
                DeleteObject(cache.bitmap);
            cache.bitmap = CreateBuffer(mem, w, h);
            cache.width = w;
            cache.height = h;
        }
        cache.valid = false;
        if (!cache.bitmap || snap.bodyFromCache) {
            // No room for the body, or the scene holds only markers while the body is gone: draw what we have
            // and let the next paint rebuild.
            DrawScene(mem, snap.scene);
            if (snap.bodyFromCache)
                InvalidateRect(hwnd, nullptr, FALSE);
            return;
        }
        HDC body = CreateCompatibleDC(mem);
        HGDIOBJ old = SelectObject(body, cache.bitmap);
        DrawSceneParts(body, snap.scene, false);
        SelectObject(body, old);
        DeleteDC(body);
        cache.key = snap.key;
        cache.valid = true;
    }
    HDC body = CreateCompatibleDC(mem);
    HGDIOBJ old = SelectObject(body, cache.bitmap);
    BitBlt(mem, 0, 0, w, h, body, 0, 0, SRCCOPY);
    SelectObject(body, old);
    DeleteDC(body);
    DrawMarkerLines(mem, snap.scene);
}

// The off-screen bitmap each window paints through, kept between paints (a new one per paint costs more than
// drawing the chart), and made anew when the window's size changes.
struct BackBuffer {
    HBITMAP bitmap = nullptr;
    int width = 0, height = 0;
};
std::map<HWND, BackBuffer> g_BackBuffers;

HBITMAP KeptBuffer(HWND hwnd, HDC dc, int w, int h)
{
    std::lock_guard<std::mutex> guard(g_CacheLock);
    BackBuffer& b = g_BackBuffers[hwnd];
    if (!b.bitmap || b.width != w || b.height != h) {
        if (b.bitmap)
            DeleteObject(b.bitmap);
        b.bitmap = CreateBuffer(dc, w, h);
        b.width = w;
        b.height = h;
    }
    return b.bitmap;
}

void DropBackBuffer(HWND hwnd)
{
    std::lock_guard<std::mutex> guard(g_CacheLock);
    auto it = g_BackBuffers.find(hwnd);
    if (it == g_BackBuffers.end())
        return;
    if (it->second.bitmap)
        DeleteObject(it->second.bitmap);
    g_BackBuffers.erase(it);
}

const BodyKey* CachedKey(HWND hwnd, int w, int h, BodyKey* key)
{
    std::lock_guard<std::mutex> guard(g_CacheLock);
    auto it = g_Caches.find(hwnd);
    if (it == g_Caches.end() || !it->second.valid || !it->second.bitmap || it->second.width != w ||
        it->second.height != h)
        return nullptr;
    *key = it->second.key;
    return key;
}

// Paints the bound chart into `dc`, through an off-screen bitmap when `buffered`. Nothing is painted (and
// nobody is told) while the chart holds back its drawing.
void Paint(HWND hwnd, HDC dc, bool buffered)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    int w = rc.right, h = rc.bottom;
    CHT_CHART chart = BoundChart(hwnd);
    if (!buffered || w <= 0 || h <= 0) {
        // A caller's device context (printing, images): the whole chart, over the caller's background.
        Scene scene;
        if (SnapshotScene(chart, w, h, true, &scene, dc)) {
            DrawScene(dc, scene);
            MeasureIn measure(dc);
            NotifyDrawn(hwnd, dc, chart, w, h);
        }
        return;
    }
    BodyKey key;
    PaintSnapshot snap;
    if (!SnapshotForPaint(chart, w, h, CachedKey(hwnd, w, h, &key), &snap)) {
        if (!FindChart(chart))
            FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
        return;
    }
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bmp = mem ? KeptBuffer(hwnd, dc, w, h) : nullptr;
    HGDIOBJ old = bmp ? SelectObject(mem, bmp) : nullptr;
    HBITMAP own = nullptr;
    if (mem && !old) {
        // The kept buffer is busy (a paint inside the parent's drawn handler) or missing: a buffer of its own.
        own = CreateBuffer(dc, w, h);
        old = own ? SelectObject(mem, own) : nullptr;
    }
    if (!old) {
        // Out of memory for the buffer: draw straight onto the window.
        if (own)
            DeleteObject(own);
        if (mem)
            DeleteDC(mem);
        if (snap.bodyFromCache)
            SnapshotScene(chart, w, h, true, &snap.scene);
        DrawScene(dc, snap.scene);
        NotifyDrawn(hwnd, dc, chart, w, h);
        return;
    }
    DrawBuffered(hwnd, mem, snap, w, h);
    // The parent draws its overlay into the buffer, so that it appears with the chart in one step.
    NotifyDrawn(hwnd, mem, chart, w, h);
    BitBlt(dc, 0, 0, w, h, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
    if (own)
        DeleteObject(own);
}

LRESULT CALLBACK ChartWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        if (wp) {
            Paint(hwnd, reinterpret_cast<HDC>(wp), false);
            return 0;
        } else {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (dc)
                Paint(hwnd, dc, true);
            EndPaint(hwnd, &ps);
            return 0;
        }
    case WM_PRINTCLIENT:
        if (wp)
            Paint(hwnd, reinterpret_cast<HDC>(wp), false);
        return 0;
    case WM_SIZE:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_NCDESTROY:
        DropCache(hwnd);
        DropBackBuffer(hwnd);
        if (std::shared_ptr<ChartObject> c = FindChart(BoundChart(hwnd))) {
            std::lock_guard<std::mutex> guard(c->lock);
            if (c->window == hwnd)
                c->window = nullptr;
        }
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        break;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// The class exists before any caller creates a chart window.
struct Registration {
    Registration() { ChtRegisterWindowClass(); }
} g_Registration;

}  // namespace

extern "C" {

BOOL ChtRegisterWindowClass(void)
{
    EnsureWindowsPlatform();
    WNDCLASSA existing;
    if (GetClassInfoA(GetModuleHandleA(nullptr), CHT_WINDOW_CLASS, &existing))
        return TRUE;
    WNDCLASSA wc = {};
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
    wc.lpfnWndProc = ChartWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = CHT_WINDOW_CLASS;
    return RegisterClassA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

int ChtAttachWindow(CHT_CHART chart, HWND window)
{
    EnsureWindowsPlatform();
    std::shared_ptr<ChartObject> c = FindChart(chart);
    char name[64] = {};
    if (!c || !IsWindow(window) || !GetClassNameA(window, name, sizeof name) ||
        lstrcmpiA(name, CHT_WINDOW_CLASS) != 0)
        return 0;
    {
        std::lock_guard<std::mutex> guard(c->lock);
        c->window = window;
    }
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(chart));
    InvalidateRect(window, nullptr, FALSE);
    return 1;
}

int ChtDrawToDC(CHT_CHART chart, HDC dc, int width, int height)
{
    Scene scene;
    if (!dc || !SnapshotScene(chart, width, height, false, &scene, dc))
        return 0;
    DrawScene(dc, scene);
    return 1;
}

}  // extern "C"
