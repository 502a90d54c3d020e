// Arrays of the class library: the CArray template and the byte, word, dword, uint, pointer, object
// and string arrays, with CTypedPtrArray. Indexes are int; an index out of range is a debug
// assertion and then raises CInvalidArgException instead of touching memory it does not own.
#pragma once

#include <type_traits>
#include <vector>

#include "CArchive.h"
#include "CObject.h"
#include "CString.h"
#include "Exceptions.h"

// Archive form of array, list and map elements: plain data (and pointers, which only the object
// collections give a meaning) byte for byte, others one by one.
template <class TYPE>
void SerializeElements(CArchive& ar, TYPE* pElements, int nCount) {
  if constexpr (std::is_trivially_copyable<TYPE>::value) {
    if (nCount <= 0) return;
    if (ar.IsStoring()) {
      ar.Write(pElements, (UINT)(nCount * sizeof(TYPE)));
    } else if (ar.Read(pElements, (UINT)(nCount * sizeof(TYPE))) != nCount * sizeof(TYPE)) {
      AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    }
  } else {
    for (int i = 0; i < nCount; ++i) {
      if (ar.IsStoring()) {
        ar << pElements[i];
      } else {
        ar >> pElements[i];
      }
    }
  }
}

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;

  int GetSize() const { return (int)m_data.size(); }
  int GetCount() const { return (int)m_data.size(); }
  BOOL IsEmpty() const { return m_data.empty(); }
  int GetUpperBound() const { return (int)m_data.size() - 1; }

  // New elements are zero (value-initialised); a shrink drops the elements past the new size.
  // nGrowBy sets the growth step of later additions (-1 keeps it).
  void SetSize(int nNewSize, int nGrowBy = -1) {
    ASSERT(nNewSize >= 0);
    if (nNewSize < 0) AfxThrowInvalidArgException();
    if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
    if ((size_t)nNewSize > m_data.capacity()) Reserve(nNewSize);
    m_data.resize((size_t)nNewSize);
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() { m_data.clear(); }

  const TYPE& GetAt(int nIndex) const { return m_data[CheckIndex(nIndex)]; }
  TYPE& GetAt(int nIndex) { return m_data[CheckIndex(nIndex)]; }
  void SetAt(int nIndex, ARG_TYPE newElement) { m_data[CheckIndex(nIndex)] = newElement; }
  const TYPE& ElementAt(int nIndex) const { return m_data[CheckIndex(nIndex)]; }
  TYPE& ElementAt(int nIndex) { return m_data[CheckIndex(nIndex)]; }
  const TYPE& operator[](int nIndex) const { return GetAt(nIndex); }
  TYPE& operator[](int nIndex) { return ElementAt(nIndex); }
  const TYPE* GetData() const { return m_data.empty() ? NULL : m_data.data(); }
  TYPE* GetData() { return m_data.empty() ? NULL : m_data.data(); }

  // Sets the element, first growing the array to nIndex + 1 when needed.
  void SetAtGrow(int nIndex, ARG_TYPE newElement) {
    ASSERT(nIndex >= 0);
    if (nIndex < 0) AfxThrowInvalidArgException();
    if (nIndex >= GetSize()) {
      TYPE copy(newElement);  // newElement may refer into this array
      SetSize(nIndex + 1);
      m_data[(size_t)nIndex] = copy;
    } else {
      m_data[(size_t)nIndex] = newElement;
    }
  }
  // The index of the new element.
  int Add(ARG_TYPE newElement) {
    int nIndex = GetSize();
    SetAtGrow(nIndex, newElement);
    return nIndex;
  }
  // The index of the first appended element.
  int Append(const CArray& src) {
    ASSERT(this != &src);
    int nOldSize = GetSize();
    std::vector<TYPE> copy(src.m_data);
    Reserve(nOldSize + (int)copy.size());
    m_data.insert(m_data.end(), copy.begin(), copy.end());
    return nOldSize;
  }
  void Copy(const CArray& src) {
    if (this != &src) m_data = src.m_data;
  }

  // Inserts nCount copies at nIndex; an index at or past the end grows the array (zero elements fill
  // any gap).
  void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1) {
    ASSERT(nIndex >= 0);
    ASSERT(nCount > 0);
    if (nIndex < 0 || nCount < 0) AfxThrowInvalidArgException();
    if (nCount == 0) return;
    TYPE copy(newElement);
    if (nIndex >= GetSize()) {
      SetSize(nIndex + nCount);
    } else {
      Reserve(GetSize() + nCount);
      m_data.insert(m_data.begin() + nIndex, (size_t)nCount, TYPE());
    }
    for (int i = 0; i < nCount; ++i) m_data[(size_t)(nIndex + i)] = copy;
  }
  void InsertAt(int nStartIndex, const CArray* pNewArray) {
    ASSERT(pNewArray != NULL);
    ASSERT(nStartIndex >= 0);
    if (pNewArray == NULL || nStartIndex < 0) AfxThrowInvalidArgException();
    if (pNewArray->GetSize() == 0) return;
    std::vector<TYPE> copy(pNewArray->m_data);
    InsertAt(nStartIndex, copy[0], (int)copy.size());
    for (size_t i = 0; i < copy.size(); ++i) m_data[(size_t)nStartIndex + i] = copy[i];
  }
  // Removes nCount elements from nIndex; the range must lie inside the array.
  void RemoveAt(int nIndex, int nCount = 1) {
    ASSERT(nIndex >= 0);
    ASSERT(nCount >= 0);
    ASSERT(nIndex + nCount <= GetSize());
    if (nIndex < 0 || nCount < 0 || nIndex > GetSize() - nCount) AfxThrowInvalidArgException();
    m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
  }

  void Serialize(CArchive& ar) override {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
      ar.WriteCount((DWORD_PTR)GetSize());
      SerializeElements<TYPE>(ar, GetData(), GetSize());
    } else {
      LoadElements(ar, ar.ReadCount());
    }
  }

  void AssertValid() const override { CObject::AssertValid(); }

 protected:
  // Reads nCount elements in pieces, so that a corrupt count meets the end of the file before it
  // can demand more memory than the file could fill.
  void LoadElements(CArchive& ar, DWORD_PTR nCount) {
    if (nCount > 0x7FFFFFFF) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    RemoveAll();
    const int kPiece = 4096;
    int nDone = 0;
    while (nDone < (int)nCount) {
      int nPiece = (int)nCount - nDone < kPiece ? (int)nCount - nDone : kPiece;
      SetSize(nDone + nPiece);
      SerializeElements<TYPE>(ar, GetData() + nDone, nPiece);
      nDone += nPiece;
    }
  }

  size_t CheckIndex(int nIndex) const {
    ASSERT(nIndex >= 0 && nIndex < GetSize());
    if (nIndex < 0 || nIndex >= GetSize()) AfxThrowInvalidArgException();
    return (size_t)nIndex;
  }
  void Reserve(int nNeeded) {
    if ((size_t)nNeeded <= m_data.capacity()) return;
    int nGrowBy = m_nGrowBy;
    if (nGrowBy == 0) {
      // The default step: an eighth of the size, between 4 and 1024 elements.
      nGrowBy = GetSize() / 8;
      nGrowBy = nGrowBy < 4 ? 4 : (nGrowBy > 1024 ? 1024 : nGrowBy);
    }
    size_t nNewCapacity = m_data.capacity() + (size_t)nGrowBy;
    if (nNewCapacity < (size_t)nNeeded) nNewCapacity = (size_t)nNeeded;
    m_data.reserve(nNewCapacity);
  }

  std::vector<TYPE> m_data;
  int m_nGrowBy = 0;
};

