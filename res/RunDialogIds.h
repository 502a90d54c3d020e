// Resource ids of the two lap-run dialogs: the progress dialog and the live "Sim Run" dialog, and the
// load-arrow bitmap of the live dialog's axle panes.
#pragma once

#define IDD_PROGRESS_BAR 271
#define IDD_SIM_RUN 183
#define IDB_LOAD_ARROWS 314

// Progress dialog.
#define IDC_PROGRESS_RACE_LINE 2024
#define IDC_PROGRESS_OVERALL 1617
#define IDC_PROGRESS_BRAKING 1618
#define IDC_PROGRESS_PICTURE 2133
#define IDC_PROGRESS_CANCEL 1650
#define IDC_PROGRESS_STATUS 2137
#define IDC_PROGRESS_ENGINE 2134
#define IDC_PROGRESS_SPEED 2135
#define IDC_PROGRESS_DISTANCE 2136

// Shared by both dialogs.
#define IDC_RUN_PAUSE 2141
#define IDC_RUN_STATE 2138
#define IDC_RUN_GEAR 2062
#define IDC_RUN_ELAPSED 1621  // progress dialog: "Simulation Time:"; live dialog: "Lap Time:"

// Live dialog: panes, slider and buttons.
#define IDC_SIM_TRACK 1618
#define IDC_SIM_FRONT 1620
#define IDC_SIM_REAR 1619
#define IDC_SIM_GG 1631
#define IDC_SIM_STEPS 1638
#define IDC_SIM_ZOOM_IN 2145
#define IDC_SIM_ZOOM_OUT 2144
#define IDC_SIM_FULL_VIEW 1650

// Live dialog: read-outs.
#define IDC_SIM_RUN_TIME 1639
#define IDC_SIM_COMPLETE 2034
#define IDC_SIM_DISTANCE 1643
#define IDC_SIM_MAX_SPEED 2146
#define IDC_SIM_MAX_RPM 2147
#define IDC_SIM_THROTTLE 1642
#define IDC_SIM_BRAKE 2033
#define IDC_SIM_STEER 1641
#define IDC_SIM_SPEED 1632
#define IDC_SIM_ENGINE_SPEED 2044
#define IDC_SIM_LAT_G 2068
#define IDC_SIM_LON_G 2069
#define IDC_SIM_ENGINE_POWER 2148
#define IDC_SIM_ENGINE_TORQUE 2149
#define IDC_SIM_YAW 1622
#define IDC_SIM_PITCH 1623
#define IDC_SIM_ROLL 1624
#define IDC_SIM_YAW_RATE 2067
#define IDC_SIM_FRONT_WING_LIFT 2150
#define IDC_SIM_FRONT_WING_DRAG 2151
#define IDC_SIM_REAR_WING_LIFT 2152
#define IDC_SIM_REAR_WING_DRAG 2153
#define IDC_SIM_TOTAL_DRAG 2154
#define IDC_SIM_BODY_DRAG 2155
#define IDC_SIM_BODY_LIFT 2156
// Four consecutive ids per row, in the corner order LF, RF, LR, RR.
#define IDC_SIM_SPRING_COMP 2046
#define IDC_SIM_SLIP_ANGLE 2050
#define IDC_SIM_WHEEL_SPEED 2054
#define IDC_SIM_SLIP_RATIO 2058
#define IDC_SIM_SLIP_TOTAL 2063
#define IDC_SIM_SPRING_FORCE 2157
#define IDC_SIM_DAMPER_VEL 2161
#define IDC_SIM_DAMPER_FORCE 2165
#define IDC_SIM_TIRE_LOAD 2169
#define IDC_SIM_TIRE_LON_FORCE 2173
