// CPopUpStatic: a static text label drawn in the colours of the current scheme that takes the focus
// when the pointer moves onto it, plays a short pop from the program's resources and grows its focus
// colour from the centre outwards on the next paint. The base of the in-place parameter editor.
// The six colours are indexes into the scheme's table, so a label follows a scheme change unasked.
// The window needs the notify style (SS_NOTIFY) to receive mouse input.
#pragma once

#include "classlib/win/ClassLibWin.h"

class CPopUpStatic : public CStatic {
    DECLARE_DYNCREATE(CPopUpStatic)

public:
    // Plays the pop sound; tests put their own in place of the default, which plays IDW_POP_SOUND
    // asynchronously. Returns the player that was in place.
    typedef void (*SoundPlayer)();
    static SoundPlayer SetSoundPlayer(SoundPlayer player);

    CPopUpStatic();
    ~CPopUpStatic() override;

    // Shows the text and repaints at once; a null text ends the program through AssertFailed.
    void SetText(LPCTSTR lpszText);
    void GetText(CString& text) const { text = m_Text; }
    // Enables or disables the window when that changes its state, and repaints at once.
    bool Enable(bool bEnable);
    void SetMultiLine() { m_bMultiLine = true; }
    void SetColors(BYTE background, BYTE text, BYTE focusBackground, BYTE focusText, BYTE disabledText,
                   BYTE disabledShadow);
    // The text colour of the control-colour handlers: the normal one when enabled, else the disabled one.
    COLORREF GetTextColor() const;
    bool IsPopPending() const { return m_bPopPending; }
    bool HasFocus() const;

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    // Fills the client in its unfocused background colour.
    void FillBackground(CDC* pDC);
    // Invalidates the whole label and paints it at once.
    void RepaintNow();

    CString m_Text;
    bool m_bPopPending;
    bool m_bSoundOn;
    bool m_bMultiLine;
    BYTE m_BackColor;
    BYTE m_TextColor;
    BYTE m_FocusBackColor;
    BYTE m_FocusTextColor;
    BYTE m_DisabledTextColor;
    BYTE m_DisabledShadowColor;

private:
    void DrawLabelText(CDC* pDC, const CRect& client);
    void DrawEngravedText(CDC* pDC, const CRect& client);

    static SoundPlayer s_pSoundPlayer;
};

// Grows the colour from the centre of the rectangle outwards in four steps of 15 ms, flushing each.
void PopAnimation(CDC* pDC, const CRect& rect, COLORREF color);
// Busy-waits the milliseconds on the high-resolution counter; sleeps when the system has none.
void PreciseWait(unsigned milliseconds);
