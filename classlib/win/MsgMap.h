// Message maps: the static tables that bind window messages, commands and notifications to handlers,
// each table chained to its base class's table.
#pragma once

#include "classlib/win/WinDefs.h"

// Forward declarations suffice because these types appear only inside the member-pointer types
// that the handler macros cast through.
class CWnd;
class CCmdUI;
class CDC;
class CMenu;
class CScrollBar;
class CPoint;

// Handler signatures. The dispatcher casts the stored member pointer back to the function type named here.
enum AfxSig : UINT_PTR {
    // Zero marks the end of a table, and END_MESSAGE_MAP's sentinel row carries it. The other
    // values are implicit, so inserting one renumbers all that follow; every table and dispatcher
    // built from this header must see the same list.
    AfxSig_end = 0,
    // commands and notifications (dispatched by CCmdTarget::OnCmdMsg)
    AfxSigCmd_v,       // void ()
    // Used by ON_CONTROL_REFLECT_EX.
    AfxSigCmd_b,       // BOOL ()                     reflected control notification that may pass on
    // The handler receives the id that matched, so one function can serve a whole range.
    // ON_COMMAND_RANGE and ON_CONTROL_RANGE use it.
    AfxSigCmd_w,       // void (UINT id)              command range
    // Shared by ON_COMMAND_EX and ON_COMMAND_EX_RANGE, whose rows differ only in nLastID.
    AfxSigCmd_bw,      // BOOL (UINT id)              extended command
    AfxSigCmdUI,       // void (CCmdUI*)
    AfxSigNotify_v,    // void (NMHDR*, LRESULT*)
    // Used by ON_NOTIFY_REFLECT_EX.
    AfxSigNotify_b,    // BOOL (NMHDR*, LRESULT*)
    AfxSigNotify_w,    // void (UINT id, NMHDR*, LRESULT*)
    // Used by both ON_NOTIFY_EX and ON_NOTIFY_EX_RANGE.
    AfxSigNotify_bw,   // BOOL (UINT id, NMHDR*, LRESULT*)
    // Used by ON_THREAD_MESSAGE, whose handler is a CCmdTarget member, so a class with no window
    // can take it.
    AfxSigThread_vwl,  // void (WPARAM, LPARAM)       thread message
    // window messages (dispatched by CWnd::OnWndMsg)
    AfxSig_lwl,        // LRESULT (WPARAM, LPARAM)
    AfxSig_vv,         // void ()
    AfxSig_bv,         // BOOL ()
    AfxSig_wv,         // UINT ()
    AfxSig_is,         // int (LPCREATESTRUCT)
    AfxSig_bs,         // BOOL (LPCREATESTRUCT)
    AfxSig_vwii,       // void (UINT, int, int)
    AfxSig_vii,        // void (int, int)
    AfxSig_vwp,        // void (UINT, CPoint)
    AfxSig_bwsp,       // BOOL (UINT, short, CPoint)
    AfxSig_lp,         // LRESULT (CPoint)
    AfxSig_bb,         // BOOL (BOOL)
    AfxSig_vb,         // void (BOOL)
    AfxSig_bD,         // BOOL (CDC*)
    AfxSig_vwww,       // void (UINT, UINT, UINT)
    AfxSig_vbw,        // void (BOOL, UINT)
    AfxSig_bWww,       // BOOL (CWnd*, UINT, UINT)
    AfxSig_iWww,       // int (CWnd*, UINT, UINT)
    AfxSig_vWp,        // void (CWnd*, CPoint)
    AfxSig_vW,         // void (CWnd*)
    // Carries the sending scroll bar as a CScrollBar*, unlike AfxSig_vwwx below.
    AfxSig_vwwW,       // void (UINT, UINT, CScrollBar*)
    AfxSig_vwl,        // void (UINT, LPARAM)
    AfxSig_vbWW,       // void (BOOL, CWnd*, CWnd*)
    AfxSig_vwW,        // void (UINT, CWnd*)
    AfxSig_vPOS,       // void (WINDOWPOS*)
    // The timer id is a UINT_PTR, as in the Win32 timer API.
    AfxSig_vt,         // void (UINT_PTR)
    AfxSig_vws,        // void (UINT, LPCTSTR)
    AfxSig_vCALC,      // void (BOOL, NCCALCSIZE_PARAMS*)
    AfxSig_vMwb,       // void (CMenu*, UINT, BOOL)
    AfxSig_vwWb,       // void (UINT, CWnd*, BOOL)
    AfxSig_vOWNER,     // void (int, LPDRAWITEMSTRUCT)
    AfxSig_vMEASURE,   // void (int, LPMEASUREITEMSTRUCT)
    AfxSig_hDWw,       // HBRUSH (CDC*, CWnd*, UINT)
    // Used by ON_WM_CTLCOLOR_REFLECT. Unlike AfxSig_hDWw it carries no CWnd* for the control,
    // because the control handles the message itself.
    AfxSig_hDw,        // HBRUSH (CDC*, UINT)         reflected colour message
    AfxSig_vbd,        // void (BOOL, DWORD)
    AfxSig_vMMI,       // void (MINMAXINFO*)
    AfxSig_vwwh,       // void (UINT, UINT, HMENU)
    // ON_WM_DROPFILES binds it to a handler taking HDROP.
    AfxSig_vh,         // void (HANDLE)
    // Used by both ON_WM_HSCROLL_REFLECT and ON_WM_VSCROLL_REFLECT.
    AfxSig_vwwx,       // void (UINT, UINT)           scroll reflection
    AfxSig_vwr,        // void (UINT, LPRECT)
    // ON_WM_HELPINFO binds it to WM_HELP.
    AfxSig_bHELPINFO,  // BOOL (HELPINFO*)
    AfxSig_iCOMPARE,   // int (int, LPCOMPAREITEMSTRUCT)
    AfxSig_vDELETE,    // void (int, LPDELETEITEMSTRUCT)
    AfxSig_vM,         // void (CMenu*)
    AfxSig_hv,         // HCURSOR ()
    AfxSig_viSS,       // void (int, LPSTYLESTRUCT)
    // Last value, so signatures added after it leave every earlier value unchanged.
    AfxSig_lwwM,       // LRESULT (UINT, UINT, CMenu*)
};

