// What a person would call a fault in a dialog's layout, read from the real windows: visible controls
// that overlap, a control that crosses the border of a group box, and a text that does not fit in its
// static, button, edit or drop-down list.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace harness {

// One line per fault found among the visible child controls of the dialog (or property page), naming the
// controls by id and text; empty when there is none.
std::vector<std::string> FindLayoutFaults(HWND hDlg);

// Whether the control's text (its window text, for an edit or a drop-down list the text it shows) fits in
// the space the control gives it, in the control's font: on one line, or for a button of several lines
// (BS_MULTILINE) broken at its words within the button's width and height.
bool TextFits(HWND hControl);
// The width of the text in the control's font, in pixels.
int TextWidth(HWND hControl, const std::string& text);
// The text's width and height in the control's font: on one line, or broken at words within wrapWidth
// when it is positive (a word wider than that widens it).
SIZE TextExtent(HWND hControl, const std::string& text, int wrapWidth);

}  // namespace harness
