// The document's command map: the menu commands that the document itself handles.
#include "CorvaneDoc.h"

#include "MainFrameIds.h"

BEGIN_MESSAGE_MAP(CCorvaneDoc, CDocument)
    ON_COMMAND(ID_SIM_RESULTS_SETUP, OnResultsSetup)
END_MESSAGE_MAP()
