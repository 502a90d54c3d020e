// GDI wrappers: handle maps of drawing objects and device contexts, selection, solid fills, 3-D frames
// and inverting drag feedback.
#include "classlib/win/Gdi.h"

#include "classlib/win/ThreadState.h"
#include "classlib/win/Wnd.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

// ---- drawing objects ----

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject)
{
    // CGdiObject and CDC are registered as creatable from their runtime class, while the wrapper
    // classes below only record their class and base for type checks.
    if (!hObject)
        return nullptr;
    // The handle maps belong to the calling thread, so a wrapper found or created here is valid
    // only on that thread.
    AfxThreadState* st = AfxGetThreadState();
    // A permanent wrapper, registered by Attach, is returned first, so the object that owns the
    // handle is the one the caller gets back.
    if (CGdiObject* p = st->gdiObjects.LookupPermanent(hObject))
        return p;
    // Reusing the temporary wrapper means repeated calls with the same handle return the same
    // pointer until the next DeleteTempMap.
    if (CGdiObject* p = st->gdiObjects.LookupTemporary(hObject))
        return p;
    CGdiObject* p;
    // The wrapper class follows the handle's GDI type, so the static_cast done by the typed
    // SelectObject overloads matches the object. Extended pens also get a CPen, and any other type
    // gets a plain CGdiObject.
    switch (::GetObjectType(hObject)) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        p = new CPen;
        break;
    case OBJ_BRUSH:
        p = new CBrush;
        break;
    case OBJ_FONT:
        p = new CFont;
        break;
    case OBJ_BITMAP:
        p = new CBitmap;
        break;
    case OBJ_PAL:
        p = new CPalette;
        break;
    case OBJ_REGION:
        p = new CRgn;
        break;
    default:
        p = new CGdiObject;
        break;
    }
    // The handle is set directly rather than through Attach, so the wrapper stays out of the
    // permanent map and DeleteTempMap can drop it without deleting the handle.
    p->m_hObject = hObject;
    // The temporary map owns this wrapper, and the returned pointer is good only until
    // DeleteTempMap runs on this thread.
    st->gdiObjects.temporary[hObject] = p;
    return p;
}

void PASCAL CGdiObject::DeleteTempMap()
{
    AfxThreadState* st = AfxGetThreadState();
    // The map is moved to a local before any wrapper is deleted, so the loop never walks the
    // thread's map while deletions happen. The clear leaves the moved-from map definitely empty.
    auto temps = std::move(st->gdiObjects.temporary);
    st->gdiObjects.temporary.clear();
    for (auto& kv : temps) {
        kv.second->m_hObject = NULL;  // the handle belongs to someone else
        delete kv.second;
    }
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    // Precondition: the wrapper holds no handle yet.
    ASSERT(m_hObject == NULL);
    // A null handle gives FALSE, which is how the Create and Load wrappers in this file report a
    // failed API call.
    if (!hObject)
        return FALSE;
    AfxThreadState* st = AfxGetThreadState();
    // Any temporary entry for this handle is dropped from the map, so FromHandle returns this
    // object from now on.
    st->gdiObjects.temporary.erase(hObject);
    st->gdiObjects.permanent[hObject] = this;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    // The caller owns the returned handle from now on.
    HGDIOBJ hObject = m_hObject;
    if (hObject) {
        AfxThreadState* st = AfxGetThreadState();
        auto it = st->gdiObjects.permanent.find(hObject);
        // The permanent entry is erased only when it points at this object, so an entry that
        // another wrapper registered for the same handle is left in place.
        if (it != st->gdiObjects.permanent.end() && it->second == this)
            st->gdiObjects.permanent.erase(it);
    }
    m_hObject = NULL;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detach runs before the handle is destroyed, so the maps never hold a dead handle and the
    // wrapper can be reused afterwards.
    return ::DeleteObject(Detach());
}

