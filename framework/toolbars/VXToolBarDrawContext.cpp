// VXToolBarDrawContext: creation of the shared contexts and brush, and the per-paint face and mask bitmaps.
#include "toolbars/VXToolBarDrawContext.h"

#include "docking/VXAuxData.h"
#include "toolbars/VXCustomToolBar.h"

namespace {

// The halftone pattern: 8 rows alternating 0xAA and 0x55, a set bit in the highlight colour.
constexpr int kPatternSize = 8;
constexpr BYTE kPatternRows[2] = {0xAA, 0x55};

}  // namespace

VXToolBarDrawContext::VXToolBarDrawContext()
{
    if (!m_dcMask.CreateCompatibleDC(nullptr) || !m_dcImage.CreateCompatibleDC(nullptr) ||
        !m_dcFace.CreateCompatibleDC(nullptr) || !CreateHalftoneBrush())
        AfxThrowResourceException();
}

VXToolBarDrawContext::~VXToolBarDrawContext()
{
    Release();
}

HBRUSH VXCreateHalftoneBrush()
{
    HDC hScreen = ::GetDC(nullptr);
    if (hScreen == nullptr)
        return nullptr;
    // The bitmap takes the screen's colour format; the screen DC is released as soon as the memory
    // context exists.
    HBITMAP hbm = ::CreateCompatibleBitmap(hScreen, kPatternSize, kPatternSize);
    HDC hMem = hbm ? ::CreateCompatibleDC(hScreen) : nullptr;
    ::ReleaseDC(nullptr, hScreen);
    HBRUSH hBrush = nullptr;
    if (hMem != nullptr) {
        HGDIOBJ hOld = ::SelectObject(hMem, hbm);
        for (int y = 0; y < kPatternSize; ++y)
            for (int x = 0; x < kPatternSize; ++x) {
                // Bit 7 - x makes x = 0 read a row's top bit; odd rows use the other value, so set
                // pixels alternate in both directions.
                const BOOL bSet = (kPatternRows[y % 2] >> (7 - x)) & 1;
                ::SetPixelV(hMem, x, y, bSet ? g_AuxData.clrBtnHilite : g_AuxData.clrBtnFace);
            }
        ::SelectObject(hMem, hOld);
        ::DeleteDC(hMem);
        // The brush keeps its own copy of the pattern, so the bitmap is deleted below either way.
        hBrush = ::CreatePatternBrush(hbm);
    }
    if (hbm)
        ::DeleteObject(hbm);
    return hBrush;
}

BOOL VXToolBarDrawContext::CreateHalftoneBrush()
{
    HBRUSH hBrush = VXCreateHalftoneBrush();
    // The handle is attached only when one was made; FALSE makes the constructor throw.
    return hBrush != nullptr && m_brHalftone.Attach(hBrush);
}

void VXToolBarDrawContext::RecreateBrush()
{
    if (m_brHalftone.GetSafeHandle() == nullptr)
        return;
    m_brHalftone.DeleteObject();
    // If making the new brush fails, the context keeps none, which Prepare asserts against.
    CreateHalftoneBrush();
}

BOOL VXToolBarDrawContext::Prepare(CDC* pScreenDC, int nWidth, VXCustomToolBar* pBar)
{
    ASSERT(m_hbmFace == nullptr && m_hbmMask == nullptr);
    ASSERT(m_brHalftone.GetSafeHandle() != nullptr);
    ASSERT(pScreenDC != nullptr && pBar != nullptr);
    // Release builds fail here instead: a second Prepare without Release, or a null DC or bar.
    if (m_hbmFace != nullptr || m_hbmMask != nullptr || pScreenDC == nullptr || pBar == nullptr)
        return FALSE;
    const int nHeight = pBar->GetButtonHeight();
    if (nWidth < 1 || nHeight < 1)
        return FALSE;
    m_hbmFace = ::CreateCompatibleBitmap(pScreenDC->GetSafeHdc(), nWidth, nHeight);
    if (m_hbmFace == nullptr)
        return FALSE;
    m_hbmMask = ::CreateBitmap(nWidth, nHeight, 1, 1, nullptr);
    // The face bitmap is deleted again when the 1-bit mask fails, and neither is selected until
    // both exist, so FALSE leaves nothing behind.
    if (m_hbmMask == nullptr) {
        ::DeleteObject(m_hbmFace);
        m_hbmFace = nullptr;
        return FALSE;
    }
    m_hOldFace = m_dcFace.SelectObject(static_cast<HGDIOBJ>(m_hbmFace));
    m_hOldMask = m_dcMask.SelectObject(static_cast<HGDIOBJ>(m_hbmMask));
    m_sizeFace = CSize(nWidth, nHeight);
    return TRUE;
}

void VXToolBarDrawContext::SelectImageStrip(HBITMAP hbmStrip)
{
    if (hbmStrip == m_hbmStrip)
        return;
    if (hbmStrip == nullptr) {
        m_dcImage.SelectObject(m_hImageInitial);
    } else {
        HGDIOBJ hOld = m_dcImage.SelectObject(static_cast<HGDIOBJ>(hbmStrip));
        // The context's own bitmap is remembered only when it is the one displaced, so switching
        // from strip to strip keeps the first saved handle.
        if (m_hbmStrip == nullptr)
            m_hImageInitial = hOld;
    }
    m_hbmStrip = hbmStrip;
}

void VXToolBarDrawContext::Release()
{
    SelectImageStrip(nullptr);
    if (m_hbmFace != nullptr) {
        // Each bitmap is deselected before it is deleted, since GDI does not delete a bitmap still
        // selected into a context; the nulled handles make a second Release do nothing.
        m_dcFace.SelectObject(m_hOldFace);
        ::DeleteObject(m_hbmFace);
        m_hbmFace = nullptr;
    }
    if (m_hbmMask != nullptr) {
        m_dcMask.SelectObject(m_hOldMask);
        ::DeleteObject(m_hbmMask);
        m_hbmMask = nullptr;
    }
    m_sizeFace = CSize(0, 0);
}
