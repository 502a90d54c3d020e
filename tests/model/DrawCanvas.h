// A memory device context on a 32-bit top-down bitmap whose pixels the drawing tests read back.
#pragma once

#include <windows.h>

#include <cstdint>

class DrawCanvas {
public:
    DrawCanvas(int width, int height) : m_Width(width)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;  // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_Dc = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        m_Bitmap = CreateDIBSection(m_Dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_Bits = static_cast<uint32_t*>(bits);
        m_OldBitmap = SelectObject(m_Dc, m_Bitmap);
        m_Height = height;
    }
    ~DrawCanvas()
    {
        // The bitmap is put back out of the DC before it is deleted, because GDI will not delete a
        // bitmap still selected into a DC.
        SelectObject(m_Dc, m_OldBitmap);
        DeleteObject(m_Bitmap);
        DeleteDC(m_Dc);
    }
    DrawCanvas(const DrawCanvas&) = delete;
    DrawCanvas& operator=(const DrawCanvas&) = delete;

    HDC Dc() const { return m_Dc; }

    COLORREF At(int x, int y) const
    {
        // Flushes GDI's batched drawing so that the DIB bits read below hold what was drawn.
        GdiFlush();
        // Points off the bitmap read as CLR_INVALID instead of reading outside the bits.
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
            return CLR_INVALID;
        // With the negative height the rows run from the top, so pixel (x, y) sits at y * width +
        // x; each is 0x00RRGGBB, e.g. 0x00FF8000 gives RGB(255, 128, 0).
        const uint32_t v = m_Bits[y * m_Width + x];
        return RGB((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
    }

    void Fill(COLORREF color)
    {
        HBRUSH brush = CreateSolidBrush(color);
        RECT all = {0, 0, m_Width, m_Height};
        FillRect(m_Dc, &all, brush);
        DeleteObject(brush);
    }

    // How many pixels of the rectangle [x0, x1) x [y0, y1) have the colour.
    int Count(int x0, int y0, int x1, int y1, COLORREF color) const
    {
        // An empty or inverted rectangle counts 0; points off the bitmap never match a real
        // colour.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += At(x, y) == color;
        return n;
    }

private:
    int m_Width, m_Height;
    HDC m_Dc;
    HBITMAP m_Bitmap;
    HGDIOBJ m_OldBitmap;
    uint32_t* m_Bits;
};
