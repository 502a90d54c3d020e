// The host build's CDocument members that would reach into views and frames: a document here has no
// views, nothing to prompt with and no recent-file list.
#include "Document.h"

void CDocument::SetTitle(LPCSTR lpszTitle)
{
  m_strTitle = lpszTitle;
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL)
{
  m_strPathName = lpszPathName;
  int nSlash = m_strPathName.ReverseFind('/');
  int nBack = m_strPathName.ReverseFind('\\');
  SetTitle(m_strPathName.Mid((nSlash > nBack ? nSlash : nBack) + 1));
}

void CDocument::AddView(CView* pView)
{
  m_viewList.AddTail(pView);
}

void CDocument::RemoveView(CView* pView)
{
  POSITION pos = m_viewList.Find(pView);
  if (pos)
    m_viewList.RemoveAt(pos);
}

void CDocument::UpdateAllViews(CView*, LPARAM, CObject*) {}
void CDocument::OnChangedViewList() {}

void CDocument::OnCloseDocument()
{
  BOOL bAutoDelete = m_bAutoDelete;
  DeleteContents();
  if (bAutoDelete)
    delete this;
}

void CDocument::ReportSaveLoadException(LPCSTR lpszPathName, CException*, BOOL bSaving, UINT)
{
  TRACE("%s of %s failed.\n", bSaving ? "Saving" : "Loading", lpszPathName ? lpszPathName : "");
}

BOOL CDocument::CanCloseFrame(CFrameWnd*)
{
  return TRUE;
}

BOOL CDocument::SaveModified()
{
  return TRUE;  // no one to ask
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

BOOL CDocument::DoSave(LPCSTR lpszPathName, BOOL bReplace)
{
  CString strPath = lpszPathName ? lpszPathName : (LPCSTR)m_strPathName;
  if (strPath.IsEmpty() || !OnSaveDocument(strPath))
    return FALSE;
  if (bReplace)
    SetPathName(strPath);
  return TRUE;
}

BOOL CDocument::DoFileSave()
{
  return DoSave(m_strPathName.IsEmpty() ? NULL : (LPCSTR)m_strPathName);
}
