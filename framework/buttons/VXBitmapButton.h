// VXBitmapButton: an owner-drawn button showing a bitmap resource beside its caption (or alone, centred),
// in one of five alignments. The bitmap gets the system button colours and follows their changes.
// VXMenuButton (VXMenuButton.h) builds on it.
#pragma once

#include "buttons/ButtonGeometry.h"
#include "buttons/VXOwnerDrawButton.h"

class VXBitmapButton : public VXOwnerDrawButton {
    DECLARE_DYNAMIC(VXBitmapButton)

public:
    VXBitmapButton();
    ~VXBitmapButton() override;

    using VXOwnerDrawButton::AttachButton;
    using VXOwnerDrawButton::Create;
    virtual BOOL AttachButton(UINT nID, int nAlignment, LPCTSTR lpszBitmapName, CWnd* pParentWnd);
    virtual BOOL AttachButton(UINT nID, int nAlignment, UINT nBitmapID, CWnd* pParentWnd);
    virtual BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, int nAlignment, UINT nBitmapID, const RECT& rect,
                        CWnd* pParentWnd, UINT nID);
    virtual BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, int nAlignment, LPCTSTR lpszBitmapName,
                        const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Places image and caption for the current client size.
    virtual void LayoutButton();

    CSize GetIndents() const { return m_sizeIndents; }
    void SetIndents(int cx, int cy);
    // Loads another bitmap; when it cannot be loaded the previous one is loaded again. The layout is kept.
    BOOL SetBitmap(LPCTSTR lpszBitmapName);
    BOOL SetBitmap(UINT nBitmapID) { return SetBitmap(MAKEINTRESOURCE(LOWORD(nBitmapID))); }
    // Resizes the window to fit bitmap and caption.
    void SizeToContent();

    int GetAlignment() const { return m_nAlignment; }
    CRect GetImageRect() const { return m_rectImage; }
    CRect GetTextRect() const { return m_rectText; }
    CBitmap* GetBitmap() { return &m_bitmap; }

    void Dump(CDumpContext& dc) const override;

    static const CSize m_sizeDefaultIndents;

protected:
    void DrawFocusRect(CDC* pDC, LPRECT lpRect) override;
    void DrawContents(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct, LPRECT lpRect) override;
    CSize GetBitmapSize();
    // The button's font, or the stock GUI font when it has none.
    CFont* GetCaptionFont();

    afx_msg void OnSysColorChange();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    LPCTSTR m_lpszBitmapName;
    CBitmap m_bitmap;
    CSize m_sizeIndents;
    CRect m_rectImage;
    CRect m_rectText;
    int m_nAlignment;
};
