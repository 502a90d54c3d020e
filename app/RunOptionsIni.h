// The lines of Corvane.ini that the run options own: their block and the thread count's line after it, as
// the file's reader takes them and a save replaces them (RunOptions.cpp).
#pragma once

#include <cstddef>
#include <string>

// Where those lines end in the text of Corvane.ini read whole (every line ending in "\n"): from its start,
// each line in turn that reads whole as the block's next line, and after a whole block the thread count's
// line when it reads. Lines that hold only white space (blanks, tabs, form feeds, vertical tabs) before the
// block and between its lines are stepped over and belong to it, as a reader of numbers steps over any
// white space. All from the end on is others': a section, a line added by hand, an older or shorter block's
// end, the blank lines after the last line taken.
size_t EndOfRunOptionLines(const std::string& iniText);