CBrush::CBrush(CBitmap* pBitmap)
{
    // A constructor cannot return Attach's result, so a failed creation shows only as a null
    // m_hObject.
    Attach(::CreatePatternBrush(static_cast<HBITMAP>(pBitmap->GetSafeHandle())));
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap)
{
    return Attach(::CreatePatternBrush(static_cast<HBITMAP>(pBitmap->GetSafeHandle())));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    // nPointSize is in tenths of a point, as the conversion in CreatePointFontIndirect expects, so
    // 120 asks for 12 points. lstrcpyn cuts the face name to fit LF_FACESIZE with its terminator.
    LOGFONT logFont = {};
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfHeight = nPointSize;
    lstrcpyn(logFont.lfFaceName, lpszFaceName, LF_FACESIZE);
    return CreatePointFontIndirect(&logFont, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    // With no DC the screen DC is measured, and it is released again below.
    HDC hDC = pDC ? pDC->m_hAttribDC : ::GetDC(NULL);
    // lfHeight is in tenths of a point: convert to logical units of the DC.
    LOGFONT logFont = *lpLogFont;
    POINT pt;
    // Example: at 96 pixels per inch and lfHeight 120, MulDiv(96, 120, 720) gives 16 device
    // pixels.
    pt.y = ::MulDiv(::GetDeviceCaps(hDC, LOGPIXELSY), logFont.lfHeight, 720);
    pt.x = 0;
    ::DPtoLP(hDC, &pt, 1);
    // The origin is converted too and subtracted, so an offset window or viewport origin does not
    // change the height. Taking abs and negating gives a negative lfHeight, which GDI reads as
    // character height, whichever way the y axis runs; in the 96-dpi example the result is -16.
    POINT ptOrg = {0, 0};
    ::DPtoLP(hDC, &ptOrg, 1);
    logFont.lfHeight = -abs(pt.y - ptOrg.y);
    // Only a DC taken in this function is released; the caller's DC is left alone.
    if (!pDC)
        ::ReleaseDC(NULL, hDC);
    return CreateFontIndirect(&logFont);
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    // The bitmap is loaded from the module returned by AfxGetResourceHandle.
    return Attach(::LoadBitmap(AfxGetResourceHandle(), lpszResourceName));
}

BOOL CBitmap::LoadMappedBitmap(UINT nIDBitmap, UINT nFlags, LPCOLORMAP lpColorMap, int nMapSize)
{
    // CreateMappedBitmap swaps the colors listed in lpColorMap as it loads the bitmap.
    return Attach(::CreateMappedBitmap(AfxGetResourceHandle(), nIDBitmap, nFlags, lpColorMap, nMapSize));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    // The bitmap follows the format of pDC's output DC, not its attribute DC.
    return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

CSize CBitmap::GetBitmapDimension() const
{
    // Zero-initialised, so a bitmap that never had a dimension set, or a failed call, reports 0 by
    // 0.
    SIZE size = {0, 0};
    ::GetBitmapDimensionEx(static_cast<HBITMAP>(m_hObject), &size);
    return CSize(size.cx, size.cy);
}

BOOL CPalette::CreateHalftonePalette(CDC* pDC)
{
    return Attach(::CreateHalftonePalette(pDC->GetSafeHdc()));
}

// ---- device contexts ----

CDC::CDC() : m_hDC(NULL), m_hAttribDC(NULL), m_bPrinting(FALSE)
{
}

CDC::~CDC()
{
    // Only a DC still held is deleted. The paint, client and window DC classes Detach first, so
    // their handles are never deleted here.
    if (m_hDC)
        DeleteDC();
}

CDC* PASCAL CDC::FromHandle(HDC hDC)
{
    if (!hDC)
        return nullptr;
    AfxThreadState* st = AfxGetThreadState();
    if (CDC* p = st->dcs.LookupPermanent(hDC))
        return p;
    if (CDC* p = st->dcs.LookupTemporary(hDC))
        return p;
    // A temporary wrapper uses the one handle as both its output DC and its attribute DC.
    auto* p = new CDC;
    p->m_hDC = p->m_hAttribDC = hDC;
    st->dcs.temporary[hDC] = p;
    return p;
}

void PASCAL CDC::DeleteTempMap()
{
    AfxThreadState* st = AfxGetThreadState();
    auto temps = std::move(st->dcs.temporary);
    st->dcs.temporary.clear();
    for (auto& kv : temps) {
        // Both handles are cleared first, so the destructor's DeleteDC check sees null and leaves
        // the borrowed DC alive.
        kv.second->m_hDC = kv.second->m_hAttribDC = NULL;
        delete kv.second;
    }
}

BOOL CDC::Attach(HDC hDC)
{
    ASSERT(m_hDC == NULL);
    if (!hDC)
        return FALSE;
    AfxThreadState* st = AfxGetThreadState();
    st->dcs.temporary.erase(hDC);
    st->dcs.permanent[hDC] = this;
    // Attach and Detach always set both DCs together; only the setters below split them.
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    if (hDC) {
        AfxThreadState* st = AfxGetThreadState();
        auto it = st->dcs.permanent.find(hDC);
        // As in CGdiObject::Detach, only this object's own permanent entry is removed.
        if (it != st->dcs.permanent.end() && it->second == this)
            st->dcs.permanent.erase(it);
    }
    m_hDC = m_hAttribDC = NULL;
    return hDC;
}

void CDC::SetAttribDC(HDC hDC)
{
    // Only the member changes, so the two DCs can then differ. That is the case the paired setters
    // below handle by calling each DC once.
    m_hAttribDC = hDC;
}

void CDC::SetOutputDC(HDC hDC)
{
    m_hDC = hDC;
}

void CDC::ReleaseAttribDC()
{
    m_hAttribDC = NULL;
}

void CDC::ReleaseOutputDC()
{
    m_hDC = NULL;
}

CWnd* CDC::GetWindow() const
{
    // The window is looked up from the output DC.
    return CWnd::FromHandle(::WindowFromDC(m_hDC));
}

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    // lpInitData is passed through as the DEVMODE.
    return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, static_cast<const DEVMODE*>(lpInitData)));
}

BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    return Attach(::CreateIC(lpszDriverName, lpszDeviceName, lpszOutput, static_cast<const DEVMODE*>(lpInitData)));
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // A null pDC makes the memory DC compatible with the screen.
    return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : NULL));
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    return ::DeleteDC(Detach());
}

int CDC::SaveDC()
{
    // The save level comes from the attribute DC. When a separate output DC is also saved, -1 is
    // returned instead, so RestoreDC(-1) unwinds both DCs to their last save together.
    int nRetVal = 0;
    if (m_hAttribDC)
        nRetVal = ::SaveDC(m_hAttribDC);
    if (m_hDC != m_hAttribDC && ::SaveDC(m_hDC) != 0)
        nRetVal = -1;  // the two DCs can only be restored to the last save
    return nRetVal;
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    BOOL bRetVal = TRUE;
    // The output DC is restored first, and the result is TRUE only if every restore that was
    // attempted succeeded.
    if (m_hDC != m_hAttribDC)
        bRetVal = ::RestoreDC(m_hDC, nSavedDC);
    if (m_hAttribDC)
        bRetVal = (bRetVal && ::RestoreDC(m_hAttribDC, nSavedDC));
    return bRetVal;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    HGDIOBJ hOldObj = NULL;
    // The output DC is updated only when it differs from the attribute DC, so a single DC is
    // changed once. When an attribute DC exists, the previous object comes from it.
    if (m_hDC != m_hAttribDC)
        hOldObj = ::SelectObject(m_hDC, hObject);
    if (m_hAttribDC)
        hOldObj = ::SelectObject(m_hAttribDC, hObject);
    return hOldObj;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    // The previous object is wrapped by FromHandle, so it may be a temporary wrapper that is valid
    // only until DeleteTempMap; it is null when the selection returned no handle.
    return static_cast<CPen*>(CGdiObject::FromHandle(SelectObject(pPen->GetSafeHandle())));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(SelectObject(pBrush->GetSafeHandle())));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(SelectObject(pFont->GetSafeHandle())));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(SelectObject(pBitmap->GetSafeHandle())));
}

