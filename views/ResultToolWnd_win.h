// CResultToolWnd: what the Data Display and Time Slip windows share: a topmost tool window floating as a
// child of the main frame, with its background brush, 8-point font and caption; it deletes itself when
// destroyed. Its paint finds the active document of the main frame and measures the font.
#pragma once

#include "classlib/win/ClassLibWin.h"

class CCorvaneDoc;

// Where the tool windows open in the main frame: the Time Slip at the left, the Data Display beside it.
const int kTimeSlipLeft = 100;
const int kTimeSlipWidth = 170;
const int kDataDisplayLeft = kTimeSlipLeft + kTimeSlipWidth + 10;

class CResultToolWnd : public CWnd {
public:
    // The document of the main frame's active child window, or null.
    static CCorvaneDoc* GetActiveCorvaneDoc();

protected:
    CResultToolWnd(COLORREF background);
    // Creates the window in the main frame at (left, 100); the frame must exist.
    void CreateIn(CFrameWnd* pMainFrame, const char* title, int left, int width, int height);
    // Makes the window larger where its client area is smaller than width x height.
    void GrowClientTo(int width, int height);
    void PostNcDestroy() override;

    // The paint's text metrics and selected objects; puts back what it changed when it goes.
    class CPaintText {
    public:
        CPaintText(CDC& dc, CFont& font);
        ~CPaintText();
        CPaintText(const CPaintText&) = delete;
        CPaintText& operator=(const CPaintText&) = delete;
        int h = 1;   // text height
        int cw = 1;  // average character width
        int Width(const char* text) const;
        void Text(int x, int y, const char* text) const;
        void Rule(int x1, int x2, int y) const;

    private:
        CDC& m_dc;
        CGdiObject* m_pOldFont;
        CGdiObject* m_pOldPen;
    };

    CFont m_Font;
    CBrush m_BkBrush;
};
