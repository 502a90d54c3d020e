// The dialog bar's template checks.
#include "docking/VXDialogBarTemplate.h"

#include <cstring>

namespace {
// Byte offset of the style in an extended template; with the length check in
// VXGetDialogTemplateStyle, an extended block must hold at least 16 bytes.
const DWORD kExtendedStyleOffset = 12;

// Little-endian: the low byte comes first, so bytes 0x34 0x12 give 0x1234; the caller must already
// have checked that both bytes exist.
WORD ReadWord(const BYTE* p)
{
    return (WORD)(p[0] | (p[1] << 8));
}

DWORD ReadDWordAt(const BYTE* p)
{
    return (DWORD)p[0] | ((DWORD)p[1] << 8) | ((DWORD)p[2] << 16) | ((DWORD)p[3] << 24);
}

// "with IDD 0x0064" or "named 'NAME'".
CString Describe(LPCTSTR lpszTemplateName)
{
    CString strText;
    if (IS_INTRESOURCE(lpszTemplateName))
        strText.Format("with IDD 0x%04X", (unsigned)(UINT_PTR)lpszTemplateName);
    else
        strText.Format("named '%s'", lpszTemplateName);
    return strText;
}
}  // namespace

BOOL VXGetDialogTemplateStyle(const BYTE* pTemplate, DWORD nBytes, DWORD& dwStyle)
{
    // Cleared first so that a FALSE return never leaves an earlier style in the caller's variable.
    dwStyle = 0;
    // At least four bytes must be there before the signature word at offset 2 can be read.
    if (pTemplate == NULL || nBytes < 4)
        return FALSE;
    bool bExtended = ReadWord(pTemplate + 2) == 0xFFFF;
    DWORD nOffset = bExtended ? kExtendedStyleOffset : 0;
    if (nBytes < nOffset + 4)
        return FALSE;
    dwStyle = ReadDWordAt(pTemplate + nOffset);
    return TRUE;
}

VXDialogTemplateCheck VXCheckDialogTemplateStyle(const BYTE* pTemplate, DWORD nBytes)
{
    DWORD dwStyle = 0;
    if (!VXGetDialogTemplateStyle(pTemplate, nBytes, dwStyle))
        return VXDTC_DAMAGED;
    // Visibility is tested before the child style, so a template that is wrong both ways reports
    // VXDTC_VISIBLE.
    if (dwStyle & WS_VISIBLE)
        return VXDTC_VISIBLE;
    if (!(dwStyle & WS_CHILD))
        return VXDTC_NOT_CHILD;
    return VXDTC_OK;
}

BOOL VXCheckDialogTemplate(LPCTSTR lpszTemplateName, BOOL bCheckStyles)
{
    ASSERT(lpszTemplateName != NULL);
    if (lpszTemplateName == NULL)
        return FALSE;
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hResource = ::FindResource(hInst, lpszTemplateName, RT_DIALOG);
    if (hResource == NULL) {
        if (IS_INTRESOURCE(lpszTemplateName))
            TRACE("ERROR: Cannot find dialog template with IDD 0x%04X.\n", (unsigned)(UINT_PTR)lpszTemplateName);
        else
            TRACE("ERROR: Cannot find dialog template named '%s'.\n", lpszTemplateName);
        return FALSE;
    }
    // Without style checks, finding the resource is enough.
    if (!bCheckStyles)
        return TRUE;
    HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
    const BYTE* pTemplate = hTemplate ? static_cast<const BYTE*>(::LockResource(hTemplate)) : NULL;
    // A template that was found but could not be loaded is not refused: only a warning is traced
    // and TRUE is returned.
    if (pTemplate == NULL) {
        TRACE("Warning: LoadResource failed for dialog template.\n");
        return TRUE;
    }
    // SizeofResource bounds the style read, so a truncated resource ends as VXDTC_DAMAGED.
    switch (VXCheckDialogTemplateStyle(pTemplate, ::SizeofResource(hInst, hResource))) {
    case VXDTC_OK:
        return TRUE;
    case VXDTC_VISIBLE:
        TRACE("ERROR: Dialog %s must be invisible.\n", (LPCTSTR)Describe(lpszTemplateName));
        return FALSE;
    case VXDTC_NOT_CHILD:
        TRACE("ERROR: Dialog %s must have the child style.\n", (LPCTSTR)Describe(lpszTemplateName));
        return FALSE;
    case VXDTC_DAMAGED:
    // Any value outside the enum is reported like a damaged template.
    default:
        TRACE("ERROR: Dialog %s is too short to hold its style.\n", (LPCTSTR)Describe(lpszTemplateName));
        return FALSE;
    }
}