int CDC::SelectObject(CRgn* pRgn)
{
    // For a region, SelectObject returns the region's complexity rather than a handle, hence the
    // int result.
    int nRetVal = GDI_ERROR;
    if (m_hDC != m_hAttribDC)
        nRetVal = (int)(INT_PTR)::SelectObject(m_hDC, pRgn->GetSafeHandle());
    if (m_hAttribDC)
        nRetVal = (int)(INT_PTR)::SelectObject(m_hAttribDC, pRgn->GetSafeHandle());
    return nRetVal;
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    return CGdiObject::FromHandle(SelectObject(pObject->GetSafeHandle()));
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    HGDIOBJ hObject = ::GetStockObject(nIndex);
    return CGdiObject::FromHandle(SelectObject(hObject));
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    // A palette is selected only into the output DC.
    return CPalette::FromHandle(::SelectPalette(m_hDC, static_cast<HPALETTE>(pPalette->GetSafeHandle()), bForceBackground));
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    // Like SelectObject, each setter returns the attribute DC's previous value. The starting value
    // is returned only when neither DC is set.
    COLORREF crRetVal = CLR_INVALID;
    if (m_hDC != m_hAttribDC)
        crRetVal = ::SetBkColor(m_hDC, crColor);
    if (m_hAttribDC)
        crRetVal = ::SetBkColor(m_hAttribDC, crColor);
    return crRetVal;
}

int CDC::SetBkMode(int nBkMode)
{
    int nRetVal = 0;
    if (m_hDC != m_hAttribDC)
        nRetVal = ::SetBkMode(m_hDC, nBkMode);
    if (m_hAttribDC)
        nRetVal = ::SetBkMode(m_hAttribDC, nBkMode);
    return nRetVal;
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    COLORREF crRetVal = CLR_INVALID;
    if (m_hDC != m_hAttribDC)
        crRetVal = ::SetTextColor(m_hDC, crColor);
    if (m_hAttribDC)
        crRetVal = ::SetTextColor(m_hAttribDC, crColor);
    return crRetVal;
}

int CDC::SetROP2(int nDrawMode)
{
    int nRetVal = 0;
    if (m_hDC != m_hAttribDC)
        nRetVal = ::SetROP2(m_hDC, nDrawMode);
    if (m_hAttribDC)
        nRetVal = ::SetROP2(m_hAttribDC, nDrawMode);
    return nRetVal;
}

int CDC::SetStretchBltMode(int nStretchMode)
{
    int nRetVal = 0;
    if (m_hDC != m_hAttribDC)
        nRetVal = ::SetStretchBltMode(m_hDC, nStretchMode);
    if (m_hAttribDC)
        nRetVal = ::SetStretchBltMode(m_hAttribDC, nStretchMode);
    return nRetVal;
}

int CDC::SetPolyFillMode(int nPolyFillMode)
{
    int nRetVal = 0;
    if (m_hDC != m_hAttribDC)
        nRetVal = ::SetPolyFillMode(m_hDC, nPolyFillMode);
    if (m_hAttribDC)
        nRetVal = ::SetPolyFillMode(m_hAttribDC, nPolyFillMode);
    return nRetVal;
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    UINT nRetVal = GDI_ERROR;
    if (m_hDC != m_hAttribDC)
        nRetVal = ::SetTextAlign(m_hDC, nFlags);
    if (m_hAttribDC)
        nRetVal = ::SetTextAlign(m_hAttribDC, nFlags);
    return nRetVal;
}

