// The window side of the chart settings: measuring the data zones' limit texts.
#include "ChartSettings.h"

#include <windows.h>

#include <algorithm>

int CDataZoneSet::GetMaxLabelWidth(HDC dc) const
{
    int widest = 0;
    for (int i = 0; i < m_Count; ++i) {
        for (const CString* text : {&m_Zones[i].m_LowerText, &m_Zones[i].m_UpperText}) {
            SIZE size = {0, 0};
            ::GetTextExtentPoint32A(dc, text->GetString(), text->GetLength(), &size);
            widest = std::max(widest, static_cast<int>(size.cx));
        }
    }
    return widest;
}