class CByteArray : public CArray<BYTE, BYTE> {
  DECLARE_SERIAL(CByteArray)
};

class CWordArray : public CArray<WORD, WORD> {
  DECLARE_SERIAL(CWordArray)
};

class CDWordArray : public CArray<DWORD, DWORD> {
  DECLARE_SERIAL(CDWordArray)
};

class CUIntArray : public CArray<UINT, UINT> {
  DECLARE_DYNAMIC(CUIntArray)
};

// Pointer-sized slots: small integers stored as (void*)(INT_PTR)n come back intact.
class CPtrArray : public CArray<void*, void*> {
  DECLARE_DYNAMIC(CPtrArray)
};

class CObArray : public CArray<CObject*, CObject*> {
  DECLARE_SERIAL(CObArray)
 public:
  // Elements are written and read as objects (class records and back-references).
  void Serialize(CArchive& ar) override;
};

class CStringArray : public CArray<CString, const CString&> {
  DECLARE_SERIAL(CStringArray)
 public:
  using CArray<CString, const CString&>::Add;
  int Add(LPCSTR newElement) { return CArray<CString, const CString&>::Add(CString(newElement)); }
};

// An array of pointers of one type over CPtrArray or CObArray.
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
 public:
  TYPE GetAt(int nIndex) const { return (TYPE)BASE_CLASS::GetAt(nIndex); }
  TYPE& ElementAt(int nIndex) { return (TYPE&)BASE_CLASS::ElementAt(nIndex); }
  void SetAt(int nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, ptr); }
  void SetAtGrow(int nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, newElement); }
  int Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
  int Append(const CTypedPtrArray<BASE_CLASS, TYPE>& src) { return BASE_CLASS::Append(src); }
  void Copy(const CTypedPtrArray<BASE_CLASS, TYPE>& src) { BASE_CLASS::Copy(src); }
  void InsertAt(int nIndex, TYPE newElement, int nCount = 1) { BASE_CLASS::InsertAt(nIndex, newElement, nCount); }
  void InsertAt(int nStartIndex, CTypedPtrArray<BASE_CLASS, TYPE>* pNewArray) {
    BASE_CLASS::InsertAt(nStartIndex, pNewArray);
  }
  TYPE operator[](int nIndex) const { return (TYPE)BASE_CLASS::operator[](nIndex); }
  TYPE& operator[](int nIndex) { return (TYPE&)BASE_CLASS::operator[](nIndex); }
};