// One row of a message map. The macros below build each row as a braced initializer of these six
// fields in this order, so reordering the fields breaks every macro.
struct AFX_MSGMAP_ENTRY {
    // Reflected messages are stored as WM_REFLECT_BASE plus the original message, so they never
    // share a value with that message arriving at the parent.
    UINT nMessage;  // window message, WM_COMMAND, WM_NOTIFY, a reflected message, or the registered marker
    UINT nCode;     // control notification code, CN_UPDATE_COMMAND_UI, or 0
    // Every macro casts ids through WORD, keeping only the low 16 bits; 0x12345 would be stored as
    // 0x2345.
    UINT nID;       // first control or command id
    // Single-id macros store the same id twice, so ON_COMMAND(100, f) gives 100..100 and a single
    // range test covers both kinds of row. Reflected rows store 0 in both fields.
    UINT nLastID;   // last control or command id of a range
    // UINT_PTR is wide enough to hold a pointer, which a registered-message row needs.
    UINT_PTR nSig;  // AfxSig, or for registered messages the address of the UINT holding the message
    // Every macro stores the handler as the generic AFX_PMSG, so the row's nSig is the only record
    // of its real type.
    AFX_PMSG pfn;   // handler
};

// A class's map holds its own rows and a way to reach its base class's map.
struct AFX_MSGMAP {
    // Points to the base class's GetThisMessageMap, so the base map is fetched by a call rather
    // than stored as an address.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    // First row of a table that ends with an AfxSig_end row.
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// nMessage of an entry whose message is registered at run time (nSig holds a const UINT*).
#define AFX_REGISTERED_MESSAGE_MARKER 0xC000

// Pointer to a no-argument void CWnd member. AFX_WND_HANDLER casts through it between the checked
// handler type and AFX_PMSG.
typedef void (CWnd::*AFX_PMSGW)();

// DECLARE_MESSAGE_MAP is in the core's CommandTarget.h (through WinDefs.h).

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }                                  \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap()                                                             \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        typedef baseClass TheBaseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// Closes the array opened by BEGIN_MESSAGE_MAP with an all-zero AfxSig_end row, then closes the
// function. The two macros must pair inside one body, because this one uses TheBaseClass and
// _messageEntries from the other and ends its brace. Both tables are function-local statics, built
// once and returned by address, and each links to TheBaseClass's map so a lookup can walk from a
// class to its bases. Every row between the two macros ends with a comma, which each ON_ macro
// supplies.
#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0                                                                            \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};                      \
    return &messageMap;                                                                                                \
    }

