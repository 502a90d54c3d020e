// The button row of our property sheets: OK, Cancel and Apply move left by the gap between OK and Cancel,
// and a "Reset All" button takes Apply's old place.
#pragma once

#include "classlib/win/Controls.h"
#include "classlib/win/PropertySheet.h"

// The system sheet's Apply button.
const int kPropSheetApplyNowId = 12321;

// Moves the sheet's OK, Cancel and Apply buttons and creates "Reset All" (command id resetAllId) where
// Apply was, in the sheet's font. FALSE, with nothing moved or created, when one of the three is missing.
BOOL PlaceResetAllButton(CPropertySheet* sheet, CButton* resetAll, UINT resetAllId);
