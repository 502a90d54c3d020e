// The suspension pages' corner list.
#include "CornerList_win.h"

#include "shell/Assert.h"
#include "Corners.h"
#include "MirrorCorner.h"
#include "SuspensionPageIds.h"

// The corner number is used directly as the list index, so the list entries must be in corner
// order.
void AttachCornerList(CComboBox& list, CWnd* page, int corner)
{
    FAIL_IF(!list.SubclassDlgItem(IDC_SUSP_COPY_CORNER, page));
    list.SetCurSel(MirrorCorner(corner));
}

int GetChosenCorner(const CComboBox& list)
{
    // The list index is the corner number, checked to be LF to RR.
    const int corner = list.GetCurSel();
    FAIL_IF(corner < 0 || corner >= NUM_CORNERS);
    return corner;
}