// Casts a handler of a CWnd-derived class to the stored type, checking its signature first.
#define AFX_WND_HANDLER(type, fn) ((AFX_PMSG)(AFX_PMSGW)(static_cast<type>(&ThisClass::fn)))
// ThisClass is defined only by BEGIN_MESSAGE_MAP, so this macro and AFX_WND_HANDLER compile only
// inside a map. The target is a CCmdTarget member pointer with no pass through AFX_PMSGW, so
// command and notification handlers need not belong to a window class.
#define AFX_CMD_HANDLER(type, fn) ((AFX_PMSG)(static_cast<type>(&ThisClass::fn)))

// ---- commands ----
#define ON_COMMAND(id, fn)                                                                                             \
    {WM_COMMAND,       CN_COMMAND,  (UINT)(WORD)(id),                                                                  \
     (UINT)(WORD)(id), AfxSigCmd_v, AFX_CMD_HANDLER(void(CCmdTarget::*)(), fn)},
// Matches ids from id to idLast inclusive. ON_COMMAND_RANGE(100, 110, f) covers eleven commands
// and passes each one's id to f.
#define ON_COMMAND_RANGE(id, idLast, fn)                                                                               \
    {WM_COMMAND,           CN_COMMAND,  (UINT)(WORD)(id),                                                              \
     (UINT)(WORD)(idLast), AfxSigCmd_w, AFX_CMD_HANDLER(void(CCmdTarget::*)(UINT), fn)},
// Same signature as the EX range form, with the single id in both id fields.
#define ON_COMMAND_EX(id, fn)                                                                                          \
    {WM_COMMAND,       CN_COMMAND,   (UINT)(WORD)(id),                                                                 \
     (UINT)(WORD)(id), AfxSigCmd_bw, AFX_CMD_HANDLER(BOOL(CCmdTarget::*)(UINT), fn)},
#define ON_COMMAND_EX_RANGE(id, idLast, fn)                                                                            \
    {WM_COMMAND,           CN_COMMAND,   (UINT)(WORD)(id),                                                             \
     (UINT)(WORD)(idLast), AfxSigCmd_bw, AFX_CMD_HANDLER(BOOL(CCmdTarget::*)(UINT), fn)},
// CN_UPDATE_COMMAND_UI in nCode keeps this row apart from the ON_COMMAND row for the same id,
// since both rows use WM_COMMAND.
#define ON_UPDATE_COMMAND_UI(id, fn)                                                                                   \
    {WM_COMMAND,       CN_UPDATE_COMMAND_UI, (UINT)(WORD)(id),                                                         \
     (UINT)(WORD)(id), AfxSigCmdUI,          AFX_CMD_HANDLER(void(CCmdTarget::*)(CCmdUI*), fn)},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, fn)                                                                     \
    {WM_COMMAND,           CN_UPDATE_COMMAND_UI, (UINT)(WORD)(id),                                                     \
     (UINT)(WORD)(idLast), AfxSigCmdUI,          AFX_CMD_HANDLER(void(CCmdTarget::*)(CCmdUI*), fn)},
// The notification code goes in nCode, where ON_COMMAND puts CN_COMMAND; both rows are WM_COMMAND
// with the control's id.
#define ON_CONTROL(code, id, fn)                                                                                       \
    {WM_COMMAND,       (UINT)(WORD)(code), (UINT)(WORD)(id),                                                           \
     (UINT)(WORD)(id), AfxSigCmd_v,        AFX_CMD_HANDLER(void(CCmdTarget::*)(), fn)},