int CDC::SetTextCharacterExtra(int nCharExtra)
{
    int nRetVal = 0x8000000;
    if (m_hDC != m_hAttribDC)
        nRetVal = ::SetTextCharacterExtra(m_hDC, nCharExtra);
    if (m_hAttribDC)
        nRetVal = ::SetTextCharacterExtra(m_hAttribDC, nCharExtra);
    return nRetVal;
}

CPoint CDC::GetBrushOrg() const
{
    // Brush origin calls use only the output DC.
    POINT point;
    ::GetBrushOrgEx(m_hDC, &point);
    return CPoint(point.x, point.y);
}

CPoint CDC::SetBrushOrg(int x, int y)
{
    POINT point = {0, 0};
    ::SetBrushOrgEx(m_hDC, x, y, &point);
    return CPoint(point.x, point.y);
}

int CDC::SetMapMode(int nMapMode)
{
    int nRetVal = 0;
    if (m_hDC != m_hAttribDC)
        nRetVal = ::SetMapMode(m_hDC, nMapMode);
    if (m_hAttribDC)
        nRetVal = ::SetMapMode(m_hAttribDC, nMapMode);
    return nRetVal;
}

CPoint CDC::GetViewportOrg() const
{
    // Getters read the attribute DC, which the paired setters keep in step with the output DC.
    POINT point;
    ::GetViewportOrgEx(m_hAttribDC, &point);
    return CPoint(point.x, point.y);
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT point = {0, 0};
    if (m_hDC != m_hAttribDC)
        ::SetViewportOrgEx(m_hDC, x, y, &point);
    if (m_hAttribDC)
        ::SetViewportOrgEx(m_hAttribDC, x, y, &point);
    return CPoint(point.x, point.y);
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT point = {0, 0};
    if (m_hDC != m_hAttribDC)
        ::OffsetViewportOrgEx(m_hDC, nWidth, nHeight, &point);
    if (m_hAttribDC)
        ::OffsetViewportOrgEx(m_hAttribDC, nWidth, nHeight, &point);
    return CPoint(point.x, point.y);
}

CSize CDC::GetViewportExt() const
{
    SIZE size;
    ::GetViewportExtEx(m_hAttribDC, &size);
    return CSize(size.cx, size.cy);
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE size = {0, 0};
    if (m_hDC != m_hAttribDC)
        ::SetViewportExtEx(m_hDC, cx, cy, &size);
    if (m_hAttribDC)
        ::SetViewportExtEx(m_hAttribDC, cx, cy, &size);
    return CSize(size.cx, size.cy);
}

CPoint CDC::GetWindowOrg() const
{
    POINT point;
    ::GetWindowOrgEx(m_hAttribDC, &point);
    return CPoint(point.x, point.y);
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT point = {0, 0};
    if (m_hDC != m_hAttribDC)
        ::SetWindowOrgEx(m_hDC, x, y, &point);
    if (m_hAttribDC)
        ::SetWindowOrgEx(m_hAttribDC, x, y, &point);
    return CPoint(point.x, point.y);
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight)
{
    POINT point = {0, 0};
    if (m_hDC != m_hAttribDC)
        ::OffsetWindowOrgEx(m_hDC, nWidth, nHeight, &point);
    if (m_hAttribDC)
        ::OffsetWindowOrgEx(m_hAttribDC, nWidth, nHeight, &point);
    return CPoint(point.x, point.y);
}

CSize CDC::GetWindowExt() const
{
    SIZE size;
    ::GetWindowExtEx(m_hAttribDC, &size);
    return CSize(size.cx, size.cy);
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE size = {0, 0};
    if (m_hDC != m_hAttribDC)
        ::SetWindowExtEx(m_hDC, cx, cy, &size);
    if (m_hAttribDC)
        ::SetWindowExtEx(m_hAttribDC, cx, cy, &size);
    return CSize(size.cx, size.cy);
}

