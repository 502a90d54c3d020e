// The characters a numeric field lets through while the user types: digits, Backspace, one decimal
// point (a comma counts as one) and one minus sign. The text as a whole is checked by the parameter
// when the field loses the focus, so an isolated "-" or "." may remain here.
#pragma once

// The whole text counts as selected when the selection is not empty and runs from 0 to the text's end.
bool IsWholeTextSelected(int selectionStart, int selectionEnd, int textLength);

// The character to hand on to the edit control for a typed character, given the control's current
// text: the character itself, '.' for an accepted ',', or 0 when the character is refused.
unsigned int NumericCharToPass(unsigned int typed, const char* text, bool wholeTextSelected);
