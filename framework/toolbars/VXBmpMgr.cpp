// VXBmpMgr: image strips from toolbar resources, bitmap resources and bitmaps, found by command id.
#include "toolbars/VXBmpMgr.h"

#include "classlib/win/Gdi.h"
#include "toolbars/VXToolBar.h"

IMPLEMENT_DYNAMIC(VXBmpMgr, CObject)

namespace {

LPCTSTR ResourceName(const VXBmpImageRecord& record)
{
    return record.nResourceID != 0 ? MAKEINTRESOURCE(record.nResourceID) : static_cast<LPCTSTR>(record.strResource);
}

int BitmapWidth(HBITMAP hbm, int* pHeight = nullptr)
{
    BITMAP bm;
    if (hbm == nullptr || !::GetObject(hbm, sizeof(bm), &bm))
        return 0;
    if (pHeight)
        *pHeight = bm.bmHeight;
    return bm.bmWidth;
}

}  // namespace

VXBmpMgr::~VXBmpMgr()
{
    RemoveAll();
}

void VXBmpMgr::RemoveAll()
{
    for (VXBmpImageRecord& record : m_records)
        if (record.hbm)
            ::DeleteObject(record.hbm);
    m_records.clear();
}

HBITMAP VXBmpMgr::LoadResourceBitmap(const VXBmpImageRecord& record)
{
    HRSRC hRsrc = ::FindResource(record.hInst, ResourceName(record), RT_BITMAP);
    return hRsrc ? AfxLoadSysColorBitmap(record.hInst, hRsrc) : nullptr;
}

BOOL VXBmpMgr::AddResourceRecord(VXBmpImageRecord& record, LPCTSTR lpszResourceName, HINSTANCE hInst)
{
    record.hInst = hInst ? hInst : AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    record.nResourceID = IS_INTRESOURCE(lpszResourceName) ? LOWORD(reinterpret_cast<UINT_PTR>(lpszResourceName)) : 0;
    if (record.nResourceID == 0)
        record.strResource = lpszResourceName;
    record.bFromResource = TRUE;
    record.hbm = LoadResourceBitmap(record);
    if (record.hbm == nullptr) {
        TRACE("Warning: VXBmpMgr found no bitmap resource for the images.\n");
        return FALSE;
    }
    m_records.push_back(record);
    return TRUE;
}

BOOL VXBmpMgr::AddToolBarResource(LPCTSTR lpszResourceName, HINSTANCE hInst)
{
    ASSERT(lpszResourceName != nullptr);
    HINSTANCE hInstBar = hInst ? hInst : AfxFindResourceHandle(lpszResourceName, VX_RT_TOOLBAR);
    HRSRC hRsrc = ::FindResource(hInstBar, lpszResourceName, VX_RT_TOOLBAR);
    if (hRsrc == nullptr)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInstBar, hRsrc);
    const WORD* pData = hGlobal ? static_cast<const WORD*>(::LockResource(hGlobal)) : nullptr;
    const DWORD cbData = ::SizeofResource(hInstBar, hRsrc);
    // Version 1, image width and height, count, then the ids; a resource shorter than its count is refused.
    if (pData == nullptr || cbData < 4 * sizeof(WORD) || pData[0] != 1 || pData[1] == 0 || pData[2] == 0 ||
        cbData < (4 + static_cast<DWORD>(pData[3])) * sizeof(WORD))
        return FALSE;
    VXBmpImageRecord record = {};
    record.sizeImage = CSize(pData[1], pData[2]);
    for (int i = 0; i < pData[3]; ++i)
        if (pData[4 + i] != 0)
            record.ids.push_back(pData[4 + i]);
    return AddResourceRecord(record, lpszResourceName, hInst);
}

