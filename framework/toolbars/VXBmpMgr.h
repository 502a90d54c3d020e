// VXBmpMgr: the image store behind customisable toolbars and bitmap menus. It keeps the button images of
// toolbar resources, bitmap resources and caller's bitmaps in two sizes (small 16 x 15, large 22 x 24,
// stretched from the small ones when no large resource is given) and finds a command's image by its id.
// Shared by reference count: every holder takes a reference and releases it when it lets go.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <unordered_map>
#include <vector>

// A resource named by text or by a 16-bit id, kept independently of the caller's string.
class VXResourceName {
public:
    VXResourceName() = default;
    explicit VXResourceName(LPCTSTR lpszName);
    // The name to hand to the resource functions; NULL when none was given.
    LPCTSTR Get() const;
    BOOL IsNull() const { return !m_bSet; }

private:
    BOOL m_bSet = FALSE;
    UINT m_nID = 0;  // numeric resource, or 0 when named
    CString m_strName;
};

// Where a command's image lives: the record in m_records and the image's place in its strips.
struct VXBmpMgrEntry {
    int nRecord;
    int nImage;
};

// One added toolbar or bitmap: its resources and the two strips holding its images side by side.
class VXBmpMgrRecord {
public:
    VXBmpMgrRecord() = default;
    // Deletes the strips it owns (never the supplied ones).
    ~VXBmpMgrRecord();
    VXBmpMgrRecord(const VXBmpMgrRecord&) = delete;
    VXBmpMgrRecord& operator=(const VXBmpMgrRecord&) = delete;

    // Replace a strip, deleting the one it replaces unless that was supplied.
    void SetSmallStrip(HBITMAP hbm);
    void SetLargeStrip(HBITMAP hbm);

    VXResourceName m_smallResource;
    VXResourceName m_largeResource;  // null: the large strip is stretched from the small one
    HBITMAP m_hbmSmall = nullptr;
    HBITMAP m_hbmLarge = nullptr;
    int m_nImageCount = 0;
    BOOL m_bSysColors = FALSE;      // load through the system-colour mapping
    BOOL m_bSmallSupplied = FALSE;  // the caller's handle: never loaded, reloaded or deleted here
    BOOL m_bLargeSupplied = FALSE;
};

class VXBmpMgr : public CObject {
    DECLARE_DYNAMIC(VXBmpMgr)

public:
    // One reference, held by the creator.
    VXBmpMgr();
    VXBmpMgr(const VXBmpMgr&) = delete;
    VXBmpMgr& operator=(const VXBmpMgr&) = delete;

    void AddRef() { ++m_nRefCount; }
    // Deletes the store when the last reference goes.
    void Release();
    int GetRefCount() const { return m_nRefCount; }
    // Hands a store to a holder: the holder takes a reference on the new store and releases its old one.
    static void Assign(VXBmpMgr*& pHolder, VXBmpMgr* pNew);

    // The images of a toolbar resource (type 241), mapped to its command ids in order, separators
    // skipped; the large resource, when given, must list the same ids. FALSE when a resource is
    // missing or its strip cannot be loaded; a failed add leaves no record and no mapping behind.
    BOOL AddToolBar(LPCTSTR lpszSmall, LPCTSTR lpszLarge = nullptr, BOOL bSysColors = TRUE);
    // A bitmap whose images belong, in order, to the given ids (no separators).
    BOOL AddBitmap(LPCTSTR lpszSmall, LPCTSTR lpszLarge, const UINT* pIDs, int nCount, BOOL bSysColors = TRUE);
    // Strips the caller made and keeps: the store never deletes them.
    BOOL AddBitmapHandles(HBITMAP hbmSmall, HBITMAP hbmLarge, const UINT* pIDs, int nCount);
    // Appends the record (the store owns it from now on) and maps each id not mapped yet to its image;
    // a duplicate keeps the first image and is traced.
    void AddBmpInfo(VXBmpMgrRecord* pRecord, const UINT* pIDs, int nCount);

    // The strip of the size in use (small when bSmall is set, whatever the mode) and the image's place
    // in it. FALSE when the id has no image, or its strip could not be loaded (the caller then draws
    // without an image).
    BOOL GetBitmap(UINT nID, HBITMAP& hbmStrip, int& nImage, BOOL bSmall = FALSE) const;
    BOOL HasImage(UINT nID) const;

    // Both switch the strips only when the value changes.
    void UseSmallImages(BOOL bSmall);
    void KeepBothSizes(BOOL bKeep);
    BOOL IsSmallImages() const { return m_bSmallImages; }
    BOOL IsKeepBothSizes() const { return m_bKeepBothSizes; }

    // Meant for use before the first image is added; loaded strips are not touched.
    void SetSmallImageSize(int cx, int cy) { m_szSmall = CSize(cx, cy); }
    void SetLargeImageSize(int cx, int cy) { m_szLarge = CSize(cx, cy); }
    int GetSmallImageWidth() const { return m_szSmall.cx; }
    int GetSmallImageHeight() const { return m_szSmall.cy; }
    int GetLargeImageWidth() const { return m_szLarge.cx; }
    int GetLargeImageHeight() const { return m_szLarge.cy; }
    // The size in use: small while small images are shown, else large.
    int GetImageWidth() const { return m_bSmallImages ? m_szSmall.cx : m_szLarge.cx; }
    int GetImageHeight() const { return m_bSmallImages ? m_szSmall.cy : m_szLarge.cy; }

    // Brings every record's strips in line with the mode, loading the resources again (after a system
    // colour change or a change of size or of the kept sizes). Single failures are ignored; TRUE.
    BOOL ReloadBitmaps(BOOL bSysColorChange = TRUE);

    int GetRecordCount() const { return static_cast<int>(m_records.size()); }
    const VXBmpMgrRecord* GetRecord(int nIndex) const;

    // The small image of a command with its top-left at (x, y), embossed when disabled (bitmap menus).
    BOOL DrawImage(HDC hDC, UINT nID, int x, int y, BOOL bDisabled = FALSE) const;

    // A toolbar resource of the application: image size and the command ids in order, the separators (0)
    // only when asked. FALSE when it is missing, not version 1, or shorter than its count.
    static BOOL ReadToolBarResource(LPCTSTR lpszName, BOOL bKeepSeparators, CSize& sizeImage,
                                    std::vector<UINT>& ids);

protected:
    // Only Release deletes the store.
    ~VXBmpMgr() override;

    // Enters the record with its ids and loads its strips; a failed load takes the record and its
    // mappings out again.
    BOOL AddRecord(VXBmpMgrRecord* pRecord, const UINT* pIDs, int nCount);
    BOOL UpdateRecord(VXBmpMgrRecord& record);
    BOOL LoadLargeStrip(VXBmpMgrRecord& record);
    HBITMAP StretchSmallStrip(HBITMAP hbmSmall, int nCount) const;
    static HBITMAP LoadStrip(const VXResourceName& resource, BOOL bSysColors);

    std::unordered_map<UINT, VXBmpMgrEntry> m_idMap;
    std::vector<VXBmpMgrRecord*> m_records;
    CSize m_szSmall;
    CSize m_szLarge;
    BOOL m_bSmallImages;
    BOOL m_bKeepBothSizes;
    int m_nRefCount;
};