#define ON_CONTROL_RANGE(code, id, idLast, fn)                                                                         \
    {WM_COMMAND,           (UINT)(WORD)(code), (UINT)(WORD)(id),                                                       \
     (UINT)(WORD)(idLast), AfxSigCmd_w,        AFX_CMD_HANDLER(void(CCmdTarget::*)(UINT), fn)},
// WM_NOTIFY codes are often negative. The WORD cast keeps the low 16 bits, so a code of -2 is
// stored as 0xFFFE.
#define ON_NOTIFY(code, id, fn)                                                                                        \
    {WM_NOTIFY,        (UINT)(WORD)(code), (UINT)(WORD)(id),                                                           \
     (UINT)(WORD)(id), AfxSigNotify_v,     AFX_CMD_HANDLER(void(CCmdTarget::*)(NMHDR*, LRESULT*), fn)},
// The handler receives the matching id before the NMHDR and result pointers.
#define ON_NOTIFY_RANGE(code, id, idLast, fn)                                                                          \
    {WM_NOTIFY,        (UINT)(WORD)(code),                                                                             \
     (UINT)(WORD)(id), (UINT)(WORD)(idLast),                                                                           \
     AfxSigNotify_w,   AFX_CMD_HANDLER(void(CCmdTarget::*)(UINT, NMHDR*, LRESULT*), fn)},
#define ON_NOTIFY_EX(code, id, fn)                                                                                     \
    {WM_NOTIFY,        (UINT)(WORD)(code), (UINT)(WORD)(id),                                                           \
     (UINT)(WORD)(id), AfxSigNotify_bw,    AFX_CMD_HANDLER(BOOL(CCmdTarget::*)(UINT, NMHDR*, LRESULT*), fn)},
// Identical to ON_NOTIFY_EX except for the separate last id.
#define ON_NOTIFY_EX_RANGE(code, id, idLast, fn)                                                                       \
    {WM_NOTIFY,        (UINT)(WORD)(code),                                                                             \
     (UINT)(WORD)(id), (UINT)(WORD)(idLast),                                                                           \
     AfxSigNotify_bw,  AFX_CMD_HANDLER(BOOL(CCmdTarget::*)(UINT, NMHDR*, LRESULT*), fn)},

// ---- control notifications handled by the control itself ----
#define ON_CONTROL_REFLECT(code, fn)                                                                                   \
    {WM_REFLECT_BASE + WM_COMMAND, (UINT)(WORD)(code), 0, 0, AfxSigCmd_v, AFX_CMD_HANDLER(void(CCmdTarget::*)(), fn)},
// nID and nLastID are 0. The row is found by message and code alone, because the control handles
// its own notification.
#define ON_CONTROL_REFLECT_EX(code, fn)                                                                                \
    {WM_REFLECT_BASE + WM_COMMAND, (UINT)(WORD)(code), 0, 0, AfxSigCmd_b, AFX_CMD_HANDLER(BOOL(CCmdTarget::*)(), fn)},
#define ON_NOTIFY_REFLECT(code, fn)                                                                                    \
    {WM_REFLECT_BASE + WM_NOTIFY,                                                                                      \
     (UINT)(WORD)(code),                                                                                               \
     0,                                                                                                                \
     0,                                                                                                                \
     AfxSigNotify_v,                                                                                                   \
     AFX_CMD_HANDLER(void(CCmdTarget::*)(NMHDR*, LRESULT*), fn)},
#define ON_NOTIFY_REFLECT_EX(code, fn)                                                                                 \
    {WM_REFLECT_BASE + WM_NOTIFY,                                                                                      \
     (UINT)(WORD)(code),                                                                                               \
     0,                                                                                                                \
     0,                                                                                                                \
     AfxSigNotify_b,                                                                                                   \
     AFX_CMD_HANDLER(BOOL(CCmdTarget::*)(NMHDR*, LRESULT*), fn)},
// The handler names here are fixed: the class must declare CtlColor, HScroll or VScroll with
// exactly these signatures.
#define ON_WM_CTLCOLOR_REFLECT()                                                                                       \
    {WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, AfxSig_hDw, AFX_WND_HANDLER(HBRUSH(CWnd::*)(CDC*, UINT), CtlColor)},
