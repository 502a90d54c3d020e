// The portable side of CDocument: title, path, modified flag, view pointers and file I/O through Serialize.
#include "Document.h"

#include "FileReplacement.h"

#include <cerrno>

IMPLEMENT_DYNAMIC(CDocument, AFX_DOCUMENT_BASE)

CDocument::CDocument() : m_pDocTemplate(NULL), m_bModified(FALSE), m_bAutoDelete(TRUE), m_bEmbedded(FALSE) {}

CDocument::~CDocument()
{
  // Views outlive a document only by mistake: they must not keep a pointer to it.
  ASSERT(m_viewList.IsEmpty());
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
  return static_cast<CView*>(m_viewList.GetNext(rPosition));
}

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument()
{
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

CFile* CDocument::GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
  CFile* pFile = new CFile;
  if (!pFile->Open(lpszFileName, nOpenFlags, pError)) {
    delete pFile;
    return NULL;
  }
  return pFile;
}

void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort)
{
  if (bAbort)
    pFile->Abort();
  else
    pFile->Close();
  delete pFile;
}

BOOL CDocument::OnOpenDocument(LPCSTR lpszPathName)
{
  CFileException fe;
  CFile* pFile = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe);
  if (!pFile) {
    ReportSaveLoadException(lpszPathName, &fe, FALSE, 0);
    return FALSE;
  }
  DeleteContents();
  SetModifiedFlag(TRUE);  // dirty while loading: a half-read document must not pass as saved
  try {
    CArchive ar(pFile, CArchive::load | CArchive::bNoFlushOnDelete);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
    ReleaseFile(pFile, FALSE);
  } catch (CException* e) {
    ReleaseFile(pFile, TRUE);
    DeleteContents();
    ReportSaveLoadException(lpszPathName, e, FALSE, 0);
    e->Delete();
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

// The file is written beside the old one under a temporary name and only replaces it once the whole
// document is written, so a failed save leaves the previous file as it was.
BOOL CDocument::OnSaveDocument(LPCSTR lpszPathName)
{
  CString strTemp = TemporaryPathFor(lpszPathName);
  CFileException fe;
  CFile* pFile = GetFile(strTemp, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe);
  if (!pFile) {
    ReportSaveLoadException(lpszPathName, &fe, TRUE, 0);
    return FALSE;
  }
  try {
    CArchive ar(pFile, CArchive::store | CArchive::bNoFlushOnDelete);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
    pFile->Flush();
    CFile* pDone = pFile;
    pFile = NULL;
    ReleaseFile(pDone, FALSE);
    // The old file is replaced in one step: there is no moment without it.
    if (!ReplaceWithFile(strTemp, lpszPathName))
      AfxThrowFileException(CFileException::accessDenied, errno, lpszPathName);
  } catch (CException* e) {
    if (pFile)
      ReleaseFile(pFile, TRUE);
    try {
      CFile::Remove(strTemp);
    } catch (CException* e2) {
      e2->Delete();
    }
    ReportSaveLoadException(lpszPathName, e, TRUE, 0);
    e->Delete();
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}
