// VXImage, a device-independent image (header, colour table, bottom-up pixel rows, palette) with its
// files and cache, and VXDib, the image in the Windows BMP format.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <functional>

class CFileReplacement;

class VXImage : public CObject {
    DECLARE_DYNAMIC(VXImage)

public:
    VXImage();
    ~VXImage() override;

    // ---- virtual operations, in slot order ----
    virtual BOOL CreatePalette();
    // File transfers. A file that cannot be opened, read or written gives FALSE and a trace line; no
    // file exception reaches the caller.
    virtual BOOL ReadImageFile(LPCTSTR lpszPath);
    virtual BOOL ReadImage(CFile* pFile);
    virtual BOOL WriteImageFile(LPCTSTR lpszPath);
    virtual BOOL WriteImage(CFile* pFile);
    virtual BOOL FreeImage();
    // Completes an image after its bytes were read: palette, padding, halftone flag, default header.
    virtual BOOL LoadImage();
    virtual BOOL PreWriteImage();
    virtual BOOL PostWriteImage();
    virtual BOOL DoWriteImage(CFile* pFile) = 0;
    virtual BOOL DoReadImage(CFile* pFile) = 0;
    virtual void CloseFiles();

    // Captures a device-dependent bitmap: 1-, 4- and 8-bit ones keep their depth and colours, deeper
    // ones become 24-bit images without a colour table.
    BOOL CreateFromBitmap(CDC* pDC, CBitmap* pBitmap);
    BOOL CopyImage(VXImage* pOther);
    // Moves the other image's contents here without copying; the other is left empty.
    BOOL TakeImage(VXImage* pOther);
    // Reads the file and returns a new bitmap compatible with the DC (the caller deletes it), or NULL.
    CBitmap* MakeBitmap(CDC* pDC, LPCTSTR lpszPath);
    // A new bitmap compatible with the DC with the image drawn into it at 1:1 (the caller deletes it).
    CBitmap* MakeBitmapStretched(CDC* pDC);
    // Draws through a halftone palette when the image's depth differs from a palette display's.
    int StretchDIBits(CDC* pDC, int xDest, int yDest, int cxDest, int cyDest, int xSrc, int ySrc, int cxSrc,
                      int cySrc, const void* lpBits, const BITMAPINFO* lpbmi, UINT nUsage, DWORD dwRop);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetBitsPerPixel() const { return m_nBitsPerPixel; }
    int GetColorCount() const { return m_wColors; }
    DWORD GetImageSize() const;
    int GetColorTableSize() const;
    int GetPaddedRowBytes() const;
    int GetUnpaddedRowBytes() const;
    int GetPadBytes() const { return GetPaddedRowBytes() - GetUnpaddedRowBytes(); }
    CPalette* GetPalette() const { return m_pPalette; }
    BOOL IsHalftone() const { return m_bHalftone; }
    BOOL IsPadded() const { return m_bPadded; }
    CFile* GetCurrentFile() const { return m_pFile; }

    BOOL Padbits();
    BOOL UnpadBits();

    // The BMP reader: reads a BMP file from the file's current position into this image. A file that
    // fails any check of its headers, or is cut short, leaves the image as it was and gives FALSE.
    BOOL VXLoadDib(CFile* pFile);
    // The BMP writer: the file header, the information header with its colour table, the pixel rows.
    BOOL VXWriteDib(CFile* pFile);

    // An optional buffer between the image and its current file.
    BOOL InitCache(int nSize, int nMode);
    BOOL FillCache();
    int CachedRead(void* lpBuffer, int nCount);
    int CachedWrite(const void* lpBuffer, int nCount);
    BOOL FlushCache();
    void ResetCache();

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    // Pixel rows (bottom-up) and the header with its colour table, read directly by painters.
    BYTE* m_lpBits;
    LPBITMAPINFOHEADER m_lpHeader;

protected:
    typedef std::function<UINT(void* lpBuf, UINT nCount)> ReadFn;
    typedef std::function<void(const void* lpBuf, UINT nCount)> WriteFn;
    // The BMP byte stream, shared by files and archives; nLength is VX_BMP_UNKNOWN_LENGTH for archives.
    BOOL ReadDib(const ReadFn& read, ULONGLONG nLength);
    void WriteDib(const WriteFn& write);
    void FreeBits();
    void FreeHeader();
    // Sets the padded width from the width; FALSE (a trace, nothing changed) when the width is negative or
    // its rows are too long for the image's int sizes.
    BOOL UpdatePaddedWidth();
    CFile* FindListedFile(CFile* pFile) const;
    // With a replacement, the file opened is the replacement's temporary file (lpszPath is not used).
    CFile* OpenOwnFile(LPCTSTR lpszPath, UINT nOpenFlags, CFileReplacement* pReplacement = NULL);

    int m_nBitsPerPixel;
    int m_nDisplayDepth;
    int m_nDisplayPlanes;
    BOOL m_bPadded;
    int m_nPaddedWidth;
    int m_nWidth;
    int m_nHeight;
    WORD m_wColors;
    WORD m_wDisplayColors;
    CPalette* m_pPalette;
    CFile* m_pFile;
    HGLOBAL m_hBits;
    HGLOBAL m_hHeader;
    RGBQUAD* m_lpColorTable;
    BOOL m_bHalftone;
    int m_nCacheSize;
    int m_nCacheFill;
    int m_nCachePos;
    HGLOBAL m_hCache;
    BYTE* m_lpCache;
    CPtrList m_FileList;
};

class VXDib : public VXImage {
    DECLARE_SERIAL(VXDib)

public:
    VXDib();

    BOOL DoWriteImage(CFile* pFile) override;
    BOOL DoReadImage(CFile* pFile) override;
    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
};