#define ON_WM_HSCROLL_REFLECT()                                                                                        \
    {WM_REFLECT_BASE + WM_HSCROLL, 0, 0, 0, AfxSig_vwwx, AFX_WND_HANDLER(void(CWnd::*)(UINT, UINT), HScroll)},
#define ON_WM_VSCROLL_REFLECT()                                                                                        \
    {WM_REFLECT_BASE + WM_VSCROLL, 0, 0, 0, AfxSig_vwwx, AFX_WND_HANDLER(void(CWnd::*)(UINT, UINT), VScroll)},

// ---- user and registered messages, thread messages ----
#define ON_MESSAGE(message, fn)                                                                                        \
    {(UINT)(message), 0, 0, 0, AfxSig_lwl, AFX_WND_HANDLER(LRESULT(CWnd::*)(WPARAM, LPARAM), fn)},
// The address of the variable is stored, not its value, because a registered message number is
// known only at run time. The variable must therefore outlive every use of the static table. Every
// such row has the same marker in nMessage, so the rows differ by the variable's address.
#define ON_REGISTERED_MESSAGE(messageVariable, fn)                                                                     \
    {AFX_REGISTERED_MESSAGE_MARKER,                                                                                    \
     0,                                                                                                                \
     0,                                                                                                                \
     0,                                                                                                                \
     (UINT_PTR)(const UINT*)(&messageVariable),                                                                        \
     AFX_WND_HANDLER(LRESULT(CWnd::*)(WPARAM, LPARAM), fn)},
// Uses AFX_CMD_HANDLER rather than AFX_WND_HANDLER, so the handler may belong to any
// CCmdTarget-derived class.
#define ON_THREAD_MESSAGE(message, fn)                                                                                 \
    {(UINT)(message), 0, 0, 0, AfxSigThread_vwl, AFX_CMD_HANDLER(void(CCmdTarget::*)(WPARAM, LPARAM), fn)},

// ---- window messages ----
#define AFX_ON_WM(msg, sig, type, fn) {msg, 0, 0, 0, sig, AFX_WND_HANDLER(type, fn)},
// Each ON_WM_ macro fixes both the message and the handler name. The class must declare, for
// example, int OnCreate(LPCREATESTRUCT); a different name or signature fails to compile.
#define ON_WM_CREATE() AFX_ON_WM(WM_CREATE, AfxSig_is, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_NCCREATE() AFX_ON_WM(WM_NCCREATE, AfxSig_bs, BOOL (CWnd::*)(LPCREATESTRUCT), OnNcCreate)
#define ON_WM_DESTROY() AFX_ON_WM(WM_DESTROY, AfxSig_vv, void (CWnd::*)(), OnDestroy)
#define ON_WM_NCDESTROY() AFX_ON_WM(WM_NCDESTROY, AfxSig_vv, void (CWnd::*)(), OnNcDestroy)
#define ON_WM_PAINT() AFX_ON_WM(WM_PAINT, AfxSig_vv, void (CWnd::*)(), OnPaint)
#define ON_WM_NCPAINT() AFX_ON_WM(WM_NCPAINT, AfxSig_vv, void (CWnd::*)(), OnNcPaint)
#define ON_WM_CLOSE() AFX_ON_WM(WM_CLOSE, AfxSig_vv, void (CWnd::*)(), OnClose)
#define ON_WM_SYSCOLORCHANGE() AFX_ON_WM(WM_SYSCOLORCHANGE, AfxSig_vv, void (CWnd::*)(), OnSysColorChange)
#define ON_WM_CANCELMODE() AFX_ON_WM(WM_CANCELMODE, AfxSig_vv, void (CWnd::*)(), OnCancelMode)
#define ON_WM_CHILDACTIVATE() AFX_ON_WM(WM_CHILDACTIVATE, AfxSig_vv, void (CWnd::*)(), OnChildActivate)
#define ON_WM_QUERYNEWPALETTE() AFX_ON_WM(WM_QUERYNEWPALETTE, AfxSig_bv, BOOL (CWnd::*)(), OnQueryNewPalette)
#define ON_WM_GETDLGCODE() AFX_ON_WM(WM_GETDLGCODE, AfxSig_wv, UINT (CWnd::*)(), OnGetDlgCode)
#define ON_WM_SIZE() AFX_ON_WM(WM_SIZE, AfxSig_vwii, void (CWnd::*)(UINT, int, int), OnSize)
#define ON_WM_MOVE() AFX_ON_WM(WM_MOVE, AfxSig_vii, void (CWnd::*)(int, int), OnMove)
// Client-area mouse handlers get the key-state flags as the UINT and the cursor position as a
// CPoint.
#define ON_WM_LBUTTONDOWN() AFX_ON_WM(WM_LBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON_WM(WM_LBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_ON_WM(WM_LBUTTONDBLCLK, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_ON_WM(WM_RBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_ON_WM(WM_RBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_ON_WM(WM_RBUTTONDBLCLK, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_ON_WM(WM_MBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_ON_WM(WM_MBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnMButtonUp)
#define ON_WM_MOUSEMOVE() AFX_ON_WM(WM_MOUSEMOVE, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnMouseMove)
// The short carries the signed wheel delta.
#define ON_WM_MOUSEWHEEL() AFX_ON_WM(WM_MOUSEWHEEL, AfxSig_bwsp, BOOL (CWnd::*)(UINT, short, CPoint), OnMouseWheel)
// Non-client mouse handlers take the hit-test code as their UINT, which CMiniDockFrameWnd's
// handlers compare with HTCAPTION.
#define ON_WM_NCLBUTTONDOWN() AFX_ON_WM(WM_NCLBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() AFX_ON_WM(WM_NCLBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK()                                                                                        \
    AFX_ON_WM(WM_NCLBUTTONDBLCLK, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnNcLButtonDblClk)
