// The open vehicle documents of the application, for the views that keep pointers to other documents
// (a chart's overlays): whether a pointer still names an open document, and the open documents in the
// order of the document templates.
#pragma once

#include <vector>

class CCorvaneDoc;

// True when an open document lives at that address and still carries that document id.
bool IsOpenChartDocument(const CCorvaneDoc* pDoc, int documentId);

// Every open CCorvaneDoc, template by template.
std::vector<CCorvaneDoc*> GetOpenChartDocuments();
