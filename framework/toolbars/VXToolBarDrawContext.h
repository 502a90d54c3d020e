// VXToolBarDrawContext: the drawing resources every button of a customisable toolbar paints through: three
// memory contexts (mask, image strip, face), the face and mask bitmaps sized for the widest button, and
// the halftone brush of checked buttons. One per toolbar manager, or per bar without one.
#pragma once

#include "classlib/win/ClassLibWin.h"
#include "classlib/win/Gdi.h"

class VXCustomToolBar;

// A new 8 x 8 checkerboard brush of the button face and highlight colours (checked buttons and checked
// menu images), owned by the caller; NULL when it cannot be made.
HBRUSH VXCreateHalftoneBrush();

class VXToolBarDrawContext {
public:
    // Throws a resource exception when a context or the brush cannot be made.
    VXToolBarDrawContext();
    ~VXToolBarDrawContext();
    VXToolBarDrawContext(const VXToolBarDrawContext&) = delete;
    VXToolBarDrawContext& operator=(const VXToolBarDrawContext&) = delete;

    // Face and mask bitmaps of nWidth by the bar's button height, selected into their contexts.
    // FALSE (nothing left selected) when one cannot be made.
    BOOL Prepare(CDC* pScreenDC, int nWidth, VXCustomToolBar* pBar);
    // Puts back what Prepare and SelectImageStrip displaced and deletes the face and mask bitmaps.
    void Release();
    // Selects a strip into the image context; NULL puts the context's own bitmap back (no image).
    void SelectImageStrip(HBITMAP hbmStrip);
    HBITMAP GetSelectedStrip() const { return m_hbmStrip; }
    // Makes the halftone brush again from the current colours (after a system colour change).
    void RecreateBrush();

    CDC m_dcMask;
    CDC m_dcImage;
    CDC m_dcFace;
    CBrush m_brHalftone;  // 8 x 8 checkerboard of the button face and highlight colours
    CSize m_sizeFace;     // of the prepared face bitmap

private:
    BOOL CreateHalftoneBrush();

    HBITMAP m_hbmFace = nullptr;
    HBITMAP m_hbmMask = nullptr;
    HGDIOBJ m_hOldFace = nullptr;
    HGDIOBJ m_hOldMask = nullptr;
    HGDIOBJ m_hImageInitial = nullptr;
    HBITMAP m_hbmStrip = nullptr;
};