#define ON_WM_NCRBUTTONDOWN() AFX_ON_WM(WM_NCRBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnNcRButtonDown)
#define ON_WM_NCMBUTTONDOWN() AFX_ON_WM(WM_NCMBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnNcMButtonDown)
#define ON_WM_NCMOUSEMOVE() AFX_ON_WM(WM_NCMOUSEMOVE, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnNcMouseMove)
// The LRESULT is the hit-test code, such as HTCAPTION.
#define ON_WM_NCHITTEST() AFX_ON_WM(WM_NCHITTEST, AfxSig_lp, LRESULT (CWnd::*)(CPoint), OnNcHitTest)
#define ON_WM_NCACTIVATE() AFX_ON_WM(WM_NCACTIVATE, AfxSig_bb, BOOL (CWnd::*)(BOOL), OnNcActivate)
#define ON_WM_NCCALCSIZE()                                                                                             \
    AFX_ON_WM(WM_NCCALCSIZE, AfxSig_vCALC, void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*), OnNcCalcSize)
#define ON_WM_ENABLE() AFX_ON_WM(WM_ENABLE, AfxSig_vb, void (CWnd::*)(BOOL), OnEnable)
#define ON_WM_ERASEBKGND() AFX_ON_WM(WM_ERASEBKGND, AfxSig_bD, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_KEYDOWN() AFX_ON_WM(WM_KEYDOWN, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() AFX_ON_WM(WM_KEYUP, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_SYSKEYDOWN() AFX_ON_WM(WM_SYSKEYDOWN, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_ON_WM(WM_SYSKEYUP, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnSysKeyUp)
#define ON_WM_CHAR() AFX_ON_WM(WM_CHAR, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_SYSCHAR() AFX_ON_WM(WM_SYSCHAR, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnSysChar)
#define ON_WM_SHOWWINDOW() AFX_ON_WM(WM_SHOWWINDOW, AfxSig_vbw, void (CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_SETCURSOR() AFX_ON_WM(WM_SETCURSOR, AfxSig_bWww, BOOL (CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_MOUSEACTIVATE()                                                                                          \
    AFX_ON_WM(WM_MOUSEACTIVATE, AfxSig_iWww, int (CWnd::*)(CWnd*, UINT, UINT), OnMouseActivate)
