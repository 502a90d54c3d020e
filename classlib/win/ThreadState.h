// Per-thread state of the window layer: handle maps, the window being created, the message being
// handled, and the tooltip state. Private to classlib/win.
#pragma once

#include "classlib/win/WinDefs.h"

#include <unordered_map>

class CWnd;
class CDC;
class CGdiObject;
class CMenu;
class CImageList;
class CWinThread;
class CToolTipCtrl;

// Maps handles to objects: permanent ones (created or attached by the program) and temporary ones
// (made by FromHandle for handles the program does not own; deleted at idle time).
template <class H, class T>
struct HandleMap {
    std::unordered_map<H, T*> permanent;
    std::unordered_map<H, T*> temporary;

    T* LookupPermanent(H h) const
    {
        auto it = permanent.find(h);
        return it == permanent.end() ? nullptr : it->second;
    }
    T* LookupTemporary(H h) const
    {
        auto it = temporary.find(h);
        return it == temporary.end() ? nullptr : it->second;
    }
};

struct AfxThreadState {
    HandleMap<HWND, CWnd> wnds;
    HandleMap<HDC, CDC> dcs;
    HandleMap<HGDIOBJ, CGdiObject> gdiObjects;
    HandleMap<HMENU, CMenu> menus;
    HandleMap<HIMAGELIST, CImageList> imageLists;
    int nTempMapLock = 0;

    CWnd* pWndInit = nullptr;  // window whose creation the CBT hook is waiting for
    HHOOK hHookCbt = nullptr;
    MSG lastSentMsg = {};      // message being handled by AfxCallWndProc, for Default()
    CWinThread* pThread = nullptr;

    // Tooltips shown by CWnd::FilterToolTipMessage.
    CToolTipCtrl* pToolTip = nullptr;
    HWND hWndLastHit = nullptr;
    INT_PTR nLastHit = -1;
    HWND hWndToolOwner = nullptr;
    TOOLINFO lastInfo = {};  // the one tool the control holds while nLastHit is not -1
};

AfxThreadState* AfxGetThreadState();
// Frees the calling worker thread's state when the thread ends.
void AfxFreeThreadState();
void AfxDeleteTempMaps();
BOOL AfxHookWindowCreate(CWnd* pWnd);
BOOL AfxUnhookWindowCreate();
