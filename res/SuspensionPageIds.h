// Resource ids of the suspension property sheet's pages: damper and geometry.
#pragma once

#define IDD_DAMPER_PAGE 243
#define IDD_GEOMETRY_PAGE 241
#define IDB_GEOMETRY_DIAGRAM 245

// Shared by the pages.
#define IDC_SUSP_COPY_FROM 1937
#define IDC_SUSP_COPY_CORNER 1938

// Damper page: the six curve parameters (consecutive), the help line and the chart's place.
#define IDC_DAMPER_BUMP_FORCE 1941
#define IDC_DAMPER_BUMP_VELOCITY 1942
#define IDC_DAMPER_BUMP_SLOPE 1943
#define IDC_DAMPER_REBOUND_FORCE 1944
#define IDC_DAMPER_REBOUND_VELOCITY 1945
#define IDC_DAMPER_REBOUND_SLOPE 1946
#define IDC_DAMPER_HELP 1947
#define IDC_DAMPER_CHART 1948

// Geometry page.
#define IDC_GEOM_MAX_TRAVEL 1950
#define IDC_GEOM_SPRING_D1 1952
#define IDC_GEOM_SPRING_D2 1953
#define IDC_GEOM_HELP 1954
#define IDC_GEOM_SPRING_RATIO 1955
#define IDC_GEOM_DAMPER_D1 1956
#define IDC_GEOM_DAMPER_D2 1957
#define IDC_GEOM_DAMPER_RATIO 1958
#define IDC_GEOM_DAMPER_MOTION 1959
#define IDC_GEOM_SPRING_MOTION 1960
#define IDC_GEOM_WHEEL_RATE 1971
#define IDC_GEOM_TOE 1725
#define IDC_GEOM_CAMBER 1726
#define IDC_GEOM_SPRING_CUSTOM 2113
#define IDC_GEOM_DAMPER_CUSTOM 2114