void CDC::DPtoLP(LPSIZE lpSize) const
{
    // A size has no position, so only the ratio of the extents is applied and the origins are
    // ignored. Example: window extent 1000 and viewport extent 96 turn 96 device units into 1000
    // logical units. abs keeps sizes positive when an axis is flipped.
    CSize sizeWinExt = GetWindowExt();
    CSize sizeVpExt = GetViewportExt();
    lpSize->cx = ::MulDiv(lpSize->cx, abs(sizeWinExt.cx), abs(sizeVpExt.cx));
    lpSize->cy = ::MulDiv(lpSize->cy, abs(sizeWinExt.cy), abs(sizeVpExt.cy));
}

void CDC::LPtoDP(LPSIZE lpSize) const
{
    CSize sizeWinExt = GetWindowExt();
    CSize sizeVpExt = GetViewportExt();
    // The same ratio inverted: with those extents, 1000 logical units become 96 device units.
    lpSize->cx = ::MulDiv(lpSize->cx, abs(sizeVpExt.cx), abs(sizeWinExt.cx));
    lpSize->cy = ::MulDiv(lpSize->cy, abs(sizeVpExt.cy), abs(sizeWinExt.cy));
}

int CDC::SelectClipRgn(CRgn* pRgn)
{
    int nRetVal = ERROR;
    HRGN hRgn = static_cast<HRGN>(pRgn->GetSafeHandle());
    if (m_hDC != m_hAttribDC)
        nRetVal = ::SelectClipRgn(m_hDC, hRgn);
    if (m_hAttribDC)
        nRetVal = ::SelectClipRgn(m_hAttribDC, hRgn);
    return nRetVal;
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    int nRetVal = ERROR;
    HRGN hRgn = static_cast<HRGN>(pRgn->GetSafeHandle());
    if (m_hDC != m_hAttribDC)
        nRetVal = ::ExtSelectClipRgn(m_hDC, hRgn, nMode);
    if (m_hAttribDC)
        nRetVal = ::ExtSelectClipRgn(m_hAttribDC, hRgn, nMode);
    return nRetVal;
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2)
{
    int nRetVal = ERROR;
    if (m_hDC != m_hAttribDC)
        nRetVal = ::ExcludeClipRect(m_hDC, x1, y1, x2, y2);
    if (m_hAttribDC)
        nRetVal = ::ExcludeClipRect(m_hAttribDC, x1, y1, x2, y2);
    return nRetVal;
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    int nRetVal = ERROR;
    if (m_hDC != m_hAttribDC)
        nRetVal = ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
    if (m_hAttribDC)
        nRetVal = ::IntersectClipRect(m_hAttribDC, x1, y1, x2, y2);
    return nRetVal;
}

CPoint CDC::GetCurrentPosition() const
{
    POINT point;
    ::GetCurrentPositionEx(m_hAttribDC, &point);
    return CPoint(point.x, point.y);
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT point = {0, 0};
    if (m_hDC != m_hAttribDC)
        ::MoveToEx(m_hDC, x, y, &point);
    if (m_hAttribDC)
        ::MoveToEx(m_hAttribDC, x, y, &point);
    return CPoint(point.x, point.y);
}