#define ON_WM_CONTEXTMENU() AFX_ON_WM(WM_CONTEXTMENU, AfxSig_vWp, void (CWnd::*)(CWnd*, CPoint), OnContextMenu)
// The CWnd* names the other window in the focus change.
#define ON_WM_SETFOCUS() AFX_ON_WM(WM_SETFOCUS, AfxSig_vW, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_ON_WM(WM_KILLFOCUS, AfxSig_vW, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_PALETTECHANGED() AFX_ON_WM(WM_PALETTECHANGED, AfxSig_vW, void (CWnd::*)(CWnd*), OnPaletteChanged)
#define ON_WM_CAPTURECHANGED() AFX_ON_WM(WM_CAPTURECHANGED, AfxSig_vW, void (CWnd::*)(CWnd*), OnCaptureChanged)
#define ON_WM_HSCROLL() AFX_ON_WM(WM_HSCROLL, AfxSig_vwwW, void (CWnd::*)(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_VSCROLL() AFX_ON_WM(WM_VSCROLL, AfxSig_vwwW, void (CWnd::*)(UINT, UINT, CScrollBar*), OnVScroll)
#define ON_WM_SYSCOMMAND() AFX_ON_WM(WM_SYSCOMMAND, AfxSig_vwl, void (CWnd::*)(UINT, LPARAM), OnSysCommand)
#define ON_WM_MDIACTIVATE() AFX_ON_WM(WM_MDIACTIVATE, AfxSig_vbWW, void (CWnd::*)(BOOL, CWnd*, CWnd*), OnMDIActivate)
#define ON_WM_ENTERIDLE() AFX_ON_WM(WM_ENTERIDLE, AfxSig_vwW, void (CWnd::*)(UINT, CWnd*), OnEnterIdle)
#define ON_WM_WINDOWPOSCHANGING()                                                                                      \
    AFX_ON_WM(WM_WINDOWPOSCHANGING, AfxSig_vPOS, void (CWnd::*)(WINDOWPOS*), OnWindowPosChanging)
#define ON_WM_WINDOWPOSCHANGED()                                                                                       \
    AFX_ON_WM(WM_WINDOWPOSCHANGED, AfxSig_vPOS, void (CWnd::*)(WINDOWPOS*), OnWindowPosChanged)
