// VXBmpMgr: records of image strips, the id map, the two image sizes and the reloads that follow a mode
// or colour change.
#include "toolbars/VXBmpMgr.h"

#include "classlib/win/Gdi.h"
#include "toolbars/VXToolBar.h"

// Registers runtime class information for VXBmpMgr, so DYNAMIC_DOWNCAST and IsKindOf checks work
// on it.
IMPLEMENT_DYNAMIC(VXBmpMgr, CObject)

namespace {

// Default image sizes, in pixels.
constexpr int kSmallImageWidth = 16;
constexpr int kSmallImageHeight = 15;
// These large and small sizes are only starting values: AddToolBar overwrites them with the sizes
// read from the first toolbar resource added.
constexpr int kLargeImageWidth = 22;
constexpr int kLargeImageHeight = 24;

// Toolbar resource: version, image width, image height, item count, then the ids (16-bit words).
constexpr WORD kToolBarResourceVersion = 1;
// The ids start right after these four header words. A resource with a count of 3 must therefore
// hold at least (4 + 3) * 2 = 14 bytes.
constexpr DWORD kToolBarHeaderWords = 4;

// Gives 0 x 0 for a null handle or a failed GetObject, so StretchSmallStrip's minimum-size check
// turns such a strip away.
CSize BitmapSize(HBITMAP hbm)
{
    BITMAP bm;
    if (hbm == nullptr || !::GetObject(hbm, sizeof(bm), &bm))
        return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

}  // namespace

// ---- VXResourceName ----

VXResourceName::VXResourceName(LPCTSTR lpszName)
{
    // A null name leaves the object unset, so Get returns NULL and IsNull returns TRUE.
    if (lpszName == nullptr)
        return;
    m_bSet = TRUE;
    // A value that fits in 16 bits is kept as an id. Anything else is text and is copied into the
    // CString, so the caller's buffer need not outlive this object.
    if (IS_INTRESOURCE(lpszName))
        m_nID = LOWORD(reinterpret_cast<UINT_PTR>(lpszName));
    else
        m_strName = lpszName;
}

LPCTSTR VXResourceName::Get() const
{
    if (!m_bSet)
        return nullptr;
    // A zero pointer already returned early above, so every numeric name has a nonzero m_nID and
    // zero here marks a text name.
    return m_nID != 0 ? MAKEINTRESOURCE(m_nID) : static_cast<LPCTSTR>(m_strName);
}

// ---- VXBmpMgrRecord ----

VXBmpMgrRecord::~VXBmpMgrRecord()
{
    // Passing null frees the strips the record made itself and only forgets supplied ones.
    SetSmallStrip(nullptr);
    SetLargeStrip(nullptr);
}

void VXBmpMgrRecord::SetSmallStrip(HBITMAP hbm)
{
    // Setting the same handle again keeps it alive. A handle the caller supplied is dropped here
    // but never deleted.
    if (m_hbmSmall != nullptr && m_hbmSmall != hbm && !m_bSmallSupplied)
        ::DeleteObject(m_hbmSmall);
    m_hbmSmall = hbm;
}

void VXBmpMgrRecord::SetLargeStrip(HBITMAP hbm)
{
    if (m_hbmLarge != nullptr && m_hbmLarge != hbm && !m_bLargeSupplied)
        ::DeleteObject(m_hbmLarge);
    m_hbmLarge = hbm;
}

// ---- VXBmpMgr ----

VXBmpMgr::VXBmpMgr()
    : m_szSmall(kSmallImageWidth, kSmallImageHeight), m_szLarge(kLargeImageWidth, kLargeImageHeight),
      m_bSmallImages(TRUE), m_bKeepBothSizes(FALSE), m_nRefCount(1)
{
    m_idMap.reserve(17);
}

VXBmpMgr::~VXBmpMgr()
{
    // The destructor is reached only through Release, so the count must already be zero.
    ASSERT(m_nRefCount == 0);
    // The store owns every record, and each record's destructor frees its own strips.
    for (VXBmpMgrRecord* pRecord : m_records)
        delete pRecord;
    m_records.clear();
    m_idMap.clear();
}

void VXBmpMgr::Release()
{
    ASSERT(m_nRefCount > 0);
    // Nothing may touch members after this delete.
    if (--m_nRefCount == 0)
        delete this;
}

void VXBmpMgr::Assign(VXBmpMgr*& pHolder, VXBmpMgr* pNew)
{
    ASSERT(pNew != nullptr);
    // Re-assigning the same store changes nothing, so no reference is dropped.
    if (pNew == nullptr || pNew == pHolder)
        return;
    // A holder that starts out null just takes the new reference.
    pNew->AddRef();
    if (pHolder != nullptr)
        pHolder->Release();
    pHolder = pNew;
}

const VXBmpMgrRecord* VXBmpMgr::GetRecord(int nIndex) const
{
    ASSERT(nIndex >= 0 && nIndex < GetRecordCount());
    return m_records[static_cast<size_t>(nIndex)];
}

BOOL VXBmpMgr::ReadToolBarResource(LPCTSTR lpszName, BOOL bKeepSeparators, CSize& sizeImage,
                                   std::vector<UINT>& ids)
{
    ASSERT(lpszName != nullptr);
    // Cleared first, so a failed read leaves the caller an empty list.
    ids.clear();
    // Searches the application's resource modules for the one that holds the toolbar, and
    // FindResource then looks only in that module.
    HINSTANCE hInst = AfxFindResourceHandle(lpszName, VX_RT_TOOLBAR);
    HRSRC hRsrc = ::FindResource(hInst, lpszName, VX_RT_TOOLBAR);
    if (hRsrc == nullptr)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
    const WORD* pData = hGlobal ? static_cast<const WORD*>(::LockResource(hGlobal)) : nullptr;
    const DWORD cbData = ::SizeofResource(hInst, hRsrc);
    // A resource shorter than its own count would make us read past its end.
    if (pData == nullptr || cbData < kToolBarHeaderWords * sizeof(WORD) || pData[0] != kToolBarResourceVersion ||
        cbData < (kToolBarHeaderWords + pData[3]) * sizeof(WORD))
        return FALSE;
    sizeImage = CSize(pData[1], pData[2]);
    // Ids of 0 are separators. For example {100, 0, 101} gives {100, 101}, or all three entries
    // when bKeepSeparators is set.
    for (DWORD i = 0; i < pData[3]; ++i) {
        const UINT nID = pData[kToolBarHeaderWords + i];
        if (nID != 0 || bKeepSeparators)
            ids.push_back(nID);
    }
    return TRUE;
}

BOOL VXBmpMgr::AddToolBar(LPCTSTR lpszSmall, LPCTSTR lpszLarge, BOOL bSysColors)
{
    ASSERT(lpszSmall != nullptr);
    CSize size;
    std::vector<UINT> ids;
    // Separators are dropped so that image i of the strip belongs to the i-th real command.
    if (lpszSmall == nullptr || !ReadToolBarResource(lpszSmall, FALSE, size, ids))
        return FALSE;
    // Every strip is cut at m_szSmall.cx per image, so only the first record may set the size.
    // After a 16 x 15 toolbar, a 16 x 16 one is refused.
    if (m_records.empty()) {
        m_szSmall = size;
    } else if (size != m_szSmall) {
        ASSERT(size == m_szSmall);
        return FALSE;
    }
    if (lpszLarge != nullptr) {
        CSize sizeLarge;
        std::vector<UINT> idsLarge;
        if (!ReadToolBarResource(lpszLarge, FALSE, sizeLarge, idsLarge))
            return FALSE;
        if (m_records.empty())
            m_szLarge = sizeLarge;
        // Both resources describe the same buttons at two sizes.
        ASSERT(sizeLarge == m_szLarge && idsLarge == ids);
        if (sizeLarge != m_szLarge || idsLarge != ids)
            return FALSE;
    }
    // Only the resource names are stored here. UpdateRecord loads the strips for the current mode.
    return AddBitmap(lpszSmall, lpszLarge, ids.data(), static_cast<int>(ids.size()), bSysColors);
}

BOOL VXBmpMgr::AddBitmap(LPCTSTR lpszSmall, LPCTSTR lpszLarge, const UINT* pIDs, int nCount, BOOL bSysColors)
{
    ASSERT(lpszSmall != nullptr);
    if (pIDs == nullptr || nCount < 1)
        return FALSE;
    // From here on the record belongs to AddRecord, which deletes it if loading fails.
    auto* pRecord = new VXBmpMgrRecord;
    pRecord->m_smallResource = VXResourceName(lpszSmall);
    pRecord->m_largeResource = VXResourceName(lpszLarge);
    pRecord->m_nImageCount = nCount;
    pRecord->m_bSysColors = bSysColors;
    return AddRecord(pRecord, pIDs, nCount);
}

BOOL VXBmpMgr::AddBitmapHandles(HBITMAP hbmSmall, HBITMAP hbmLarge, const UINT* pIDs, int nCount)
{
    if (pIDs == nullptr || nCount < 1 || (hbmSmall == nullptr && hbmLarge == nullptr))
        return FALSE;
    auto* pRecord = new VXBmpMgrRecord;
    pRecord->m_hbmSmall = hbmSmall;
    pRecord->m_hbmLarge = hbmLarge;
    // These flags keep UpdateRecord from loading over the handles and keep SetSmallStrip and
    // SetLargeStrip from deleting them.
    pRecord->m_bSmallSupplied = hbmSmall != nullptr;
    pRecord->m_bLargeSupplied = hbmLarge != nullptr;
    pRecord->m_nImageCount = nCount;
    return AddRecord(pRecord, pIDs, nCount);
}

BOOL VXBmpMgr::AddRecord(VXBmpMgrRecord* pRecord, const UINT* pIDs, int nCount)
{
    // The mappings are entered before loading. A failure therefore only has to undo the last
    // record, which sits at the end of m_records.
    AddBmpInfo(pRecord, pIDs, nCount);
    if (UpdateRecord(*pRecord))
        return TRUE;
    // Without its strips the record would answer lookups with nothing to draw: take it out again,
    // together with every mapping that points at it.
    const int nRecord = GetRecordCount() - 1;
    for (auto it = m_idMap.begin(); it != m_idMap.end();)
        it = it->second.nRecord == nRecord ? m_idMap.erase(it) : std::next(it);
    m_records.pop_back();
    delete pRecord;
    return FALSE;
}

void VXBmpMgr::AddBmpInfo(VXBmpMgrRecord* pRecord, const UINT* pIDs, int nCount)
{
    ASSERT(pRecord != nullptr);
    // Entries refer to records by their position in the vector. Removing only the last record, as
    // AddRecord does, leaves every other entry pointing at the right record.
    m_records.push_back(pRecord);
    const int nRecord = GetRecordCount() - 1;
    for (int i = 0; i < nCount; ++i) {
        // The earlier mapping wins. After {100, 101} and then {101, 102}, 101 still maps to record
        // 0 image 1, and 102 maps to record 1 image 1.
        if (m_idMap.count(pIDs[i]) != 0) {
            TRACE("Trace: VXBmpMgr::AddBmpInfo Attempting to add the same item twice.\n");
            continue;
        }
        m_idMap[pIDs[i]] = VXBmpMgrEntry{nRecord, i};
    }
}

HBITMAP VXBmpMgr::LoadStrip(const VXResourceName& resource, BOOL bSysColors)
{
    LPCTSTR lpszName = resource.Get();
    if (lpszName == nullptr)
        return nullptr;
    HINSTANCE hInst = AfxFindResourceHandle(lpszName, RT_BITMAP);
    // AfxLoadSysColorBitmap maps the standard button colours in the bitmap to the current system
    // colours, which is why a colour change needs a reload.
    if (!bSysColors)
        return ::LoadBitmap(hInst, lpszName);
    HRSRC hRsrc = ::FindResource(hInst, lpszName, RT_BITMAP);
    return hRsrc ? AfxLoadSysColorBitmap(hInst, hRsrc) : nullptr;
}

// Small mode without keeping both: load small, free the own large strip. Large mode without
// keeping: free the own small strip and load large. Keeping both: load small, and large as well in
// large mode.
BOOL VXBmpMgr::UpdateRecord(VXBmpMgrRecord& record)
{
    const BOOL bSmall = m_bSmallImages;
    const BOOL bKeep = m_bKeepBothSizes;
    if (!record.m_bSmallSupplied && (bSmall || bKeep)) {
        // Small images only: a large strip of our own is not needed any more.
        if (bSmall && !bKeep && !record.m_bLargeSupplied)
            record.SetLargeStrip(nullptr);
        // The new strip is loaded before the old one is replaced, so a failed load leaves the
        // record's current small strip in place.
        HBITMAP hbm = LoadStrip(record.m_smallResource, record.m_bSysColors);
        if (hbm == nullptr)
            return FALSE;
        record.SetSmallStrip(hbm);
    }
    // A supplied large strip is never reloaded. In small mode the large strip is left as it is:
    // freed above, or kept when both sizes are kept.
    if (record.m_bLargeSupplied || bSmall)
        return TRUE;
    // In large-only mode the store's own small strip goes. LoadLargeStrip then loads it again for
    // the moment if it has to stretch.
    if (!bKeep && !record.m_bSmallSupplied)
        record.SetSmallStrip(nullptr);
    return LoadLargeStrip(record);
}

BOOL VXBmpMgr::LoadLargeStrip(VXBmpMgrRecord& record)
{
    if (record.m_bLargeSupplied)
        return TRUE;
    HBITMAP hbmLarge = nullptr;
    if (!record.m_largeResource.IsNull()) {
        hbmLarge = LoadStrip(record.m_largeResource, record.m_bSysColors);
    } else {
        // Stretched from the small strip, loaded for the moment when the mode keeps none.
        HBITMAP hbmSmall = record.m_hbmSmall;
        // A temporary small strip is needed when large-only mode has already freed the record's
        // own.
        const BOOL bTemporary = hbmSmall == nullptr;
        if (bTemporary)
            hbmSmall = LoadStrip(record.m_smallResource, record.m_bSysColors);
        if (hbmSmall != nullptr)
            hbmLarge = StretchSmallStrip(hbmSmall, record.m_nImageCount);
        if (bTemporary && hbmSmall != nullptr)
            ::DeleteObject(hbmSmall);
    }
    // The result replaces the old large strip, even when it is null. The return value reports
    // whether a strip was made.
    record.SetLargeStrip(hbmLarge);
    return hbmLarge != nullptr;
}

HBITMAP VXBmpMgr::StretchSmallStrip(HBITMAP hbmSmall, int nCount) const
{
    const CSize sizeStrip = BitmapSize(hbmSmall);
    ASSERT(sizeStrip.cx == m_szSmall.cx * nCount && sizeStrip.cy == m_szSmall.cy);
    // The strip must be at least nCount images wide. Five 16 x 15 images need 80 x 15, and the
    // result is then 110 x 24.
    if (sizeStrip.cx < m_szSmall.cx * nCount || sizeStrip.cy < m_szSmall.cy)
        return nullptr;
    // The screen DC only serves as a template, so the DCs and the large bitmap match the screen's
    // format.
    HDC hScreen = ::GetDC(nullptr);
    if (hScreen == nullptr)
        return nullptr;
    HDC hSrc = ::CreateCompatibleDC(hScreen);
    HDC hDst = ::CreateCompatibleDC(hScreen);
    HBITMAP hbmLarge = ::CreateCompatibleBitmap(hScreen, m_szLarge.cx * nCount, m_szLarge.cy);
    // All three objects are needed. Otherwise the bitmap, if it was made, is deleted and null is
    // returned.
    if (hSrc != nullptr && hDst != nullptr && hbmLarge != nullptr) {
        HGDIOBJ hOldSrc = ::SelectObject(hSrc, hbmSmall);
        HGDIOBJ hOldDst = ::SelectObject(hDst, hbmLarge);
        // Images are stretched one by one. Image 2 is copied from x 32 to 48 of the source into x
        // 44 to 66 of the destination.
        for (int i = 0; i < nCount; ++i)
            ::StretchBlt(hDst, i * m_szLarge.cx, 0, m_szLarge.cx, m_szLarge.cy, hSrc, i * m_szSmall.cx, 0,
                         m_szSmall.cx, m_szSmall.cy, SRCCOPY);
        ::SelectObject(hDst, hOldDst);
        ::SelectObject(hSrc, hOldSrc);
    } else if (hbmLarge != nullptr) {
        ::DeleteObject(hbmLarge);
        hbmLarge = nullptr;
    }
    if (hDst)
        ::DeleteDC(hDst);
    if (hSrc)
        ::DeleteDC(hSrc);
    ::ReleaseDC(nullptr, hScreen);
    return hbmLarge;
}

BOOL VXBmpMgr::ReloadBitmaps(BOOL)
{
    // Both callers want every needed strip loaded again; a record that fails keeps what it has.
    for (VXBmpMgrRecord* pRecord : m_records)
        UpdateRecord(*pRecord);
    return TRUE;
}

void VXBmpMgr::UseSmallImages(BOOL bSmall)
{
    // Any nonzero value becomes TRUE, so passing 2 while TRUE is stored is not taken as a change.
    bSmall = bSmall ? TRUE : FALSE;
    if (bSmall == m_bSmallImages)
        return;
    m_bSmallImages = bSmall;
    // The new mode is stored first because UpdateRecord reads it while reloading.
    ReloadBitmaps(FALSE);
}

void VXBmpMgr::KeepBothSizes(BOOL bKeep)
{
    bKeep = bKeep ? TRUE : FALSE;
    if (bKeep == m_bKeepBothSizes)
        return;
    m_bKeepBothSizes = bKeep;
    ReloadBitmaps(FALSE);
}

BOOL VXBmpMgr::GetBitmap(UINT nID, HBITMAP& hbmStrip, int& nImage, BOOL bSmall) const
{
    const auto it = m_idMap.find(nID);
    if (it == m_idMap.end())
        return FALSE;
    const VXBmpMgrEntry& entry = it->second;
    ASSERT(entry.nRecord >= 0 && entry.nRecord < GetRecordCount());
    const VXBmpMgrRecord* pRecord = m_records[static_cast<size_t>(entry.nRecord)];
    // The small strip is used when the caller asks for it or when the mode is small, and the large
    // strip otherwise.
    HBITMAP hbm = bSmall || m_bSmallImages ? pRecord->m_hbmSmall : pRecord->m_hbmLarge;
    if (hbm == nullptr) {
        // A strip whose reload failed: the button is drawn without its image.
        TRACE("Trace: VXBmpMgr::GetBitmap the strip of command %u is not loaded.\n", nID);
        return FALSE;
    }
    hbmStrip = hbm;
    // nImage is a position, not a pixel offset: callers multiply it by the image width.
    nImage = entry.nImage;
    return TRUE;
}

BOOL VXBmpMgr::HasImage(UINT nID) const
{
    // Checks only the id map, so this is TRUE even when the strip failed to load and GetBitmap
    // returns FALSE.
    return m_idMap.count(nID) != 0;
}

BOOL VXBmpMgr::DrawImage(HDC hDC, UINT nID, int x, int y, BOOL bDisabled) const
{
    HBITMAP hbm = nullptr;
    int nImage = 0;
    // Asks for the small strip whatever the mode, matching the small size used below.
    if (hDC == nullptr || !GetBitmap(nID, hbm, nImage, TRUE))
        return FALSE;
    const int cx = m_szSmall.cx;
    const int cy = m_szSmall.cy;
    HDC hMem = ::CreateCompatibleDC(hDC);
    if (hMem == nullptr)
        return FALSE;
    BOOL bResult = FALSE;
    if (!bDisabled) {
        HGDIOBJ hOld = ::SelectObject(hMem, hbm);
        // Image 3 of a strip 16 pixels per image wide starts at x 48.
        bResult = ::BitBlt(hDC, x, y, cx, cy, hMem, nImage * cx, 0, SRCCOPY);
        ::SelectObject(hMem, hOld);
    } else {
        // The embossed look needs a bitmap of the image alone.
        HBITMAP hImage = ::CreateCompatibleBitmap(hDC, cx, cy);
        HDC hSrc = ::CreateCompatibleDC(hDC);
        if (hImage != nullptr && hSrc != nullptr) {
            HGDIOBJ hOldSrc = ::SelectObject(hSrc, hbm);
            HGDIOBJ hOld = ::SelectObject(hMem, hImage);
            ::BitBlt(hMem, 0, 0, cx, cy, hSrc, nImage * cx, 0, SRCCOPY);
            ::SelectObject(hMem, hOld);
            ::SelectObject(hSrc, hOldSrc);
            // The copy is deselected from hMem before DrawState draws it, and it is deleted
            // afterwards.
            bResult = ::DrawState(hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(hImage), 0, x, y, cx, cy,
                                  DST_BITMAP | DSS_DISABLED);
        }
        if (hSrc)
            ::DeleteDC(hSrc);
        if (hImage)
            ::DeleteObject(hImage);
    }
    ::DeleteDC(hMem);
    // Stays FALSE when any DC or bitmap could not be created.
    return bResult;
}
