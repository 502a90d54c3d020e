// The document's run document: what the simulator reads during a run, owned by the document.
#include "CorvaneDoc.h"

#include "AI.h"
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
    m_Results.Free();
    m_Results.Swap(m_pRunDocument->m_Results);
    m_pRunDocument->m_Results.Free();
}

void CCorvaneDoc::ReleaseRunDocument()
{
    if (!m_pRunDocument)
        return;
    // The simulator keeps its last run's state; it must not keep pointing into this document.
    if (g_AI.m_pDoc == m_pRunDocument.get() || g_AI.m_pModelDoc == m_pRunDocument.get()) {
        g_AI.m_pDoc = nullptr;
        g_AI.m_pModelDoc = nullptr;
        g_AI.m_pTrack = nullptr;
    }
    m_pRunDocument.reset();
}
