// The mnemonic of a menu text: the character after its first "&", lower-cased; 0 when there is none.
#pragma once

#include "classlib/win/ClassLibWin.h"

inline TCHAR VXLowerMenuChar(TCHAR ch)
{
    return static_cast<TCHAR>(reinterpret_cast<UINT_PTR>(
        ::CharLower(reinterpret_cast<LPTSTR>(static_cast<UINT_PTR>(static_cast<unsigned char>(ch))))));
}

inline TCHAR VXMenuMnemonic(const CString& text)
{
    const int nAmp = text.Find('&');
    return nAmp >= 0 && nAmp + 1 < text.GetLength() ? VXLowerMenuChar(text[nAmp + 1]) : 0;
}
