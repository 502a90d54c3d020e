// The charting library's handle and property interface: charts, text areas, data handles, style records,
// map/unmap. Portable: no window types here (see chart2d.h for the window side).
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Opaque handles. They carry a slot number and a generation, never an address: a stale or foreign handle
// is recognised and refused instead of being followed.
typedef struct ChtChartTag* CHT_CHART;
typedef struct ChtTextAreaTag* CHT_TEXTAREA;
typedef struct ChtDataTag* CHT_DATA;

// A series or line style record. Callers address it as an array of 32-bit fields numbered from 0.
typedef struct ChtStyle {
    int32_t m_Pattern;       // 0: line pattern (CHT_PATTERN_...)
    int32_t m_Reserved1;     // 1
    uint32_t m_Color;        // 2: line colour (0x00BBGGRR)
    int32_t m_Width;         // 3: line width in pixels
    int32_t m_MarkerStyle;   // 4: point marker (CHT_MARKER_...); 1 = none
    uint32_t m_MarkerColor;  // 5: point marker colour
    int32_t m_MarkerSize;    // 6: point marker size in pixels
    int32_t m_Reserved7;     // 7
} ChtStyle;

enum {
    CHT_PATTERN_DEFAULT = 0,  // solid
    CHT_PATTERN_NONE = 1,     // no line (markers only)
    CHT_PATTERN_DOT = 2,
    CHT_PATTERN_SOLID = 3,
    CHT_PATTERN_DASH = 4,
};

enum {
    CHT_MARKER_NONE = 1,
    CHT_MARKER_DOT = 2,
    CHT_MARKER_SQUARE = 3,
    CHT_MARKER_CIRCLE = 4,
    CHT_MARKER_TRIANGLE = 5,
    CHT_MARKER_CROSS = 6,
    CHT_MARKER_PLUS = 7,
};

// Display modes of a data set: only CHT_DISPLAY_SHOWN is drawn and auto-ranged.
enum { CHT_DISPLAY_SHOWN = 1, CHT_DISPLAY_OFF = 2, CHT_DISPLAY_HIDDEN = 3 };

// Result of ChtMap: the data values under a pixel; CHT_NO_VALUE when the pixel lies outside the data area.
typedef struct ChtMapResult {
    int32_t m_PixelX;    // byte 0
    int32_t m_PixelY;    // byte 4
    int32_t m_Inside;    // byte 8: 1 when the pixel lies in the data area
    int32_t m_Axis;      // byte 12: the axis the y value belongs to (1 Y, 2 Y2)
    double m_X;          // byte 16
    double m_Y;          // byte 24
} ChtMapResult;

// Result of ChtUnmap (32 bytes): the pixel of a data point, -1 and -1 when it cannot be placed.
typedef struct ChtUnmapResult {
    int32_t m_PixelX;
    int32_t m_PixelY;
    int32_t m_Inside;
    int32_t m_Axis;
    double m_X;
    double m_Y;
} ChtUnmapResult;

#define CHT_NO_VALUE 1e308

CHT_CHART ChtCreate(void);
int ChtDestroy(CHT_CHART chart);

// Pairs of (property id, value) closed by 0. The value's type is the property's kind (ChtPropertyKind):
// int32_t (integers, flags, colours), double, or a pointer-sized value (fonts, data handles, style records,
// label arrays). Get writes through an out pointer of that type. Both return 1, or 0 on a bad handle.
int ChtSetValues(CHT_CHART chart, ...);
int ChtGetValues(CHT_CHART chart, ...);

CHT_TEXTAREA ChtTextAreaCreate(CHT_CHART chart);
int ChtTextAreaSetValues(CHT_TEXTAREA area, ...);
int ChtTextAreaGetValues(CHT_TEXTAREA area, ...);
int ChtTextAreaDestroy(CHT_TEXTAREA area);

// Data of `sets` x `points` (x, y) pairs; `dims` must be 2. New elements are 0.0; every set is shown and
// drawn over all its points.
CHT_DATA ChtDataCreate(int dims, int sets, int points);
int ChtDataDestroy(CHT_DATA data);
int ChtDataGetNSets(CHT_DATA data);
int ChtDataGetNPoints(CHT_DATA data, int set);
int ChtDataSetXElement(CHT_DATA data, int set, int point, double value);
int ChtDataSetYElement(CHT_DATA data, int set, int point, double value);
int ChtDataGetXElementIndirect(CHT_DATA data, int set, int point, double* out);
int ChtDataGetYElementIndirect(CHT_DATA data, int set, int point, double* out);
// The drawn range; indices are clamped to the set's points (a last index past the end means "to the end").
int ChtDataSetFirstPoint(CHT_DATA data, int set, int index);
int ChtDataSetLastPoint(CHT_DATA data, int set, int index);
int ChtDataGetFirstPoint(CHT_DATA data, int set);
int ChtDataGetLastPoint(CHT_DATA data, int set);
int ChtDataSetDisplay(CHT_DATA data, int set, int mode);
int ChtDataGetDisplay(CHT_DATA data, int set);

// Style of series n of the Y data (Nth) or the Y2 data (Nth2). Get returns a record the caller may change
// and hand back with Set; changes reach the chart only through Set. NULL for a bad handle or index.
ChtStyle* ChtGetNthDataStyle(CHT_CHART chart, int n);
ChtStyle* ChtGetNthDataStyle2(CHT_CHART chart, int n);
int ChtSetNthDataStyle(CHT_CHART chart, int n, const ChtStyle* style);
int ChtSetNthDataStyle2(CHT_CHART chart, int n, const ChtStyle* style);

// Pixel (x, y) in the chart window's client area -> data values (axis 1 Y, 2 Y2).
int ChtMap(CHT_CHART chart, int axis, int x, int y, ChtMapResult* result);
// Data point (x, y) on axis 1 (Y) or 2 (Y2) -> pixel in the client area.
int ChtUnmap(CHT_CHART chart, int axis, double x, double y, ChtUnmapResult* result);

#ifdef __cplusplus
}
#endif