#define ON_WM_TIMER() AFX_ON_WM(WM_TIMER, AfxSig_vt, void (CWnd::*)(UINT_PTR), OnTimer)
#define ON_WM_SETTINGCHANGE() AFX_ON_WM(WM_SETTINGCHANGE, AfxSig_vws, void (CWnd::*)(UINT, LPCTSTR), OnSettingChange)
// The UINT is the submenu's position, and the BOOL marks the window menu.
#define ON_WM_INITMENUPOPUP()                                                                                          \
    AFX_ON_WM(WM_INITMENUPOPUP, AfxSig_vMwb, void (CWnd::*)(CMenu*, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_ACTIVATE() AFX_ON_WM(WM_ACTIVATE, AfxSig_vwWb, void (CWnd::*)(UINT, CWnd*, BOOL), OnActivate)
// The int carries the message's control id, which is 0 when a menu sends the message.
#define ON_WM_DRAWITEM() AFX_ON_WM(WM_DRAWITEM, AfxSig_vOWNER, void (CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM()                                                                                            \
    AFX_ON_WM(WM_MEASUREITEM, AfxSig_vMEASURE, void (CWnd::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
// Returns the brush that paints the control's background.
#define ON_WM_CTLCOLOR() AFX_ON_WM(WM_CTLCOLOR, AfxSig_hDWw, HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)
#define ON_WM_ACTIVATEAPP() AFX_ON_WM(WM_ACTIVATEAPP, AfxSig_vbd, void (CWnd::*)(BOOL, DWORD), OnActivateApp)
#define ON_WM_GETMINMAXINFO() AFX_ON_WM(WM_GETMINMAXINFO, AfxSig_vMMI, void (CWnd::*)(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_MENUSELECT() AFX_ON_WM(WM_MENUSELECT, AfxSig_vwwh, void (CWnd::*)(UINT, UINT, HMENU), OnMenuSelect)
#define ON_WM_SIZING() AFX_ON_WM(WM_SIZING, AfxSig_vwr, void (CWnd::*)(UINT, LPRECT), OnSizing)
#define ON_WM_MOVING() AFX_ON_WM(WM_MOVING, AfxSig_vwr, void (CWnd::*)(UINT, LPRECT), OnMoving)
#define ON_WM_MBUTTONDBLCLK() AFX_ON_WM(WM_MBUTTONDBLCLK, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnMButtonDblClk)
#define ON_WM_NCRBUTTONUP() AFX_ON_WM(WM_NCRBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnNcRButtonUp)
#define ON_WM_NCMBUTTONUP() AFX_ON_WM(WM_NCMBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnNcMButtonUp)
#define ON_WM_NCRBUTTONDBLCLK()                                                                                        \
    AFX_ON_WM(WM_NCRBUTTONDBLCLK, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnNcRButtonDblClk)
// The macro is named after the handler, not the message: it binds WM_HELP to OnHelpInfo.
#define ON_WM_HELPINFO() AFX_ON_WM(WM_HELP, AfxSig_bHELPINFO, BOOL (CWnd::*)(HELPINFO*), OnHelpInfo)
#define ON_WM_COMPAREITEM()                                                                                            \
    AFX_ON_WM(WM_COMPAREITEM, AfxSig_iCOMPARE, int (CWnd::*)(int, LPCOMPAREITEMSTRUCT), OnCompareItem)
#define ON_WM_DELETEITEM()                                                                                             \
    AFX_ON_WM(WM_DELETEITEM, AfxSig_vDELETE, void (CWnd::*)(int, LPDELETEITEMSTRUCT), OnDeleteItem)
// Shares AfxSig_vwl with ON_WM_SYSCOMMAND: a UINT and the raw LPARAM.
#define ON_WM_PARENTNOTIFY() AFX_ON_WM(WM_PARENTNOTIFY, AfxSig_vwl, void (CWnd::*)(UINT, LPARAM), OnParentNotify)
#define ON_WM_ENTERMENULOOP() AFX_ON_WM(WM_ENTERMENULOOP, AfxSig_vb, void (CWnd::*)(BOOL), OnEnterMenuLoop)
#define ON_WM_EXITMENULOOP() AFX_ON_WM(WM_EXITMENULOOP, AfxSig_vb, void (CWnd::*)(BOOL), OnExitMenuLoop)
#define ON_WM_INITMENU() AFX_ON_WM(WM_INITMENU, AfxSig_vM, void (CWnd::*)(CMenu*), OnInitMenu)
#define ON_WM_QUERYDRAGICON() AFX_ON_WM(WM_QUERYDRAGICON, AfxSig_hv, HCURSOR (CWnd::*)(), OnQueryDragIcon)
// Both style macros share one signature; the int says which style set is changing.
#define ON_WM_STYLECHANGING()                                                                                          \
    AFX_ON_WM(WM_STYLECHANGING, AfxSig_viSS, void (CWnd::*)(int, LPSTYLESTRUCT), OnStyleChanging)
#define ON_WM_STYLECHANGED() AFX_ON_WM(WM_STYLECHANGED, AfxSig_viSS, void (CWnd::*)(int, LPSTYLESTRUCT), OnStyleChanged)
#define ON_WM_ENTERSIZEMOVE() AFX_ON_WM(WM_ENTERSIZEMOVE, AfxSig_vv, void (CWnd::*)(), OnEnterSizeMove)
#define ON_WM_EXITSIZEMOVE() AFX_ON_WM(WM_EXITSIZEMOVE, AfxSig_vv, void (CWnd::*)(), OnExitSizeMove)
#define ON_WM_MENUCHAR() AFX_ON_WM(WM_MENUCHAR, AfxSig_lwwM, LRESULT (CWnd::*)(UINT, UINT, CMenu*), OnMenuChar)
#define ON_WM_DROPFILES() AFX_ON_WM(WM_DROPFILES, AfxSig_vh, void (CWnd::*)(HDROP), OnDropFiles)

// Control notification shorthands.
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
// Each shorthand is ON_CONTROL with its notification code filled in, so it takes a plain void ()
// handler for one control id.
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
// A static control sends STN_CLICKED only when it has the SS_NOTIFY style.
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)