BOOL VXBmpMgr::AddBitmapResource(LPCTSTR lpszResourceName, const UINT* pIDs, int nCount, HINSTANCE hInst)
{
    ASSERT(lpszResourceName != nullptr);
    if (pIDs == nullptr || nCount < 1)
        return FALSE;
    VXBmpImageRecord record = {};
    record.ids.assign(pIDs, pIDs + nCount);
    if (!AddResourceRecord(record, lpszResourceName, hInst))
        return FALSE;
    VXBmpImageRecord& added = m_records.back();
    int cy = 0;
    const int cx = BitmapWidth(added.hbm, &cy) / nCount;
    if (cx < 1) {
        ::DeleteObject(added.hbm);
        m_records.pop_back();
        return FALSE;
    }
    added.sizeImage = CSize(cx, cy);
    return TRUE;
}

BOOL VXBmpMgr::AddBitmapHandle(HBITMAP hbm, const UINT* pIDs, int nCount)
{
    if (hbm == nullptr || pIDs == nullptr || nCount < 1)
        return FALSE;
    int cy = 0;
    const int cx = BitmapWidth(hbm, &cy) / nCount;
    if (cx < 1)
        return FALSE;
    HBITMAP hCopy = static_cast<HBITMAP>(::CopyImage(hbm, IMAGE_BITMAP, 0, 0, 0));
    if (hCopy == nullptr)
        return FALSE;
    VXBmpImageRecord record = {};
    record.hbm = hCopy;
    record.sizeImage = CSize(cx, cy);
    record.ids.assign(pIDs, pIDs + nCount);
    m_records.push_back(record);
    return TRUE;
}

BOOL VXBmpMgr::ReloadBitmaps()
{
    BOOL bAll = TRUE;
    for (VXBmpImageRecord& record : m_records) {
        if (!record.bFromResource)
            continue;
        HBITMAP hbm = LoadResourceBitmap(record);
        if (hbm == nullptr) {
            bAll = FALSE;
            continue;
        }
        ::DeleteObject(record.hbm);
        record.hbm = hbm;
    }
    return bAll;
}

BOOL VXBmpMgr::FindImage(UINT nID, HBITMAP& hbm, CRect& rcImage) const
{
    if (nID == 0)
        return FALSE;
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        for (size_t i = 0; i < it->ids.size(); ++i) {
            if (it->ids[i] != nID)
                continue;
            hbm = it->hbm;
            const int x = static_cast<int>(i) * it->sizeImage.cx;
            rcImage = CRect(x, 0, x + it->sizeImage.cx, it->sizeImage.cy);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL VXBmpMgr::HasImage(UINT nID) const
{
    HBITMAP hbm;
    CRect rc;
    return FindImage(nID, hbm, rc);
}

BOOL VXBmpMgr::DrawImage(HDC hDC, UINT nID, int x, int y, BOOL bDisabled) const
{
    HBITMAP hbm;
    CRect rc;
    if (hDC == nullptr || !FindImage(nID, hbm, rc))
        return FALSE;
    HDC hMem = ::CreateCompatibleDC(hDC);
    if (hMem == nullptr)
        return FALSE;
    BOOL bResult;
    if (!bDisabled) {
        HGDIOBJ hOld = ::SelectObject(hMem, hbm);
        bResult = ::BitBlt(hDC, x, y, rc.Width(), rc.Height(), hMem, rc.left, 0, SRCCOPY);
        ::SelectObject(hMem, hOld);
    } else {
        // The embossed look needs a bitmap of the image alone.
        HBITMAP hImage = ::CreateCompatibleBitmap(hDC, rc.Width(), rc.Height());
        HDC hSrc = ::CreateCompatibleDC(hDC);
        HGDIOBJ hOldSrc = ::SelectObject(hSrc, hbm);
        HGDIOBJ hOld = ::SelectObject(hMem, hImage);
        ::BitBlt(hMem, 0, 0, rc.Width(), rc.Height(), hSrc, rc.left, 0, SRCCOPY);
        ::SelectObject(hMem, hOld);
        ::SelectObject(hSrc, hOldSrc);
        ::DeleteDC(hSrc);
        bResult = ::DrawState(hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(hImage), 0, x, y, rc.Width(),
                              rc.Height(), DST_BITMAP | DSS_DISABLED);
        ::DeleteObject(hImage);
    }
    ::DeleteDC(hMem);
    return bResult;
}
