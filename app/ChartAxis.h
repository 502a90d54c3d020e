// CChartAxis: one axis of a chart view, a data type with its channel, label and unit text, and a range
// mode with the limits it gives; and its line in the chart settings block.
#pragma once

#include <cstdio>

struct CChartAxis {
    // Type 0..70 with its table values, and mode 0..3: modes 1 to 3 take the type's Low, Mid or Hi
    // limits; Auto-Range (0) keeps whatever limits the axis held. Anything else is a program error.
    void Set(int type, int mode);
    void SetDataType(int type) { Set(type, m_RangeMode); }
    void SetRangeMode(int mode) { Set(m_DataType, mode); }

    // "%d %d\n": data type and range mode. Write throws 80; Read 81 (no pair) or 83 (a type outside
    // 0..70 or a mode outside 0..3) and sets the axis from the table, not the limits from the file.
    void WriteSettings(FILE* file) const;
    void ReadSettings(FILE* file);

    int m_DataType = 0;
    int m_Channel = 0;
    const char* m_Label = "(None)";
    const char* m_Units = " ";
    short m_RangeMode = 0;
    int m_Min = 0, m_Max = 0;
};