BOOL CDC::LineTo(int x, int y)
{
    // Drawing happens only on the output DC. The attribute DC is moved to the end point, so
    // GetCurrentPosition, which reads that DC, stays correct.
    if (m_hAttribDC && m_hDC != m_hAttribDC)
        ::MoveToEx(m_hAttribDC, x, y, NULL);
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush)
{
    // nFlags carries the state flags, and the image type flag is added here.
    return ::DrawState(m_hDC, hBrush, NULL, reinterpret_cast<LPARAM>(hBitmap), 0, pt.x, pt.y, size.cx, size.cy,
                       nFlags | DST_BITMAP);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush)
{
    return ::DrawState(m_hDC, hBrush, NULL, reinterpret_cast<LPARAM>(hIcon), 0, pt.x, pt.y, size.cx, size.cy,
                       nFlags | DST_ICON);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    ::SetBkColor(m_hDC, clr);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    // Width and height become the right and bottom edges, which are exclusive.
    RECT rect = {x, y, x + cx, y + cy};
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // The rectangle is turned into origin and size for the overload below.
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft,
               clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // Top and left edges stop one pixel short; the right and bottom edges cover the corners.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    // Example: x=0, y=0, cx=10, cy=5 gives a top row over columns 0–8 and a left column over rows
    // 0–3 in clrTopLeft, then column 9 over rows 0–4 and row 4 over columns 0–9 in clrBottomRight.
    FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

CBrush* PASCAL CDC::GetHalftoneBrush()
{
    // A checkerboard of alternate pixels, shared for the program's life.
    static CBrush* s_pBrush = [] {
        WORD grayPattern[8];
        for (int i = 0; i < 8; i++)
            grayPattern[i] = (WORD)(0x5555 << (i & 1));
        // An 8 by 8 monochrome bitmap, one WORD per row, since CreateBitmap needs rows aligned to
        // 16 bits.
        HBITMAP hBitmap = ::CreateBitmap(8, 8, 1, 1, grayPattern);
        // The pattern brush keeps its own copy of the bitmap, which is why the bitmap can be
        // deleted on the next line.
        HBRUSH hBrush = ::CreatePatternBrush(hBitmap);
        ::DeleteObject(hBitmap);
        auto* pBrush = new CBrush;
        pBrush->m_hObject = hBrush;  // kept out of the thread's handle map: it is shared by all threads
        return pBrush;
    }();
    return s_pBrush;
}

namespace {
// The frame of rect with the given thickness as a region (the whole rectangle when it is thinner than that).
HRGN FrameRegion(LPCRECT lpRect, SIZE size)
{
    // Example: (0,0,10,10) with thickness 2 gives inner (2,2,8,8), and the XOR leaves a ring 2
    // pixels wide.
    HRGN hRgn = ::CreateRectRgnIndirect(lpRect);
    RECT inner = *lpRect;
    ::InflateRect(&inner, -size.cx, -size.cy);
    // An empty inner rectangle skips the XOR, so the whole rectangle is returned.
    if (inner.right > inner.left && inner.bottom > inner.top) {
        RECT clipped;
        ::IntersectRect(&clipped, &inner, lpRect);
        HRGN hInner = ::CreateRectRgnIndirect(&clipped);
        ::CombineRgn(hRgn, hRgn, hInner, RGN_XOR);
        ::DeleteObject(hInner);
    }
    return hRgn;
}

void InvertRegion(HDC hDC, HRGN hRgn, HBRUSH hBrush)
{
    RECT box;
    // An empty region draws nothing and skips the save and restore.
    if (::GetRgnBox(hRgn, &box) == NULLREGION)
        return;
    // Within the caller's clipping, only the region's pixels are inverted.
    int nSaved = ::SaveDC(hDC);
    ::ExtSelectClipRgn(hDC, hRgn, RGN_AND);
    ::SelectObject(hDC, hBrush);
    ::PatBlt(hDC, box.left, box.top, box.right - box.left, box.bottom - box.top, PATINVERT);
    ::RestoreDC(hDC, nSaved);
}
}  // namespace

void CDC::DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush,
                       CBrush* pBrushLast)
{
    // A null brush uses the shared halftone brush.
    HBRUSH hBrush = static_cast<HBRUSH>((pBrush ? pBrush : GetHalftoneBrush())->m_hObject);
    // The previous frame's brush falls back to the new brush and then to the halftone brush, so a
    // caller passing one brush gets it for both frames.
    HBRUSH hBrushLast = static_cast<HBRUSH>((pBrushLast ? pBrushLast : (pBrush ? pBrush : GetHalftoneBrush()))->m_hObject);
    // A frame is drawn only when its rectangle is non-empty and one of its thicknesses is
    // positive; otherwise that side of the update does nothing.
    bool drawNew = lpRect && (size.cx > 0 || size.cy > 0) && lpRect->right > lpRect->left && lpRect->bottom > lpRect->top;
    bool eraseLast = lpRectLast && (sizeLast.cx > 0 || sizeLast.cy > 0) && lpRectLast->right > lpRectLast->left &&
                     lpRectLast->bottom > lpRectLast->top;

    // An empty region replaces a frame that is skipped, so the combine and the deletes below need
    // no null checks.
    HRGN hRgnNew = drawNew ? FrameRegion(lpRect, size) : ::CreateRectRgn(0, 0, 0, 0);
    HRGN hRgnLast = eraseLast ? FrameRegion(lpRectLast, sizeLast) : ::CreateRectRgn(0, 0, 0, 0);

    if (hBrush == hBrushLast) {
        // One pass over the symmetric difference: pixels in both frames stay as they are.
        HRGN hRgnUpdate = ::CreateRectRgn(0, 0, 0, 0);
        ::CombineRgn(hRgnUpdate, hRgnLast, hRgnNew, RGN_XOR);
        InvertRegion(m_hDC, hRgnUpdate, hBrush);
        ::DeleteObject(hRgnUpdate);
    } else {
        // With different brushes, the old frame must be inverted again with its own brush to erase
        // it, and that happens before the new frame is drawn.
        InvertRegion(m_hDC, hRgnLast, hBrushLast);
        InvertRegion(m_hDC, hRgnNew, hBrush);
    }
    ::DeleteObject(hRgnNew);
    ::DeleteObject(hRgnLast);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    // Text output and the drawing calls below use only the output DC.
    return ::TextOut(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, LPINT lpDxWidths)
{
    return ::ExtTextOut(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    return ::DrawText(m_hDC, lpszString, nCount, lpRect, nFormat);
}

BOOL CDC::GrayString(CBrush* pBrush, GRAYSTRINGPROC lpfnOutput, LPARAM lpData, int nCount, int x, int y, int nWidth,
                     int nHeight)
{
    return ::GrayString(m_hDC, static_cast<HBRUSH>(pBrush->GetSafeHandle()), lpfnOutput, lpData, nCount, x, y, nWidth,
                        nHeight);
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    // Measured on the attribute DC; GetOutputTextExtent measures on the output DC, and the two can
    // differ when the DCs differ.
    SIZE size = {0, 0};
    ::GetTextExtentPoint32(m_hAttribDC, lpszString, nCount, &size);
    return CSize(size.cx, size.cy);
}

CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32(m_hDC, lpszString, nCount, &size);
    return CSize(size.cx, size.cy);
}

int CDC::StartDoc(LPCTSTR lpszDocName)
{
    DOCINFO di = {};
    // StartDoc requires cbSize. The other fields stay zero, and the call passes on to the DOCINFO
    // overload.
    di.cbSize = sizeof di;
    di.lpszDocName = lpszDocName;
    return StartDoc(&di);
}

// ---- paint, client and window DCs ----

CPaintDC::CPaintDC(CWnd* pWnd)
{
    ASSERT(pWnd && ::IsWindow(pWnd->m_hWnd));
    m_hWnd = pWnd->m_hWnd;
    // BeginPaint fills m_ps, which EndPaint needs later. A failure throws instead of leaving an
    // empty DC.
    if (!Attach(::BeginPaint(m_hWnd, &m_ps)))
        AfxThrowResourceException();
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
    // The DC is detached after EndPaint, so the CDC destructor does not delete a DC that EndPaint
    // has already ended.
    Detach();
}

CClientDC::CClientDC(CWnd* pWnd)
{
    // A null window gets the DC of the whole screen.
    m_hWnd = pWnd ? pWnd->m_hWnd : NULL;
    if (!Attach(::GetDC(m_hWnd)))
        AfxThrowResourceException();
}

CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd)
{
    m_hWnd = pWnd ? pWnd->m_hWnd : NULL;
    // GetWindowDC covers the whole window, including the non-client area; a null window gets the
    // screen.
    if (!Attach(::GetWindowDC(m_hWnd)))
        AfxThrowResourceException();
}

CWindowDC::~CWindowDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
