// VXDocTemplateUtils: which of the application's document templates made a document, view and frame,
// and how a template is named so that a later run finds the same one again (its registry file-type name
// and its index among the templates sharing that name). A stateless helper made on the stack.
#pragma once

#include "classlib/win/ClassLibWin.h"

class CDocTemplate;
class CDocument;
class CView;

class VXDocTemplateUtils {
public:
    VXDocTemplateUtils() = default;
    virtual ~VXDocTemplateUtils() = default;

    // The template's position among the application's templates whose file-type name (document string
    // 6) is the given one, counted from 0; -1 without a template, an application or a match.
    virtual int GetDocTemplateIndex(CDocTemplate* pTemplate, LPCTSTR lpszDocString);
    // The (nIndex + 1)-th template of that name; with fewer matches the last one (with a trace); none
    // when no template has the name.
    virtual CDocTemplate* FindDocTemplateByString(LPCTSTR lpszDocString, int nIndex);
    // The template that most likely made the document, view and frame; none when one is missing.
    virtual CDocTemplate* FindDocTemplateBestGuess(CDocument* pDoc, CView* pView, CFrameWnd* pFrame);
    // The resource id the frame was loaded from; else the id of the template of the frame's active
    // document; 0 when neither is known (or without a frame).
    virtual UINT GetFrameResourceID(CWnd* pFrameWnd);
    // Appends every template of the application to an empty list; FALSE without an application.
    virtual BOOL GetAllTemplates(CPtrList& list);
    // The filters keep the templates that fit; each expects a list of more than one entry.
    virtual BOOL FilterByViewAndFrame(CPtrList& list, CView* pView, CFrameWnd* pFrame);
    virtual BOOL FilterByResourceID(CPtrList& list, CFrameWnd* pFrame);
    virtual BOOL FilterByDocClass(CPtrList& list, CDocument* pDoc);
    // TRUE when the list decides the search: empty (no template) or exactly one entry (that one).
    virtual BOOL GetSingleTemplate(CPtrList& list, CDocTemplate*& pTemplate);
    // Extension points for frames whose class is not the template's own: key 0 is the template's class.
    virtual int GetFrameClassKey(CRuntimeClass* pFrameClass);
    virtual CRuntimeClass* GetTemplateFrameClass(CDocTemplate* pTemplate, int nKey);

    // The template's registry file-type name (document string 6).
    static CString GetFileTypeName(CDocTemplate* pTemplate);
};
