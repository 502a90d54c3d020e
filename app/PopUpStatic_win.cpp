// The animated parameter label.
#include "PopUpStatic_win.h"

#include "AppColors.h"
#include "shell/Assert.h"
#include "PopAnimation.h"
#include "SpecEditIds.h"

#include <mmsystem.h>

namespace {

// Single-line text is centred vertically; multi-line text breaks between words.
const UINT kSingleLineFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER;
// DT_VCENTER works only together with DT_SINGLELINE, so multi-line text starts at the top of the
// client rectangle.
const UINT kMultiLineFormat = DT_LEFT | DT_WORDBREAK;

// SND_RESOURCE loads the sound from this module's resources, and SND_ASYNC returns at once, so the
// focus change and the paint do not wait for the sound.
void PlayPopSound() { ::PlaySoundA(MAKEINTRESOURCEA(IDW_POP_SOUND), AfxGetInstanceHandle(), SND_RESOURCE | SND_ASYNC); }

}  // namespace

// One player serves every label because it is static; SetSoundPlayer replaces it for all of them
// at once.
CPopUpStatic::SoundPlayer CPopUpStatic::s_pSoundPlayer = PlayPopSound;

IMPLEMENT_DYNCREATE(CPopUpStatic, CStatic)

BEGIN_MESSAGE_MAP(CPopUpStatic, CStatic)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CPopUpStatic::SoundPlayer CPopUpStatic::SetSoundPlayer(SoundPlayer player)
{
    // The previous player is returned so that a caller can put it back afterwards.
    SoundPlayer previous = s_pSoundPlayer;
    s_pSoundPlayer = player;
    return previous;
}

// The colour indexes stay 0 until SetColors sets them; the sound is on and no pop is pending.
CPopUpStatic::CPopUpStatic()
    : m_bPopPending(false),
      m_bSoundOn(true),
      m_bMultiLine(false),
      m_BackColor(0),
      m_TextColor(0),
      m_FocusBackColor(0),
      m_FocusTextColor(0),
      m_DisabledTextColor(0),
      m_DisabledShadowColor(0)
{
}

CPopUpStatic::~CPopUpStatic() = default;

void CPopUpStatic::SetText(LPCTSTR lpszText)
{
    // The check comes before the assignment, so m_Text never takes a null pointer.
    FAIL_IF(!lpszText);
    // OnPaint draws m_Text, not the window text, so both must be set.
    m_Text = lpszText;
    SetWindowText(lpszText);
    RepaintNow();
}

bool CPopUpStatic::Enable(bool bEnable)
{
    // IsWindowEnabled returns a BOOL, so it is turned into a bool before the comparison. When the
    // state is unchanged, the window is neither touched nor repainted. The result is true in every
    // case.
    if (bEnable != (IsWindowEnabled() != FALSE)) {
        EnableWindow(bEnable);
        RepaintNow();
    }
    return true;
}

void CPopUpStatic::SetColors(BYTE background, BYTE text, BYTE focusBackground, BYTE focusText, BYTE disabledText,
                             BYTE disabledShadow)
{
    m_BackColor = background;
    m_TextColor = text;
    m_FocusBackColor = focusBackground;
    m_FocusTextColor = focusText;
    m_DisabledTextColor = disabledText;
    m_DisabledShadowColor = disabledShadow;
}

COLORREF CPopUpStatic::GetTextColor() const
{
    // The index is looked up in the scheme's table at each call, so the current scheme always
    // decides the colour.
    return CAppColors::GetColor(IsWindowEnabled() ? m_TextColor : m_DisabledTextColor);
}

bool CPopUpStatic::HasFocus() const { return ::GetFocus() == m_hWnd; }

void CPopUpStatic::RepaintNow()
{
    // Invalidate(TRUE) marks the whole client for erasing. UpdateWindow then sends WM_PAINT
    // straight away instead of waiting for the queue, so the label is redrawn before the caller
    // continues.
    Invalidate(TRUE);
    UpdateWindow();
}

void CPopUpStatic::OnSetFocus(CWnd* /*pOldWnd*/)
{
    // After the default handling, invalidating lets the next queued paint switch between the focus
    // colours and the normal colours.
    Default();
    Invalidate(TRUE);
}

void CPopUpStatic::OnKillFocus(CWnd* /*pNewWnd*/)
{
    Default();
    Invalidate(TRUE);
}

