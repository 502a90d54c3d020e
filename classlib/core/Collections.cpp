// Run-time classes of the named collections and the archive forms of the object collections.
#include "Collections.h"

// The SERIAL entries are the collections that have an archive form. The DYNAMIC ones hold raw
// pointers or plain integers and carry only run-time class information.
IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)

IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_SERIAL(CStringList, CObject, 0)

IMPLEMENT_DYNAMIC(CMapWordToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapPtrToWord, CObject)
IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)
IMPLEMENT_SERIAL(CMapWordToOb, CObject, 0)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_SERIAL(CMapStringToOb, CObject, 0)
IMPLEMENT_SERIAL(CMapStringToString, CObject, 0)

void CObArray::Serialize(CArchive& ar) {
  // The base class data comes first, then the count, then the elements. The loading branch must
  // consume the archive in exactly this order.
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount((DWORD_PTR)GetSize());
    for (int i = 0; i < GetSize(); i++) ar << m_data[(size_t)i];
  } else {
    DWORD_PTR nCount = ar.ReadCount();
    // Loading replaces the array's contents: existing elements are cleared before the first object
    // is read.
    RemoveAll();
    // Grown as objects arrive, so a corrupt count ends at the end of the file.
    while (nCount--) {
      CObject* pOb = NULL;
      ar >> pOb;
      Add(pOb);
    }
  }
}

void CObList::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount((DWORD_PTR)m_nCount);
    for (CNode* pNode = m_pNodeHead; pNode != NULL; pNode = pNode->pNext) ar << pNode->data;
  } else {
    // Unlike the array, the list is not emptied first, so loaded objects are appended after any
    // nodes already present.
    DWORD_PTR nNewCount = ar.ReadCount();
    while (nNewCount--) {
      CObject* newData = NULL;
      ar >> newData;
      AddTail(newData);
    }
  }
}

void CMapWordToOb::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount((DWORD_PTR)m_nCount);
    // Entries are written in bucket order, each key directly followed by its value. The written
    // count is m_nCount, and the reader uses it to know how many pairs to read.
    for (CAssoc* pHead : m_table) {
      for (CAssoc* pAssoc = pHead; pAssoc != NULL; pAssoc = pAssoc->pNext) {
        ar << pAssoc->key;
        ar << pAssoc->value;
      }
    }
  } else {
    DWORD_PTR nNewCount = ar.ReadCount();
    while (nNewCount--) {
      WORD wKey;
      CObject* pValue = NULL;
      ar >> wKey;
      ar >> pValue;
      // SetAt replaces the value of a key that is already present. A key repeated in the archive
      // therefore keeps its last object and adds no entry.
      SetAt(wKey, pValue);
    }
  }
}

void CMapStringToOb::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount((DWORD_PTR)m_nCount);
    for (CAssoc* pHead : m_table) {
      for (CAssoc* pAssoc = pHead; pAssoc != NULL; pAssoc = pAssoc->pNext) {
        ar << pAssoc->key;
        ar << pAssoc->value;
      }
    }
  } else {
    DWORD_PTR nNewCount = ar.ReadCount();
    while (nNewCount--) {
      CString strKey;
      CObject* pValue = NULL;
      ar >> strKey;
      ar >> pValue;
      // As with the word map, reading re-inserts each pair through SetAt, so the bucket layout
      // after loading need not match the one that was stored.
      SetAt(strKey, pValue);
    }
  }
}
