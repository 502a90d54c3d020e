// Free control ids in a dialog.
#include "controls/VXControlIds.h"

namespace {
const UINT kHighestControlId = 0x7FFF;
}

UINT VXFindFreeControlId(CWnd* pParent)
{
  ASSERT(pParent != NULL && ::IsWindow(pParent->GetSafeHwnd()));
  for (UINT nID = kHighestControlId; nID > 1; --nID) {
    if (::GetDlgItem(pParent->GetSafeHwnd(), (int)nID) == NULL)
      return nID;
  }
  ASSERT(FALSE);  // every id is in use
  return 0;
}
