// Editable list boxes whose in-place edit fills its item from a chooser: a directory (VXListBoxDirEditor)
// or a file (VXListBoxFileEditor). Both need option VXLBE_OPT_BROWSE for the "..." button and F2.
#pragma once

#include "controls/VXListBoxEditor.h"

class VXListBoxDirEditor : public VXListBoxEditor {
 public:
  // The directory chooser in its default mode, starting at the edit's text.
  void OnBrowse() override;
};

class VXListBoxFileEditor : public VXListBoxEditor {
 public:
  VXListBoxFileEditor();

  void SetDialogTitle(LPCSTR lpszTitle) { m_strDialogTitle = lpszTitle; }
  void SetFilter(LPCSTR lpszFilter) { m_strFilter = lpszFilter; }
  // Empty: the edit's text is the start name.
  void SetInitialFileName(LPCSTR lpszName) { m_strInitialFileName = lpszName; }
  void SetDefaultExtension(LPCSTR lpszExtension) { m_strDefaultExtension = lpszExtension; }

  void OnBrowse() override;

 protected:
  CString m_strDialogTitle;
  CString m_strFilter;
  CString m_strInitialFileName;
  CString m_strDefaultExtension;
};
