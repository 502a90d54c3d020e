// VXToolBarMenuButton: a text button of a customisable toolbar that drops a popup of a menu resource (the
// menu bar's buttons). Its size is its label's; its mnemonic is the letter after the label's "&".
#pragma once

#include "toolbars/VXToolBarButton.h"

class VXToolBarMenuButton : public VXToolBarButton {
public:
    static const VXButtonClass classVXToolBarMenuButton;
    static VXToolBarButton* CreateObject() { return new VXToolBarMenuButton; }

    VXToolBarMenuButton() { m_nType = VXTBT_MENU; }

    // pParams: menu resource id, submenu index, label text (a pointer), an extra value.
    void Init(VXCustomToolBar* pBar, const DWORD_PTR* pParams) override;
    BOOL OnLButtonDown(int x, int y) override;
    void CalcSize() override;
    void DrawFace(VXToolBarDrawContext* pContext, BOOL bPlain, int& x, int& y, int& cx, int& cy,
                  int nImageWidth = -1) override;
    void SelectImage(VXToolBarDrawContext* /*pContext*/) override {}
    const VXButtonClass* GetButtonClass() const override { return &classVXToolBarMenuButton; }

    // Asks the bar to track the button's popup.
    virtual void DropMenu();
    virtual void UpdateMnemonic();

    CString m_strLabel;
    UINT m_nMenuID = 0;
    int m_nSubMenu = 0;
    char m_chMnemonic = 0;
    DWORD m_dwExtra = 0;

private:
    HFONT LabelFont() const;
};
