// Layout faults of a dialog, measured on its windows.
#include "harness/DialogLayout.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace harness {

namespace {

// The room a check box or radio button keeps for its box, and a push button for its edges, in pixels.
const int kCheckMarkRoom = 16;
const int kButtonEdgeRoom = 4;
// A group box's frame line runs this far inside its rectangle at the sides and the bottom.
const int kGroupFrameInset = 2;

// A snapshot of one child window taken once by VisibleControls; its text, style and rectangle are
// not read again during the checks.
struct Control {
    HWND hwnd;
    int id;
    std::string className;
    std::string text;
    LONG style;
    RECT rect;  // in the dialog's client coordinates
};

std::string ClassOf(HWND hwnd)
{
    char name[64] = {};
    ::GetClassNameA(hwnd, name, sizeof name);
    return name;
}

std::string TextOf(HWND hwnd)
{
    // Text longer than the buffer is cut, so at most 511 characters are named or measured.
    char text[512] = {};
    ::GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

bool IsClass(const Control& c, const char* name) { return _stricmp(c.className.c_str(), name) == 0; }

// The mask keeps only the button type, since other style bits such as BS_MULTILINE share the word.
bool IsGroupBox(const Control& c) { return IsClass(c, "Button") && (c.style & BS_TYPEMASK) == BS_GROUPBOX; }

// For example id 1001 with text OK gives 1001 "OK"; a control without text is named by its id
// alone.
std::string Name(const Control& c)
{
    std::ostringstream out;
    out << c.id;
    if (!c.text.empty())
        out << " \"" << c.text << "\"";
    return out.str();
}

std::vector<Control> VisibleControls(HWND hDlg)
{
    std::vector<Control> controls;
    // Only direct children, in z-order, are listed; hidden ones are left out so they are never
    // reported.
    for (HWND child = ::GetWindow(hDlg, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child))
            continue;
        Control c{child, ::GetDlgCtrlID(child), ClassOf(child), TextOf(child),
                  static_cast<LONG>(::GetWindowLongA(child, GWL_STYLE)), {}};
        ::GetWindowRect(child, &c.rect);
        ::MapWindowPoints(HWND_DESKTOP, hDlg, reinterpret_cast<POINT*>(&c.rect), 2);
        controls.push_back(c);
    }
    return controls;
}

bool Intersect(const RECT& a, const RECT& b)
{
    RECT r;
    // IntersectRect treats right and bottom as outside, so controls that only touch at an edge are
    // not reported.
    return ::IntersectRect(&r, &a, &b) != FALSE;
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// An up-down control sits against its buddy's edge: the two are one control to the eye.
bool AreBuddies(const Control& a, const Control& b)
{
    // Both orders are tried, so it does not matter which of the pair is the up-down control.
    for (const auto& [updown, other] : {std::make_pair(&a, &b), std::make_pair(&b, &a)}) {
        if (IsClass(*updown, UPDOWN_CLASSA) &&
            reinterpret_cast<HWND>(::SendMessageA(updown->hwnd, UDM_GETBUDDY, 0, 0)) == other->hwnd)
            return true;
    }
    return false;
}

// Where a group box's frame lies: its title's half height from the top, the frame inset at the other sides.
RECT GroupInterior(const Control& group)
{
    TEXTMETRICA tm = {};
    HDC dc = ::GetDC(group.hwnd);
    HFONT font = reinterpret_cast<HFONT>(::SendMessageA(group.hwnd, WM_GETFONT, 0, 0));
    // Without a font set on the group box, the DC's own font is measured.
    HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
    ::GetTextMetricsA(dc, &tm);
    if (old)
        ::SelectObject(dc, old);
    ::ReleaseDC(group.hwnd, dc);
    RECT r = group.rect;
    r.left += kGroupFrameInset;
    r.right -= kGroupFrameInset;
    r.bottom -= kGroupFrameInset;
    // For example a font 13 pixels high moves the top down by (13 + 1) / 2 + 1 = 8 pixels.
    r.top += (tm.tmHeight + 1) / 2 + 1;
    return r;
}

// The text a drop-down list shows in its box.
std::string ShownComboText(HWND hCombo)
{
    const LRESULT sel = ::SendMessageA(hCombo, CB_GETCURSEL, 0, 0);
    // With nothing selected the box shows no text, which TextFits counts as fitting.
    if (sel == CB_ERR)
        return "";
    const LRESULT length = ::SendMessageA(hCombo, CB_GETLBTEXTLEN, sel, 0);
    // One more byte for the terminator; a negative length is taken as zero.
    std::string text(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
    ::SendMessageA(hCombo, CB_GETLBTEXT, sel, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(std::strlen(text.c_str()));
    return text;
}

}  // namespace

SIZE TextExtent(HWND hControl, const std::string& text, int wrapWidth)
{
    HDC dc = ::GetDC(hControl);
    HFONT font = reinterpret_cast<HFONT>(::SendMessageA(hControl, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
    // With wrapWidth 0 and DT_SINGLELINE, DT_CALCRECT widens the rectangle to the whole line; with
    // a positive width it grows taller as the words break.
    RECT r = {0, 0, wrapWidth, 0};
    ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r,
                DT_CALCRECT | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    if (old)
        ::SelectObject(dc, old);
    ::ReleaseDC(hControl, dc);
    return {r.right - r.left, r.bottom - r.top};
}

int TextWidth(HWND hControl, const std::string& text) { return TextExtent(hControl, text, 0).cx; }

bool TextFits(HWND hControl)
{
    const std::string className = ClassOf(hControl);
    const LONG style = ::GetWindowLongA(hControl, GWL_STYLE);
    RECT client = {};
    ::GetClientRect(hControl, &client);
    int room = client.right - client.left;
    std::string text = TextOf(hControl);
    if (_stricmp(className.c_str(), "Edit") == 0) {
        RECT format = {};
        ::SendMessageA(hControl, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
        // An edit's formatting rectangle leaves out its margins, so that is the room its text has.
        room = format.right - format.left;
    } else if (_stricmp(className.c_str(), "ComboBox") == 0) {
        COMBOBOXINFO info = {};
        info.cbSize = sizeof info;
        // A drop-down list whose parts cannot be read is taken to fit.
        if (!::GetComboBoxInfo(hControl, &info))
            return true;
        room = info.rcItem.right - info.rcItem.left;
        text = ShownComboText(hControl);
    } else if (_stricmp(className.c_str(), "Button") == 0) {
        const LONG type = style & BS_TYPEMASK;
        if (type == BS_GROUPBOX || type == BS_OWNERDRAW)
            return true;
        const bool mark = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                          type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE;
        // For example a check box 100 pixels wide leaves 84 pixels for its text, a push button 96.
        room -= mark ? kCheckMarkRoom : kButtonEdgeRoom;
        // A button of several lines breaks its text at words: it must fit in the height as well.
        if ((style & BS_MULTILINE) && !text.empty()) {
            const SIZE size = TextExtent(hControl, text, room);
            return size.cx <= room && size.cy <= client.bottom - client.top;
        }
    } else if (_stricmp(className.c_str(), "Static") == 0) {
        const LONG type = style & SS_TYPEMASK;
        // Only text statics are measured, always on one line; icons, frames and other kinds pass.
        if (type != SS_LEFT && type != SS_RIGHT && type != SS_CENTER && type != SS_LEFTNOWORDWRAP)
            return true;
    } else {
        // Any other class, such as a list box, is not measured.
        return true;
    }
    return text.empty() || TextWidth(hControl, text) <= room;
}

std::vector<std::string> FindLayoutFaults(HWND hDlg)
{
    std::vector<std::string> faults;
    const std::vector<Control> controls = VisibleControls(hDlg);
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& a = controls[i];
        if (!TextFits(a.hwnd))
            faults.push_back("the text of " + Name(a) + " does not fit");
        // Starting j after i compares each pair once.
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& b = controls[j];
            // A pair with a group box is checked only for crossing its frame, never for plain
            // overlap; a control wholly outside the box or wholly within its frame passes, and two
            // group boxes are never compared.
            if (IsGroupBox(a) || IsGroupBox(b)) {
                const Control& group = IsGroupBox(a) ? a : b;
                const Control& other = IsGroupBox(a) ? b : a;
                if (!IsGroupBox(other) && Intersect(other.rect, group.rect) &&
                    !Inside(other.rect, GroupInterior(group)))
                    faults.push_back(Name(other) + " crosses the border of group " + Name(group));
                continue;
            }
            if (Intersect(a.rect, b.rect) && !AreBuddies(a, b))
                faults.push_back(Name(a) + " overlaps " + Name(b));
        }
    }
    return faults;
}

}  // namespace harness
