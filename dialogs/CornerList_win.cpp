// The suspension pages' corner list.
#include "CornerList_win.h"

#include "shell/Assert.h"
#include "Corners.h"
#include "MirrorCorner.h"
#include "SuspensionPageIds.h"

void AttachCornerList(CComboBox& list, CWnd* page, int corner)
{
    if (!list.SubclassDlgItem(IDC_SUSP_COPY_CORNER, page))
        AssertFailed(__FILE__, __LINE__);
    list.SetCurSel(MirrorCorner(corner));
}

int GetChosenCorner(const CComboBox& list)
{
    const int corner = list.GetCurSel();
    if (corner < 0 || corner >= NUM_CORNERS)
        AssertFailed(__FILE__, __LINE__);
    return corner;
}
