// VXWellButton: an owner-drawn push button showing a colour swatch and a drop-down arrow. A click drops
// a VXPopupColorWell under it; the colour chosen there becomes the button's and is reported to the
// button's parent as WM_WELLCOLOR with the button's control id.
#pragma once

#include "buttons/VXOwnerDrawButton.h"
#include "buttons/VXPopupColorWell.h"

class CDataExchange;

class VXWellButton : public VXOwnerDrawButton {
    DECLARE_DYNAMIC(VXWellButton)

public:
    VXWellButton();
    ~VXWellButton() override;

    // Stores red, green and blue only; GetColor returns the colour with a zero high byte.
    void SetColor(COLORREF clr);
    COLORREF GetColor() const;
    void SetOtherButton(BOOL bOtherButton) { m_bOtherButton = bOtherButton; }
    BOOL GetOtherButton() const { return m_bOtherButton; }
    void SetPaletteRealization(BOOL bRealize) { m_bPaletteRealization = bRealize; }
    BOOL GetPaletteRealization() const { return m_bPaletteRealization; }
    // Takes over pPopup (made with new); the previous popup is deleted.
    void SetPopupWell(VXPopupColorWell* pPopup);
    VXPopupColorWell* GetPopupWell() const { return m_pPopupWell; }

    virtual BOOL CreatePalette();
    virtual void ShowPopupWell();
    virtual DWORD GetColorDialogFlags();
    void OnClicked() override;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    void PreDrawItem(CDC* pScreenDC, CDC* pDrawDC) override;
    void PostDrawItem(CDC* pScreenDC, CDC* pDrawDC) override;
    void DrawFocusRect(CDC* pDC, LPRECT lpRect) override;
    void DrawContents(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct, LPRECT lpRect) override;

    afx_msg LRESULT OnWellColor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWellOther(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    VXPopupColorWell* m_pPopupWell;
    CPalette m_palette;  // one entry: the button's colour
    CPalette* m_pOldScreenPalette;
    CPalette* m_pOldDrawPalette;
    BOOL m_bPaletteRealization;
    BOOL m_bOtherButton;
};

void DDX_WellButton(CDataExchange* pDX, VXWellButton& rButton, COLORREF& rColor);
