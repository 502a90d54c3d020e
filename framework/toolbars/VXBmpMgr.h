// VXBmpMgr: button images shared by customisable toolbars and bitmap menus. Each record is one image
// strip (from a toolbar resource, a bitmap resource or a caller's bitmap) and the commands of its images;
// strips from resources are loaded with the system colours and reloaded when those change.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <vector>

// One image strip: images of sizeImage side by side, the n-th for m_ids[n].
struct VXBmpImageRecord {
    HINSTANCE hInst;         // module of the resource; NULL for a caller's bitmap
    UINT nResourceID;        // numeric resource id, or 0 when named
    CString strResource;     // resource name when not numeric
    BOOL bFromResource;      // the strip can be loaded again
    HBITMAP hbm;             // owned
    CSize sizeImage;
    std::vector<UINT> ids;   // one per image; 0 leaves an image unused
};

class VXBmpMgr : public CObject {
    DECLARE_DYNAMIC(VXBmpMgr)

public:
    VXBmpMgr() = default;
    ~VXBmpMgr() override;
    VXBmpMgr(const VXBmpMgr&) = delete;
    VXBmpMgr& operator=(const VXBmpMgr&) = delete;

    // A toolbar resource (type 241) and the bitmap of the same name: one image per command, separators
    // skipped. FALSE (nothing added) when either is missing or damaged.
    BOOL AddToolBarResource(LPCTSTR lpszResourceName, HINSTANCE hInst = NULL);
    // A bitmap resource holding nCount images of equal width, the n-th for pIDs[n].
    BOOL AddBitmapResource(LPCTSTR lpszResourceName, const UINT* pIDs, int nCount, HINSTANCE hInst = NULL);
    // A copy of the caller's bitmap (the caller keeps its own); it is not reloaded on colour changes.
    BOOL AddBitmapHandle(HBITMAP hbm, const UINT* pIDs, int nCount);
    // Loads every resource strip again with the current system colours; FALSE when one failed to load
    // (that strip keeps its old bitmap).
    BOOL ReloadBitmaps();
    void RemoveAll();

    // The strip and the image's place in it for a command; later additions win over earlier ones.
    BOOL FindImage(UINT nID, HBITMAP& hbm, CRect& rcImage) const;
    BOOL HasImage(UINT nID) const;
    // Draws the command's image with its top-left at (x, y); disabled images are embossed.
    BOOL DrawImage(HDC hDC, UINT nID, int x, int y, BOOL bDisabled = FALSE) const;
    int GetRecordCount() const { return static_cast<int>(m_records.size()); }
    const VXBmpImageRecord& GetRecord(int nIndex) const { return m_records[nIndex]; }

private:
    static HBITMAP LoadResourceBitmap(const VXBmpImageRecord& record);
    BOOL AddResourceRecord(VXBmpImageRecord& record, LPCTSTR lpszResourceName, HINSTANCE hInst);

    std::vector<VXBmpImageRecord> m_records;
};
