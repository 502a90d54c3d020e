// The chart view's command tables. Each runs up by one from its first command id and its first value;
// the build checks that.
#include "ChartCommands.h"

#include "shell/Assert.h"
#include "ChartCommandIds.h"
#include "ChartDataTypes.h"

#include <array>
#include <cstddef>

namespace {

// Entry k gets id firstId + k and value firstValue + k; for example, a table built from first id F
// and first value 1 maps command F + 5 to value 6.
template <std::size_t N> constexpr std::array<ChartCommand, N> MakeTable(int firstId, int firstValue)
{
    std::array<ChartCommand, N> table{};
    for (std::size_t k = 0; k < N; ++k)
        table[k] = ChartCommand{firstId + static_cast<int>(k), firstValue + static_cast<int>(k)};
    return table;
}

// The lookups below find an entry by subtracting the first id instead of searching, so they are
// correct only while this holds.
template <std::size_t N> constexpr bool IdsRunUpByOne(const std::array<ChartCommand, N>& table)
{
    for (std::size_t k = 1; k < N; ++k)
        if (table[k].id != table[k - 1].id + 1)
            return false;
    return true;
}

constexpr auto kXData = MakeTable<2>(ID_CHART_XDATA_FIRST, 1);
// Y1 starts at value 1, so it holds one entry fewer than Y2, which also offers value 0.
constexpr auto kY1Data = MakeTable<CHART_NUM_DATA_TYPES - 1>(ID_CHART_Y1DATA_FIRST, 1);
constexpr auto kY2Data = MakeTable<CHART_NUM_DATA_TYPES>(ID_CHART_Y2DATA_FIRST, 0);
constexpr auto kXRange = MakeTable<CHART_NUM_RANGE_MODES>(ID_CHART_XRANGE_FIRST, 0);
constexpr auto kY1Range = MakeTable<CHART_NUM_RANGE_MODES>(ID_CHART_Y1RANGE_FIRST, 0);
constexpr auto kY2Range = MakeTable<CHART_NUM_RANGE_MODES>(ID_CHART_Y2RANGE_FIRST, 0);

static_assert(IdsRunUpByOne(kXData) && IdsRunUpByOne(kY1Data) && IdsRunUpByOne(kY2Data) && IdsRunUpByOne(kXRange) &&
                  IdsRunUpByOne(kY1Range) && IdsRunUpByOne(kY2Range),
              "chart command ids must be consecutive");
// The data groups must not run into the range groups that sit between them.
static_assert(kY1Data.back().id < ID_CHART_XRANGE_FIRST && kY2Range.back().id < ID_CHART_Y2DATA_FIRST,
              "chart command groups overlap");

// Indexed by ChartCommandTableId, so the order here must match the enumeration's order; each entry
// points into one of the static arrays above.
const ChartCommandTable kTables[CHART_NUM_COMMAND_TABLES] = {
    {kXData.data(), static_cast<int>(kXData.size())},     {kY1Data.data(), static_cast<int>(kY1Data.size())},
    {kY2Data.data(), static_cast<int>(kY2Data.size())},   {kXRange.data(), static_cast<int>(kXRange.size())},
    {kY1Range.data(), static_cast<int>(kY1Range.size())}, {kY2Range.data(), static_cast<int>(kY2Range.size())},
};

}  // namespace

ChartCommandTable GetChartCommandTable(int table)
{
    FAIL_IF(table < 0 || table >= CHART_NUM_COMMAND_TABLES);
    return kTables[table];
}

bool FindChartCommandValue(int table, int commandId, int* value)
{
    const ChartCommandTable t = GetChartCommandTable(table);
    // This works only because ids run up by one: with first id F, command F + 3 gives offset 3 and
    // the value at that entry, while an id below F or past the last entry returns false.
    const int offset = commandId - t.commands[0].id;
    if (offset < 0 || offset >= t.count)
        return false;
    *value = t.commands[offset].value;
    return true;
}

int FindChartCommandId(int table, int value)
{
    const ChartCommandTable t = GetChartCommandTable(table);
    // Values also run up by one, so the same subtraction applies: in the X data table value 2
    // gives offset 1 and id ID_CHART_XDATA_FIRST + 1, while value 0 gives offset -1 and the result
    // 0.
    const int offset = value - t.commands[0].value;
    return offset >= 0 && offset < t.count ? t.commands[offset].id : 0;
}
