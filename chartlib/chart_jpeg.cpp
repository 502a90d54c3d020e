// JPEG export of a chart through the platform's imaging component.
#include "chart2d.h"

#include "chart_draw.h"

#include <ole2.h>
#include <wincodec.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace cht;

// Releases the interface and sets the pointer to null, so calling this again on the same variable
// does nothing.
template <class T>
void Release(T*& p)
{
    if (p) {
        p->Release();
        p = nullptr;
    }
}

// COM for the calling thread, left as it was found.
class ComScope {
public:
    // CoInitializeEx returns S_FALSE when the thread already has a matching apartment. That still
    // counts as success and needs its own CoUninitialize, which the destructor gives to any
    // success code.
    ComScope() : m_Hr(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope()
    {
        if (SUCCEEDED(m_Hr))
            CoUninitialize();
    }
    // RPC_E_CHANGED_MODE means the thread is already in a multithreaded apartment. COM works
    // there, but this object did not initialize it, so the destructor leaves it alone.
    bool Usable() const { return SUCCEEDED(m_Hr) || m_Hr == RPC_E_CHANGED_MODE; }

private:
    HRESULT m_Hr;
};

// Draws the chart into a top-down 24-bit bitmap; the rows are DWORD-aligned.
bool RenderPixels(CHT_CHART chart, int width, int height, std::vector<BYTE>* pixels, UINT* stride)
{
    Scene scene;
    if (!SnapshotScene(chart, width, height, false, &scene))
        return false;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so row 0 of the copied bytes is the top row of the
    // chart.
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = dc ? CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (!bmp || !bits) {
        if (dc)
            DeleteDC(dc);
        return false;
    }
    HGDIOBJ old = SelectObject(dc, bmp);
    DrawScene(dc, scene);
    // Drawing may still be batched, so it is flushed into the section's memory before the bits are
    // read.
    GdiFlush();
    *stride = static_cast<UINT>((width * 3 + 3) & ~3);
    const BYTE* src = static_cast<const BYTE*>(bits);
    // Each row of a 24-bit DIB is padded to four bytes: width 101 needs 303 bytes and gets a
    // stride of 304. The copy takes stride * height bytes, so the padding travels with the pixels.
    pixels->assign(src, src + static_cast<size_t>(*stride) * height);
    // The bits belong to the DIB section, so they are copied out before the bitmap is deleted. The
    // old object is selected back first, so the bitmap is no longer in the DC when it is deleted.
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    return true;
}

bool Encode(const std::wstring& path, int width, int height, const std::vector<BYTE>& pixels, UINT stride,
            float quality, bool* opened)
{
    IWICImagingFactory* factory = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapEncoder* encoder = nullptr;
    IWICBitmapFrameEncode* frame = nullptr;
    IPropertyBag2* options = nullptr;
    // Each step runs only while every earlier one succeeded, and hr carries the first failure to
    // the end. All interfaces are then released in the reverse order of their creation, whatever
    // stopped the chain.
    HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                  reinterpret_cast<void**>(&factory));
    if (SUCCEEDED(hr))
        hr = factory->CreateStream(&stream);
    // Opening the stream for writing creates the file. The result goes to *opened right away, so
    // on a later failure the caller knows whether there is a file to remove.
    if (SUCCEEDED(hr))
        hr = stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE);
    *opened = SUCCEEDED(hr);
    if (SUCCEEDED(hr))
        hr = factory->CreateEncoder(GUID_ContainerFormatJpeg, nullptr, &encoder);
    if (SUCCEEDED(hr))
        hr = encoder->Initialize(stream, WICBitmapEncoderNoCache);
    if (SUCCEEDED(hr))
        hr = encoder->CreateNewFrame(&frame, &options);
    if (SUCCEEDED(hr) && options) {
        PROPBAG2 option = {};
        // ImageQuality takes a float from 0 to 1.
        option.pstrName = const_cast<LPOLESTR>(L"ImageQuality");
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_R4;
        value.fltVal = quality;
        // An encoder without the option still writes the image at its own quality.
        options->Write(1, &option, &value);
    }
    if (SUCCEEDED(hr))
        hr = frame->Initialize(options);
    if (SUCCEEDED(hr))
        hr = frame->SetSize(width, height);
    // SetPixelFormat may swap the requested format for the nearest one the encoder supports. The
    // buffer holds only 24-bit BGR, so any other answer ends the export.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (SUCCEEDED(hr))
        hr = frame->SetPixelFormat(&format);
    if (SUCCEEDED(hr) && !IsEqualGUID(format, GUID_WICPixelFormat24bppBGR))
        hr = E_FAIL;
    if (SUCCEEDED(hr))
        hr = frame->WritePixels(height, stride, static_cast<UINT>(pixels.size()), const_cast<BYTE*>(pixels.data()));
    if (SUCCEEDED(hr))
        hr = frame->Commit();
    if (SUCCEEDED(hr))
        hr = encoder->Commit();
    Release(options);
    Release(frame);
    Release(encoder);
    Release(stream);
    Release(factory);
    return SUCCEEDED(hr);
}

// Converts through the ANSI code page. The first call measures the length including the
// terminator, and the final resize drops that terminator. A failed measurement yields an empty
// string.
std::wstring Widen(const char* path)
{
    int n = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path, -1, &w[0], n);
    w.resize(static_cast<size_t>(n - 1));
    return w;
}

}  // namespace

// Returns 1 when the file was written and 0 otherwise. The three trailing ints are not read.
extern "C" int ChtSaveImageAsJpeg(CHT_CHART chart, const char* path, int quality, int, int, int)
{
    EnsureWindowsPlatform();
    if (!path || !*path)
        return 0;
    std::shared_ptr<ChartObject> c = FindChart(chart);
    if (!c)
        return 0;
    int width = 0, height = 0;
    {
        // The size is read under the chart's lock, and the lock is released before rendering
        // starts.
        std::lock_guard<std::mutex> guard(c->lock);
        RECT rc;
        HWND hwnd = static_cast<HWND>(c->window);
        if (hwnd && IsWindow(hwnd) && GetClientRect(hwnd, &rc)) {
            width = rc.right;
            height = rc.bottom;
        } else {
            // With no live window the image reaches the plotting area's right and bottom edges:
            // left 10 and width 400 give a width of 410.
            width = c->props.GetInt(kPropPlotLeft, 0) + c->props.GetInt(kPropPlotWidth, 0);
            height = c->props.GetInt(kPropPlotTop, 0) + c->props.GetInt(kPropPlotHeight, 0);
        }
    }
    const int kMaxSide = 16384;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return 0;
    std::vector<BYTE> pixels;
    UINT stride = 0;
    if (!RenderPixels(chart, width, height, &pixels, &stride))
        return 0;
    std::wstring wide = Widen(path);
    if (wide.empty())
        return 0;
    // COM is set up only after the pixels and the wide path exist, and it lasts only until the
    // export ends.
    ComScope com;
    if (!com.Usable())
        return 0;
    // Quality is clamped to 0..100 and scaled: 85 gives 0.85, 150 gives 1.0, and -5 gives 0.
    float q = static_cast<float>(std::max(0, std::min(quality, 100))) / 100.0f;
    bool opened = false;
    if (!Encode(wide, width, height, pixels, stride, q, &opened)) {
        // No half-written file is left behind.
        if (opened)
            DeleteFileW(wide.c_str());
        return 0;
    }
    return 1;
}
