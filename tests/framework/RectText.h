// A rectangle as "left,top,right,bottom", for messages and comparisons of layouts.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <string>

inline std::string Str(const CRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}
