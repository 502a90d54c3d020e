// The document's run document: what the simulator reads during a run, owned by the document.
#include "CorvaneDoc.h"

#include "DocumentRun.h"
#include "RunDocument.h"

CRunDocument* CCorvaneDoc::GetRunDocument()
{
    if (!m_pRunDocument)
        m_pRunDocument.reset(new CRunDocument);
    return m_pRunDocument.get();
}

CRunDocument* CCorvaneDoc::PrepareRunDocument()
{
    CRunDocument* run = GetRunDocument();
    FillRunDocument(*this, *run);
    return run;
}

void CCorvaneDoc::TakeRunResults()
{
    if (!m_pRunDocument)
        return;
    // The run and its dialog are over.
    m_pRunDocument->HandResultsTo(m_Results);
}
