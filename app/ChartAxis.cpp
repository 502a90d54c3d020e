// A chart axis and its settings line.
#include "ChartAxis.h"

#include "shell/Assert.h"
#include "ChartDataTypes.h"
#include "shell/ErrorCode.h"

// An invalid type ends the program in the table lookups below, not here.
void CChartAxis::Set(int type, int mode)
{
    FAIL_IF(mode < 0 || mode >= CHART_NUM_RANGE_MODES);
    m_DataType = type;
    m_Channel = GetDataTypeChannel(type);
    m_Label = GetDataTypeLabel(type);
    m_Units = GetDataTypeUnits(type);
    m_RangeMode = static_cast<short>(mode);
    if (mode != 0)
        GetDataTypeRange(type, mode, &m_Min, &m_Max);
}

void CChartAxis::WriteSettings(FILE* file) const
{
    if (std::fprintf(file, "%d %d\n", m_DataType, static_cast<int>(m_RangeMode)) < 0)
        throw kErrorFileWrite;
}

void CChartAxis::ReadSettings(FILE* file)
{
    int type, mode;
    // The trailing \n in the format skips the line end and any blank space before the next line.
    if (std::fscanf(file, "%d %d\n", &type, &mode) != 2)
        throw kErrorFileRead;
    // Checked here so that a bad file gives an error code instead of reaching the program-ending
    // checks in Set.
    if (type < 0 || type >= CHART_NUM_DATA_TYPES || mode < 0 || mode >= CHART_NUM_RANGE_MODES)
        throw kErrorFileValue;
    Set(type, mode);
}