void CPopUpStatic::OnMouseMove(UINT /*nFlags*/, CPoint /*point*/)
{
    // Only a move onto an unfocused label pops. SetFocus sends WM_SETFOCUS at once, and OnSetFocus
    // only invalidates. The paint comes later from the queue, after m_bPopPending has been set
    // below.
    if (!HasFocus()) {
        SetFocus();
        if (m_bSoundOn && s_pSoundPlayer)
            s_pSoundPlayer();
        m_bPopPending = true;
    }
    Default();
}

void CPopUpStatic::FillBackground(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, CAppColors::GetColor(m_BackColor));
}

void CPopUpStatic::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (HasFocus()) {
        const COLORREF focusBack = CAppColors::GetColor(m_FocusBackColor);
        // The animation runs once per focus gain: clearing the flag makes any later repaint fill
        // the rectangle at once.
        if (m_bPopPending) {
            PopAnimation(&dc, client, focusBack);
            m_bPopPending = false;
        } else {
            dc.FillSolidRect(&client, focusBack);
        }
    } else {
        FillBackground(&dc);
    }

    CWnd* pParent = GetParent();
    // The font comes from the parent; without a parent or a font, FAIL_IF ends the program.
    CFont* pFont = pParent ? pParent->GetFont() : nullptr;
    FAIL_IF(!pFont);
    CFont* pOldFont = dc.SelectObject(pFont);
    // A transparent background keeps the filled colour behind the text visible.
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc.GetTextColor();
    // A disabled label is always drawn engraved, whether or not it has the focus.
    if (IsWindowEnabled())
        DrawLabelText(&dc, client);
    else
        DrawEngravedText(&dc, client);
    // The old text colour, mode and font are restored before CPaintDC releases the DC.
    dc.SetTextColor(oldColor);
    dc.SetBkMode(oldMode);
    dc.SelectObject(pOldFont);
}

void CPopUpStatic::DrawLabelText(CDC* pDC, const CRect& client)
{
    pDC->SetTextColor(CAppColors::GetColor(HasFocus() ? m_FocusTextColor : m_TextColor));
    // DrawText takes a non-const rectangle, so it gets a copy.
    CRect rect = client;
    pDC->DrawText(m_Text, &rect, m_bMultiLine ? kMultiLineFormat : kSingleLineFormat);
}

// A shadow one pixel to the right, the text over it one pixel higher after centring.
void CPopUpStatic::DrawEngravedText(CDC* pDC, const CRect& client)
{
    // Engraved text is single-line only; a disabled multi-line label ends the program through
    // FAIL_IF.
    FAIL_IF(m_bMultiLine);
    CRect shadow = client;
    shadow.left += 1;
    pDC->SetTextColor(CAppColors::GetColor(m_DisabledShadowColor));
    pDC->DrawText(m_Text, &shadow, kSingleLineFormat);
    CRect text = client;
    // Taking 2 off the bottom raises the centre by one pixel: a client from 0 to 20 centres at 10,
    // one from 0 to 18 at 9.
    text.bottom -= 2;
    pDC->SetTextColor(CAppColors::GetColor(m_DisabledTextColor));
    // The text is drawn after the shadow so that it lies on top of it.
    pDC->DrawText(m_Text, &text, kSingleLineFormat);
}

void PopAnimation(CDC* pDC, const CRect& rect, COLORREF color)
{
    CRect steps[kPopSteps];
    // For an 80x40 client, dx is 10 and dy is 5. The first rectangle is deflated by 30 and 15,
    // which leaves the central 20x10; the fourth is the whole client.
    GetPopAnimationRects(rect, steps);
    for (const CRect& step : steps) {
        pDC->FillSolidRect(&step, color);
        ::GdiFlush();
        // Four steps of 15 ms hold the UI thread for about 60 ms.
        PreciseWait(kPopStepMs);
    }
}

void PreciseWait(unsigned milliseconds)
{
    LARGE_INTEGER frequency;
    // Without a usable counter frequency, Sleep gives a coarser wait instead.
    if (!::QueryPerformanceFrequency(&frequency) || frequency.QuadPart == 0) {
        ::Sleep(milliseconds);
        return;
    }
    // At 10,000,000 Hz, for example, 15 ms gives 150,000 ticks.
    WaitCounterTicks(PreciseWaitTicks(milliseconds, frequency.QuadPart), [] {
        LARGE_INTEGER now;
        ::QueryPerformanceCounter(&now);
        return static_cast<int64_t>(now.QuadPart);
    });
}
