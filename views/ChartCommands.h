// The command tables of a chart view's context menu: which data type or range mode each data or range
// command of the X, Y1 and Y2 axes selects.
#pragma once

struct ChartCommand {
    int id;     // command id
    int value;  // data type 0..70 or range mode 0..3
};

enum ChartCommandTableId {
    CHART_CMDS_X_DATA,    // types 1, 2
    CHART_CMDS_Y1_DATA,   // types 1..70
    CHART_CMDS_Y2_DATA,   // types 0..70
    CHART_CMDS_X_RANGE,   // modes 0..3
    CHART_CMDS_Y1_RANGE,
    CHART_CMDS_Y2_RANGE,
    CHART_NUM_COMMAND_TABLES
};

struct ChartCommandTable {
    const ChartCommand* commands;
    int count;
};

// A table by its id; an id outside the enumeration is a program error.
ChartCommandTable GetChartCommandTable(int table);
// The value a command carries in the table; false (and *value untouched) when the table has no such id.
bool FindChartCommandValue(int table, int commandId, int* value);
// The command of the table that carries the value; 0 when none does.
int FindChartCommandId(int table, int value);
