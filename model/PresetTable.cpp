// The table of built-in presets, the default track files, and the look-ups by command id and by index.
#include "Presets.h"

// Families in menu order; within a family the command ids are consecutive.
const ComponentPreset g_ComponentPresets[PRESET_COUNT] = {
    // Tracks (value 1 is not read).
    {33720, 1, "Phoenix", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33721, 2, "Indianapolis Speedway", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33722, 3, "Imdianapolis Grand Prix", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33723, 4, "Loudon", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33724, 5, "Watkins Glen", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33725, 6, "Mid-Ohio", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33726, 7, "Portland International", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33727, 8, "Nazareth", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33728, 9, "Pocono", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33729, 10, "Michigan", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33730, 11, "Milwaukee", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33731, 12, "Road America", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33732, 13, "Buenos Aires", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33733, 14, "Adelaide", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33734, 15, "Albert Park", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33735, 16, "Austria A1-Ring", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33736, 17, "Spa-Francorchamps", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33737, 18, "Brazil", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33738, 19, "Montreal", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33739, 20, "Mont-Tremblant", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33740, 21, "Mosport", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33741, 22, "Toronto", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33742, 23, "Aalborg", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33743, 24, "Brands Hatch", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33744, 25, "Castle Combes", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33745, 26, "Donington", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33746, 27, "Silverstone", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33747, 28, "Magny-Cours", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33748, 29, "Hockingheim", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33749, 30, "Nurburgring", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33750, 31, "Zandvoort", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33751, 32, "Hungary", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33752, 33, "Fiorano", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33753, 34, "Imola", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33754, 35, "Monza", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33755, 36, "Suzuka", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33756, 37, "Sepang", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33757, 38, "Monaco", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33758, 39, "Estoril", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33759, 40, "Barcelona", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33760, 41, "Jerez", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33761, 42, "CUSTOM", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    // Vehicles: weight (lb), wheelbase (in), drive wheels (1 rear, 2 front), CG over the front (%),
    // frontal area (sqft), drag coefficient, CG over the left side (%), CG height (in), front and rear
    // track (in), lift coefficient. Rows marked approximate come from the car's published figures.
    {33520, 1, "'69 Dodge Charger", {3727, 117.8f, 1, 55, 22, 0.4f, 50, 22, 60, 60, 0.33f, 0}, 0},
    {33521, 2, "'90 Dodge Avenger", {2900, 103.7f, 2, 61, 20, 0.34f, 50, 20, 59.4f, 59.4f, 0.3f, 0}, 0},  // approximate
    {33522, 3, "'72 Plymouth Duster", {3100, 108, 1, 56, 21, 0.45f, 50, 21, 57.4f, 55.6f, 0.35f, 0}, 0},  // approximate
    {33523, 4, "'70 Ply Superbird", {3840, 116, 1, 55, 21, 0.28f, 50, 21, 59.7f, 58.7f, 0.05f, 0}, 0},  // approximate
    {33524, 5, "'90 Ply Barracuda", {3200, 108, 1, 55, 20, 0.38f, 50, 20, 59, 58.5f, 0.3f, 0}, 0},  // approximate
    {33525, 6, "'34 Ford Roadster", {2400, 112, 1, 52, 19, 0.6f, 50, 22, 55.2f, 56.7f, 0.35f, 0}, 0},  // approximate
    {33526, 7, "'66 Ford Mustang", {2900, 108, 1, 56, 20, 0.45f, 50, 20, 56, 56, 0.35f, 0}, 0},  // approximate
    {33527, 8, "'70 Boss Mustang", {3230, 108, 1, 57, 20, 0.42f, 50, 20, 58.5f, 58.5f, 0.33f, 0}, 0},  // approximate
    {33528, 9, "'87 Ford Mustang", {3000, 100.5f, 1, 57, 20, 0.38f, 50, 20, 56.6f, 57, 0.3f, 0}, 0},  // approximate
    {33529, 10, "'94 Ford Mustang", {3250, 101.3f, 1, 56, 21, 0.36f, 50, 20, 60.6f, 59.1f, 0.3f, 0}, 0},  // approximate
    {33530, 11, "'55 Chevy", {3300, 115, 1, 54, 22, 0.5f, 50, 23, 58, 58.8f, 0.35f, 0}, 0},  // approximate
    {33531, 12, "'60 Chevy Impala", {3700, 119, 1, 54, 23, 0.5f, 50, 22, 60.3f, 59.3f, 0.35f, 0}, 0},  // approximate
    {33532, 13, "'69 Chevy Truck", {3800, 127, 1, 58, 30, 0.5f, 50, 28, 64.5f, 63, 0.35f, 0}, 0},  // approximate
    {33533, 14, "'69 Chevy Nova", {3100, 111, 1, 55, 20, 0.45f, 50, 21, 59, 58.9f, 0.35f, 0}, 0},  // approximate
    {33534, 15, "'69 Camaro", {3350, 108, 1, 55, 20, 0.4f, 50, 20, 59.6f, 59.5f, 0.33f, 0}, 0},  // approximate
    {33535, 16, "'77 Camaro", {3500, 108, 1, 56, 21, 0.42f, 50, 20, 61.3f, 60, 0.33f, 0}, 0},  // approximate
    {33536, 17, "'98 Camaro", {3450, 101.1f, 1, 56, 21, 0.34f, 50, 20, 60.7f, 60.6f, 0.25f, 0}, 0},  // approximate
    {33537, 18, "'56 Corvette", {2900, 102, 1, 52, 18, 0.45f, 50, 19, 57, 59, 0.35f, 0}, 0},  // approximate
    {33538, 19, "'95 Corvette", {3300, 96.2f, 1, 51, 20, 0.33f, 50, 18, 57.7f, 59.1f, 0.2f, 0}, 0},  // approximate
    {33539, 20, "'72 Chevy Chevelle", {3600, 112, 1, 55, 22, 0.45f, 50, 21, 60, 60, 0.35f, 0}, 0},  // approximate
    {33540, 21, "'74 Chevy Vega", {2450, 97, 1, 53, 18, 0.42f, 50, 19, 54.8f, 53.6f, 0.33f, 0}, 0},  // approximate
    {33541, 22, "'82 Monte Carlo", {3250, 108.1f, 1, 56, 22, 0.4f, 50, 21, 58.5f, 57.8f, 0.33f, 0}, 0},  // approximate
    {33542, 23, "'72 El Camino", {3700, 116, 1, 53, 23, 0.48f, 50, 22, 60, 60, 0.35f, 0}, 0},  // approximate
    {33543, 24, "'59 Cad Eldorado", {5000, 130, 1, 54, 25, 0.5f, 50, 24, 61, 61, 0.35f, 0}, 0},  // approximate
    {33544, 25, "'87 Buick", {3550, 108, 1, 57, 21, 0.38f, 50, 21, 58.5f, 57.7f, 0.3f, 0}, 0},  // approximate
    {33545, 26, "'69 Pontiac GTO", {3500, 112, 1, 55, 22, 0.45f, 50, 21, 60, 60, 0.35f, 0}, 0},  // approximate
    {33546, 27, "'98 Pontiac TransAm", {3450, 101.1f, 1, 56, 21, 0.32f, 50, 20, 60.7f, 60.6f, 0.22f, 0}, 0},  // approximate
    {33547, 28, "'69 AMC AMX", {3200, 97, 1, 54, 19, 0.43f, 50, 20, 57.5f, 57, 0.33f, 0}, 0},  // approximate
    {33548, 29, "'97 Acura Integra", {2600, 101.2f, 2, 62, 20, 0.34f, 50, 20, 58.1f, 57.9f, 0.3f, 0}, 0},  // approximate
    {33549, 30, "'01 Acura RSX", {2780, 101.2f, 2, 61, 21, 0.32f, 50, 20, 58.9f, 59.4f, 0.28f, 0}, 0},  // approximate
    {33550, 31, "'02 Acura CL Type S", {3510, 106.9f, 2, 62, 22, 0.32f, 50, 21, 61.4f, 60.6f, 0.28f, 0}, 0},  // approximate
    {33551, 32, "'78 BMW M1", {2870, 100.8f, 1, 44, 18, 0.4f, 50, 18, 61, 62, 0.25f, 0}, 0},  // approximate
    {33552, 33, "'93 BMW M3", {3180, 106.3f, 1, 51, 20, 0.33f, 50, 19, 55.9f, 56.7f, 0.28f, 0}, 0},  // approximate
    {33553, 34, "'98 BMW M5", {4020, 111.4f, 1, 52, 22, 0.31f, 50, 20, 59.6f, 60.6f, 0.25f, 0}, 0},  // approximate
    {33554, 35, "'02 BMW 330i", {3285, 107.3f, 1, 50, 21, 0.3f, 50, 20, 57.9f, 58.5f, 0.25f, 0}, 0},  // approximate
    {33555, 36, "'02 BMW Z4", {2930, 98.2f, 1, 50, 19, 0.35f, 50, 18, 58.7f, 59.3f, 0.28f, 0}, 0},  // approximate
    {33556, 37, "'51 Bugatti Type 101C", {3300, 122, 1, 54, 22, 0.55f, 50, 24, 54.3f, 57.1f, 0.35f, 0}, 0},  // approximate
    {33557, 38, "'95 Citroen Xantia", {2900, 107.5f, 2, 62, 21, 0.31f, 50, 21, 58.3f, 56.7f, 0.28f, 0}, 0},  // approximate
    {33558, 39, "'01 Citroen C5 Break", {3200, 110.2f, 2, 61, 23, 0.31f, 50, 22, 60.5f, 59.8f, 0.28f, 0}, 0},  // approximate
    {33559, 40, "'74 Datsun 240ZX", {2600, 90.7f, 1, 53, 18, 0.43f, 50, 19, 53.3f, 53, 0.33f, 0}, 0},  // approximate
    {33560, 41, "'81 DeLorean DMC-12", {2720, 94.8f, 1, 35, 19, 0.35f, 50, 19, 65.4f, 62.5f, 0.3f, 0}, 0},  // approximate
    {33561, 42, "'75 Ferrari 308 GTB", {2800, 92.1f, 1, 42, 18, 0.36f, 50, 18, 57.5f, 57.5f, 0.25f, 0}, 0},  // approximate
    {33562, 43, "'94 Ferrari F355", {3000, 96.5f, 1, 42, 19, 0.33f, 50, 18, 59.6f, 63.6f, 0.1f, 0}, 0},  // approximate
    {33563, 44, "'84 Honda CRX", {1822, 90.5f, 2, 59, 18, 0.32f, 50, 19, 60, 60, 0.25f, 0}, 0},
    {33564, 45, "'98 Honda S2000", {2810, 94.5f, 1, 50, 18, 0.33f, 50, 18, 57.7f, 59.1f, 0.2f, 0}, 0},  // approximate
    {33565, 46, "'01 Honda Civic", {2450, 103.1f, 2, 61, 20, 0.32f, 50, 20, 58.9f, 59.3f, 0.3f, 0}, 0},  // approximate
    {33566, 47, "'92 Mazda B200 Truck", {2800, 108.7f, 1, 58, 26, 0.48f, 50, 25, 56.7f, 56.7f, 0.35f, 0}, 0},  // approximate
    {33567, 48, "'97 Mitsubishi Eclipse", {2900, 98.8f, 2, 61, 20, 0.33f, 50, 19, 59.7f, 59.4f, 0.28f, 0}, 0},  // approximate
    {33568, 49, "'88 Porsche 944 Turbo", {2980, 94.5f, 1, 50, 20, 0.33f, 50, 19, 58.2f, 57.1f, 0.25f, 0}, 0},  // approximate
    {33569, 50, "'95 Porsche 911 Turbo", {3300, 89.4f, 1, 40, 20, 0.34f, 50, 18, 55.3f, 59.2f, 0.1f, 0}, 0},  // approximate
    {33570, 51, "'97 Porsche 911", {3000, 89.4f, 1, 39, 20, 0.33f, 50, 18, 55.3f, 57.8f, 0.15f, 0}, 0},  // approximate
    {33571, 52, "'99 Porsche Boxster", {2780, 95.2f, 1, 46, 19, 0.31f, 50, 18, 57.7f, 59.4f, 0.2f, 0}, 0},  // approximate
    {33572, 54, "'97 Toyota Supra", {3217, 101.5f, 1, 49, 20, 0.33f, 50, 19, 60, 60, 0.35f, 0}, 0},
    {33573, 53, "'89 Toyota MR2 Turbo", {2700, 94.5f, 1, 43, 19, 0.31f, 50, 18, 57.5f, 57.1f, 0.25f, 0}, 0},  // approximate
    {33574, 55, "'98 Volkswagon Beetle", {2900, 98.9f, 2, 62, 22, 0.38f, 50, 21, 59.6f, 58.9f, 0.3f, 0}, 0},  // approximate
    {33575, 56, "Champ Car", {1550, 124, 1, 47, 23, 0.96f, 50, 12, 70.5f, 78.5f, -1.2f, 0}, 0},
    {33576, 57, "Barber Pro Car", {1250, 100, 1, 42, 12, 0.7f, 50, 12, 56, 55, -0.8f, 0}, 0},  // approximate
    {33577, 58, "Nascar", {3400, 110, 1, 52, 23, 0.36f, 50, 17, 60.5f, 60.5f, -0.1f, 0}, 0},  // approximate
    {33578, 59, "Formula 1", {1332, 105.4f, 1, 46, 18, 0.64f, 50, 17, 60, 60, -1.1f, 0}, 0},
    // Suspensions: catalogue rows of the front springs, dampers, geometry, tires and bar, then the rear's.
    {33950, 1, "Street Vehicle with 60/40", {16, 0, 0, 11, 1, 13, 0, 0, 11, 1, 0, 0}, 0},
    {33951, 2, "Street Vehicle with 55/45", {14, 0, 0, 11, 1, 13, 0, 0, 11, 1, 0, 0}, 0},
    {33952, 3, "Street Vehicle with 50/50", {13, 0, 0, 11, 1, 13, 0, 0, 11, 1, 0, 0}, 0},
    {33953, 4, "Performance with 60/40", {20, 1, 4, 36, 4, 18, 1, 4, 36, 4, 0, 0}, 0},
    {33954, 5, "Performance with 55/45", {19, 1, 4, 36, 4, 18, 1, 4, 36, 4, 0, 0}, 0},
    {33955, 6, "Performance with 50/50", {18, 1, 4, 36, 4, 18, 1, 4, 36, 4, 0, 0}, 0},
    {33956, 7, "Street/Track with 60/40", {20, 2, 8, 60, 7, 22, 2, 8, 60, 7, 0, 0}, 0},
    {33957, 8, "Street/Track with 55/45", {20, 2, 8, 60, 7, 21, 2, 8, 60, 7, 0, 0}, 0},
    {33958, 9, "Street/Track with 50/50", {20, 2, 8, 60, 7, 20, 2, 8, 60, 7, 0, 0}, 0},
    {33959, 10, "Race-only with 60/40", {24, 2, 8, 112, 8, 22, 2, 8, 112, 8, 0, 0}, 0},
    {33960, 11, "Race-only with 55/45", {23, 2, 8, 112, 8, 22, 2, 8, 112, 8, 0, 0}, 0},
    {33961, 12, "Race-only with 50/50", {22, 2, 8, 112, 8, 22, 2, 8, 112, 8, 0, 0}, 0},
    {33962, 13, "Open Race with 55/45", {24, 2, 8, 117, 9, 22, 2, 8, 122, 9, 0, 0}, 0},
    {33963, 14, "Open Race with 50/50", {24, 2, 8, 117, 9, 24, 2, 8, 122, 9, 0, 0}, 0},
    {33964, 15, "Open Race with 45/55", {21, 2, 8, 117, 9, 24, 2, 8, 122, 9, 0, 0}, 0},
    {33965, 16, "Custom", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    // Engines: displacement (ci); the curve is the engine preset of the same index.
    {33450, 1, "2.2L 4-Cyl--Street", {134.6f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33451, 2, "3.0L 6-Cyl--Street", {181.4f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33452, 3, "350ci V8--Street", {349.8f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33453, 4, "383ci V8--Street", {382.7f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33454, 5, "427ci V8--Street", {426.7f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33455, 6, "454ci V8--Street", {454.2f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33456, 7, "502ci V8--Street", {502.2f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33457, 8, "BMW 3.0L--Street", {183.1f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33458, 9, "2.2L 4-Cyl--Track", {134.6f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33459, 10, "3.0L 6-Cyl--Track", {181.4f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33460, 11, "350ci V8--Track", {349.8f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33461, 12, "383ci V8--Track", {382.7f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33462, 13, "427ci V8--Track", {426.7f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33463, 14, "454ci V8--Track", {454.2f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33464, 15, "502ci V8--Track", {502.2f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33465, 16, "Boss 302ci V8--Track", {302.2f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33466, 17, "2.2L 4-Cyl--Race", {134.6f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33467, 18, "3.0L 6-Cyl--Race", {181.4f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33468, 19, "350ci V8--Race", {349.8f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33469, 20, "383ci V8--Race", {382.7f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33470, 21, "427ci V8--Race", {426.7f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33471, 22, "454ci V8--Race", {454.2f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33472, 23, "502ci V8--Race", {502.2f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33473, 24, "NASCAR V8--Race", {358.2f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33474, 25, "Formula 1--Race", {130.2f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33475, 26, "Custom", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    // Drive types.
    {33333, 1, "Rear", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33334, 2, "Front", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    // Transmissions, manual then automatic: gear ratios first to sixth (0 when absent), number of gears.
    // Rows marked approximate come from the gearbox's published ratios (the name gives the gear count
    // and often the first ratio).
    {33600, 1, "Direct Drive", {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, 0},
    {33601, 2, "Basic Manual 3-Speed", {2.5f, 1.5f, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0}, 0},  // approximate
    {33602, 3, "Basic Manual 4-Speed", {2.88f, 1.91f, 1.33f, 1, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33603, 4, "GM Muncie Wide-Ratio 4-Speed", {2.52f, 1.88f, 1.46f, 1, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33604, 5, "GM Muncie Close-Ratio 4-Speed", {2.2f, 1.64f, 1.28f, 1, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33605, 6, "Chrysler 2.66-Low NP 4-Speed", {2.66f, 1.91f, 1.39f, 1, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33606, 7, "Ford Top-Loader 4-Speed", {2.32f, 1.69f, 1.29f, 1, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33607, 8, "Richmond 2.88-Low 4-Speed", {2.88f, 1.74f, 1.33f, 1, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33608, 9, "Borg Warner 2.95-Low 5-Speed", {2.95f, 1.94f, 1.34f, 1, 0.63f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33609, 10, "Richmond 3.27-Low 5-Speed", {3.27f, 2.13f, 1.57f, 1.23f, 1, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33610, 11, "Richmond 4.06-Low 5-Speed", {4.06f, 2.37f, 1.55f, 1.16f, 1, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33611, 12, "Richmond 4.41-Low 5-Speed", {4.41f, 2.28f, 1.68f, 1.32f, 1, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33612, 13, "ProStock Air Shifter 5-Speed", {2.6f, 1.91f, 1.5f, 1.21f, 1, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33613, 14, "Corvette ZF 6-Speed", {2.68f, 1.8f, 1.31f, 1, 0.75f, 0.5f, 6, 0, 0, 0, 0, 0}, 0},
    {33614, 15, "Boss 5-Speed", {3.35f, 1.93f, 1.29f, 1, 0.68f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33615, 16, "NASCAR 4-Speed", {2.43f, 1.61f, 1.23f, 1, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33616, 17, "Direct Drive 1-Speed", {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, 0},  // approximate
    {33617, 18, "Basic Manual 3-Speed", {3, 1.7f, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0}, 0},  // approximate
    {33618, 19, "Basic Manual 4-Speed", {3.5f, 2.1f, 1.4f, 1, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33619, 20, "Datsun 3.55-Low 4-Speed", {3.55f, 2.2f, 1.42f, 1, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33620, 21, "BMW 4.21-Low 5-Speed", {4.21f, 2.49f, 1.66f, 1.24f, 1, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33621, 23, "Borg Warner 2.95-Low 5-Speed", {2.95f, 1.94f, 1.34f, 1, 0.73f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33622, 24, "Datsun 3.32-Low 5-Speed", {3.23f, 2.08f, 1.31f, 1, 0.86f, 0, 5, 0, 0, 0, 0, 0}, 0},
    {33623, 25, "Ferrari 550 5-Speed", {3.07f, 2.12f, 1.53f, 1.15f, 0.91f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33624, 26, "Honda 2.38-Low 5-Speed", {2.38f, 1.63f, 1.23f, 0.97f, 0.81f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33625, 27, "Honda 2.92-Low 5-Speed", {2.92f, 1.75f, 1.24f, 0.97f, 0.78f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33626, 28, "Honda 3.18-Low 5-Speed", {3.18f, 1.84f, 1.31f, 1.03f, 0.85f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33627, 29, "Honda 3.23-Low 5-Speed", {3.23f, 2.11f, 1.46f, 1.11f, 0.85f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33628, 30, "Honda 3.30-Low 5-Speed", {3.3f, 2.13f, 1.46f, 1.09f, 0.86f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33629, 31, "Honda 3.32-Low 5-Speed", {3.32f, 1.9f, 1.28f, 0.94f, 0.77f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33630, 32, "Lotus 3.36-Low 5-Speed", {3.36f, 2.06f, 1.38f, 1.03f, 0.85f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33631, 33, "Porsche 3.50-Low 5-Speed", {3.5f, 2.06f, 1.41f, 1.13f, 0.89f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33632, 34, "Saab 3.38-Low 5-Speed", {3.38f, 1.76f, 1.18f, 0.89f, 0.7f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33633, 35, "Volkswagon 3.45-Low 5-Speed", {3.45f, 2.12f, 1.44f, 1.13f, 0.89f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33634, 36, "Volkswagon 3.78-Low 5-speed", {3.78f, 2.12f, 1.36f, 1.03f, 0.84f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33635, 37, "Ferrari F50 6-Speed", {2.93f, 2.16f, 1.68f, 1.36f, 1.13f, 0.92f, 6, 0, 0, 0, 0, 0}, 0},  // approximate
    {33636, 38, "Ferrari 550 6-Speed", {3.15f, 2.18f, 1.57f, 1.19f, 0.94f, 0.76f, 6, 0, 0, 0, 0, 0}, 0},  // approximate
    {33637, 39, "Porsche Carrera 6-Speed", {3.82f, 2.2f, 1.52f, 1.22f, 1.02f, 0.84f, 6, 0, 0, 0, 0, 0}, 0},  // approximate
    {33638, 40, "Toyota 6-Speed", {3.83f, 2.36f, 1.69f, 1.31f, 1, 0.79f, 6, 0, 0, 0, 0, 0}, 0},  // approximate
    {33639, 22, "BMW 3.36-Low 6-Speed", {3.37f, 2.36f, 1.81f, 1.26f, 1, 0.825f, 6, 0, 0, 0, 0, 0}, 0},
    {33640, 41, "Formula 1 6-Speed", {3.21f, 2.11f, 1.46f, 1.09f, 0.86f, 0.6f, 6, 0, 0, 0, 0, 0}, 0},
    // Automatic transmissions.
    {33641, 42, "Basic Automatic 2-Speed", {1.76f, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}, 0},  // approximate
    {33642, 43, "GM Powerglide 1.82-Low 2-Speed", {1.82f, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}, 0},
    {33643, 44, "GM Powerglide 1.76-Low 2-Speed", {1.76f, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}, 0},  // approximate
    {33644, 45, "Basic Automatic 3-Speed", {2.45f, 1.45f, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0}, 0},  // approximate
    {33645, 46, "GM Turbo 350 3-Speed", {2.52f, 1.52f, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0}, 0},  // approximate
    {33646, 47, "GM Turbo 400 3-Speed", {2.48f, 1.48f, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0}, 0},  // approximate
    {33647, 48, "Chrysler 904 3-Speed", {2.45f, 1.45f, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0}, 0},  // approximate
    {33648, 49, "Chrysler 727 3-Speed", {2.45f, 1.45f, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0}, 0},  // approximate
    {33649, 50, "Ford C4-C6 3-Speed", {2.46f, 1.46f, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0}, 0},  // approximate
    {33650, 51, "GM Turbo 200-4R 4-Speed", {2.74f, 1.57f, 1, 0.67f, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33651, 52, "GM Turbo 700-4R 4-Speed", {3.06f, 1.63f, 1, 0.7f, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33652, 53, "GM Turbo 4L80E 4-Speed", {2.48f, 1.48f, 1, 0.75f, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33653, 54, "Chrysler A518 4-Speed", {2.45f, 1.45f, 1, 0.69f, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33654, 55, "Ford AOD 4-Speed", {2.4f, 1.47f, 1, 0.67f, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33655, 56, "Basic Automatic 2-Speed", {1.82f, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}, 0},  // approximate
    {33656, 57, "Basic Automatic 3-Speed", {2.74f, 1.54f, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0}, 0},  // approximate
    {33657, 58, "Mercedes 2.31-Low 3-Speed", {2.31f, 1.46f, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0}, 0},  // approximate
    {33658, 59, "Basic Automatic 4-Speed", {2.8f, 1.55f, 1, 0.7f, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33659, 60, "Honda 2.72-Low 4-Speed", {2.72f, 1.52f, 0.98f, 0.68f, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33660, 61, "Mercedes 3.87-Low 4-Speed", {3.87f, 2.25f, 1.44f, 1, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33661, 62, "Nissan 2.57-Low 4-Speed", {2.57f, 1.45f, 1, 0.69f, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33662, 63, "Nissan 2.79-Low 4-Speed", {2.79f, 1.54f, 1, 0.69f, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33663, 64, "Toyota 2.80-Low 4-Speed", {2.8f, 1.55f, 1, 0.71f, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33664, 65, "Volkswagon 2.74-Low 4-Speed", {2.74f, 1.55f, 1, 0.68f, 0, 0, 4, 0, 0, 0, 0, 0}, 0},  // approximate
    {33665, 66, "BMW 3.55-Low 5-Speed", {3.55f, 2.24f, 1.54f, 1, 0.79f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33666, 67, "Jaguar 3.57-Low 5-Speed", {3.57f, 2.2f, 1.51f, 1, 0.8f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33667, 68, "Mercedes C43 5-Speed", {3.93f, 2.41f, 1.49f, 1, 0.83f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    {33668, 69, "Mercedes C280 5-Speed", {3.93f, 2.41f, 1.49f, 1, 0.83f, 0, 5, 0, 0, 0, 0, 0}, 0},  // approximate
    // Shift types: no command applies them.
    {33335, 1, "Syncromesh", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33336, 2, "Planetary", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    // Couplings: converter stall speed (rpm), torque multiplier, slippage (%); 0 for the clutch.
    {33380, 1, "Clutch", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33381, 2, "Torque Converter", {1200, 2.4f, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33382, 3, "Torque Converter", {1800, 2.35f, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33383, 4, "Torque Converter", {2500, 2.3f, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33384, 5, "Torque Converter", {3500, 2.3f, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33385, 6, "Torque Converter", {4000, 2.28f, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33386, 7, "Torque Converter", {4500, 2.25f, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33387, 8, "Torque Converter", {5000, 2.22f, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    // Axle ratios: no choice, no name.
    {33390, 0, "", {2.51f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33391, 0, "", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33392, 0, "", {3.36f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33393, 0, "", {3.54f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33394, 0, "", {4.11f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33395, 0, "", {4.56f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {33396, 0, "", {5.12f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    // Driving styles: values 4 to 7 are steer time (deg/s), shift time (s), shift accuracy (%) and shift
    // error (rpm); 1 to 3 are not read.
    {33440, 1, "Conservative", {0.05f, 0, 0.4f, 120, 0.25f, 90, 600, 0, 0, 0, 0, 0}, 0},
    {33441, 2, "Aggressive", {0.1f, 0.05f, 0.7f, 240, 0.1f, 95, 400, 0, 0, 0, 0, 0}, 0},
    {33442, 3, "Professional", {0.15f, 0.1f, 1, 260, 0.01f, 98, 100, 0, 0, 0, 0, 0}, 0},
    // Weathers: pressure (inHg), humidity (%), elevation (ft), wind speed (mph), wind direction (deg),
    // temperature (F).
    {33430, 1, "Typical Track Conditions", {29.05f, 60, 800, 0, 0, 75, 0, 0, 0, 0, 0, 0}, 0},
    {33431, 2, "Poor Track Conditions", {27.8f, 85, 2000, 0, 0, 90, 0, 0, 0, 0, 0, 0}, 0},
    {33432, 3, "Excellent Track Conditions", {29.92f, 20, 0, 0, 0, 68, 0, 0, 0, 0, 0, 0}, 0},
    {33433, 4, "High Altitude Mountain ", {22.35f, 20, 8000, 0, 0, 50, 0, 0, 0, 0, 0, 0}, 0},
    {33434, 5, "High Temperature Desert", {26.8f, 10, 3000, 0, 0, 100, 0, 0, 0, 0, 0, 0}, 0},
    {33435, 6, "High Temperature Tropical", {29.32f, 100, 500, 0, 0, 90, 0, 0, 0, 0, 0, 0}, 0},
    {33436, 7, "Low Temperature Winter", {28.84f, 10, 1000, 0, 0, 35, 0, 0, 0, 0, 0, 0}, 0},
};

namespace {

// Default track file of each track row, by the row's index 1..41.
const int kTrackFileCount = 41;
// Track files are matched to rows by position only: a track row with index n gets entry n - 1, so
// Phoenix (index 1) gets "Phoenix.TK" and Jerez (index 41) gets "Jerez.TK". The file names are not
// built from the row names, and the two spellings can differ. Inserting or removing an entry
// shifts the file of every later track. The 41 entries cover the track rows before the custom row,
// whose index 42 has no file.
const char* const kTrackFiles[kTrackFileCount] = {
    "Phoenix.TK",
    "IndianapolisMotorSpeedway.TK",
    "IndianapolisGrandPrix.TK",
    "Loudon.TK",
    "WatkinsGlen.TK",
    "MidOhio.TK",
    "Portland.TK",
    "Nazareth.TK",
    "Pocono.TK",
    "Michigan.TK",
    "Milwaukee.TK",
    "RoadAmerica.TK",
    "Buenos.TK",
    "Adelaide.TK",
    "AlbertPark.TK",
    "Austria.TK",
    "Spa.TK",
    "Brazil.TK",
    "Montreal.TK",
    "Tremblant.TK",
    "Mosport.TK",
    "Toronto.TK",
    "AalBorg.TK",
    "BrandsHatch.TK",
    "CastleCombes.TK",
    "Donington.TK",
    "Silverstone.TK",
    "MagnyCours.TK",
    "Hockenheim.TK",
    "Nurburgring.TK",
    "Zandvoort.TK",
    "Hungary.TK",
    "Fiorano.TK",
    "Imola.TK",
    "Monza.TK",
    "Suzuka.TK",
    "Sepang.TK",
    "Monaco.TK",
    "Estoril.TK",
    "Barcelona.TK",
    "Jerez.TK",
};

#ifdef _WIN32
// The folder starts and ends with a separator, so GetTrackPresetPath appends it straight to
// startupDir and then appends the file name with nothing added in between. Given a startupDir that
// already ends in a separator, the path gets two in a row.
const char kDefaultTracksFolder[] = "\\TrackFiles (.TK)\\DEFTRACKS\\";
#else
// This is the same folder with '/' separators for non-Windows builds. The folder name, including
// its spaces and parentheses, must stay identical to the Windows one apart from the separator.
const char kDefaultTracksFolder[] = "/TrackFiles (.TK)/DEFTRACKS/";
#endif

// Finds a command id's position in g_ComponentPresets by scanning from the first row, so each call
// costs up to PRESET_COUNT (241) comparisons. When two rows share an id, the earlier one wins.
// Keeping this in the unnamed namespace lets only this file see raw positions; callers outside get
// row pointers instead.
int FindRowPosition(int commandId)
{
    // The bound is PRESET_COUNT, the size the table is declared with, so the scan never reads past
    // its last row.
    for (int i = 0; i < PRESET_COUNT; ++i) {
        // Only commandId is compared. The row's index and name play no part, so the lookup works
        // the same for the axle rows, whose index is 0 and whose name is "".
        if (g_ComponentPresets[i].commandId == commandId)
            return i;
    }
    // -1 means the id is in no row. Both callers test for a negative value before using the result
    // as a position.
    return -1;
}

}  // namespace

// Returns a pointer into the constant table, not a copy. It stays valid for the whole run and must
// not be freed or written through.
const ComponentPreset* FindComponentPreset(int commandId)
{
    // Any id not in the table, such as 0 or an id between two families, gives -1 here.
    const int position = FindRowPosition(commandId);
    // A negative position becomes nullptr. Every other position addresses the row itself; for
    // example, 33720 gives row 0 (Phoenix) and 33520 gives row 42 ('69 Dodge Charger).
    return position < 0 ? nullptr : &g_ComponentPresets[position];
}

// Checks that a family's rows sit together in table order with ids rising by exactly one. Code
// that turns a command id into a table offset, or walks a family as a block, depends on this. For
// example, 33600..33668 covers the manual and automatic transmissions as one run and gives TRUE.
BOOL IsPresetRangeConsecutive(int firstId, int lastId)
{
    // Both ends are looked up by id, so the check is about the rows' positions in the table, not
    // just the numeric gap between the two ids.
    const int first = FindRowPosition(firstId);
    // This is a second full scan, independent of the first; the order of the two lookups does not
    // matter.
    const int last = FindRowPosition(lastId);
    // A missing id on either end, or ids passed in reverse, gives FALSE without looping. For
    // example, firstId 33520 (vehicle row 42) with lastId 33720 (track row 0) makes first 42 and
    // last 0, which fails here.
    if (first < 0 || last < 0 || first > last)
        return FALSE;
    // Starting at first + 1 compares each row with the one before it. When firstId equals lastId
    // the loop body never runs and the result is TRUE.
    for (int i = first + 1; i <= last; ++i) {
        // A single gap or out-of-order row anywhere in the run fails the whole check. For example,
        // 33720..33578 finds 33761 at row 41 followed by 33520 at row 42, which is not 33762, so
        // the result is FALSE.
        if (g_ComponentPresets[i].commandId != g_ComponentPresets[i - 1].commandId + 1)
            return FALSE;
    }
    // Reaching here means every row from first to last carried the previous id + 1, so the ids are
    // exactly firstId, firstId + 1, …, lastId in table order.
    return TRUE;
}

// Finds a row by family and by the choice entry stored in a document, rather than by menu command.
// This is how a saved entry number is taken back to its row. The result points into the constant
// table, like FindComponentPreset's.
const ComponentPreset* FindPresetByIndex(int firstId, int lastId, int index)
{
    // The whole table is scanned, not just one family's block. This gives the same answer whether
    // or not IsPresetRangeConsecutive holds for the range, at the cost of a full pass every time.
    for (const ComponentPreset& row : g_ComponentPresets) {
        // The id bounds are inclusive and compared as numbers, so any row whose id falls between
        // them counts, whatever family it sits in. Index values are not in id order within a
        // family: in 33600..33668, index 22 is matched by row 33639 near the end of the manual
        // block. In the vehicle range, index 54 belongs to 33572 and index 53 to 33573.
        if (row.commandId >= firstId && row.commandId <= lastId && row.index == index)
            return &row;
    }
    // nullptr covers three cases: an index no row in the range holds (such as 70 for transmissions
    // or 9 for couplings), index 0 outside the axle range, and a range with no rows at all.
    return nullptr;
}

// Decides whether a document's transmission entry can be traced back to something: either a table
// row or the typed-text entry. A FALSE result is what leads to the no-valid-type report.
BOOL IsKnownTransmissionEntry(int index)
{
    // The manual and automatic ids are one consecutive span (33600..33668), so a single range
    // search covers both kinds of transmission. Entry 71 returns TRUE without a scan. Entries
    // 1..69 find their rows, while 70 and 0 match nothing and give FALSE. The pointer in the
    // second operand counts as true when it is not null, and the || result converts to BOOL as 1
    // or 0.
    return index == TRANSMISSION_ENTRY_TYPED || FindPresetByIndex(PRESET_MANUAL_FIRST, PRESET_AUTOMATIC_LAST, index);
}

// This is the coupling counterpart of IsKnownTransmissionEntry, with no typed-text case. Only
// entries held by the coupling rows count as known.
BOOL IsKnownCouplingEntry(int index)
{
    // Entries 1..8 (the clutch and the seven torque converters) give TRUE. Entry 9
    // (COUPLING_ENTRY_UNLISTED) and 0 give FALSE because no coupling row holds them.
    return FindPresetByIndex(PRESET_COUPLING_FIRST, PRESET_COUPLING_LAST, index) != nullptr;
}

// Maps a track row to its default file name in kTrackFiles. Both checks must pass before the array
// is read. The returned pointer is a string literal held for the whole run, so callers must not
// free it.
const char* GetTrackPresetFile(const ComponentPreset& row)
{
    // The upper test uses >= against PRESET_TRACK_CUSTOM, so it rejects the custom row 33761 as
    // well as every row of other families. For example, vehicle 33520 is below 33720 and
    // suspension 33950 is above 33761, so both are rejected.
    if (row.commandId < PRESET_TRACK_FIRST || row.commandId >= PRESET_TRACK_CUSTOM)
        return nullptr;
    // This guards the array against a track row whose index lies outside 1..41. It keeps index 0,
    // or an index above the file count, from reading out of bounds.
    if (row.index < 1 || row.index > kTrackFileCount)
        return nullptr;
    // The index is 1-based, so 1 is subtracted. For example, Barcelona, row 33759 with index 40,
    // reads kTrackFiles[39], which is "Barcelona.TK".
    return kTrackFiles[row.index - 1];
}

// Builds the full path of a track row's default file under the startup directory. It does not
// check whether the file exists; any read failure surfaces later, in the track reader.
CString GetTrackPresetPath(const CString& startupDir, const ComponentPreset& row)
{
    // The custom row, a non-track row, or an index with no file all leave file null here.
    const char* file = GetTrackPresetFile(row);
    // An empty CString is the only failure signal, so callers must test for an empty path rather
    // than rely on an error code.
    if (!file)
        return CString();
    // The sum is built from left to right: the CString plus the folder text gives a CString, and
    // the file name is then appended to that. For example, startupDir "C:\Sim" with the Phoenix
    // row gives "C:\Sim\TrackFiles (.TK)\DEFTRACKS\Phoenix.TK".
    return startupDir + kDefaultTracksFolder + file;
}
