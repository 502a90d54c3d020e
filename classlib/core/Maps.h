// Hash maps of the class library: the CMap template, the word, pointer and string maps and
// CTypedPtrMap. Iteration (GetStartPosition, GetNextAssoc) runs through the hash buckets in order.
#pragma once

#include <cstring>
#include <type_traits>
#include <vector>

#include "Arrays.h"
#include "CArchive.h"
#include "CObject.h"
#include "CString.h"
#include "Exceptions.h"

// The general hash is the key converted to an integer and shifted right by 4 bits; the map then
// reduces it modulo the bucket count, so the WORD key 0x1234 gives 0x123 = 291 and bucket 291 % 17
// = 2.
template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key) {
  return (UINT)(((DWORD_PTR)key) >> 4);
}

// Each byte is added to the hash times 33 (shift by 5 plus itself); NULL hashes to 0, the same as
// empty text. For "ab": 97, then 97*33+98 = 3299, which lands in bucket 3299 % 17 = 1.
template <>
inline UINT HashKey<LPCSTR>(LPCSTR key) {
  UINT nHash = 0;
  if (key != NULL) {
    while (*key) nHash = (nHash << 5) + nHash + (unsigned char)*key++;
  }
  return nHash;
}

// A CString key hashes the same as its text, so both kinds of key reach the same bucket.
template <>
inline UINT HashKey<const CString&>(const CString& key) {
  return HashKey<LPCSTR>((LPCSTR)key);
}

template <class TYPE, class ARG_TYPE>
inline BOOL CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2) {
  return *pElement1 == *pElement2;
}

// Separate chaining: m_table holds one singly linked chain per bucket and is created on the first
// insertion; new entries go to the front of their chain, and m_nCount counts the entries in all
// chains.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
 protected:
  struct CAssoc {
    CAssoc* pNext;
    // The bucket index, already reduced modulo the table size, which GetNextAssoc uses to carry on
    // from the following bucket.
    UINT nHashValue;
    KEY key;
    VALUE value;
  };

 public:
  // These typedefs let CTypedPtrMap name the base map's key and value types.
  typedef KEY BASE_KEY;
  typedef ARG_KEY BASE_ARG_KEY;
  typedef VALUE BASE_VALUE;
  typedef ARG_VALUE BASE_ARG_VALUE;

  explicit CMap(int nBlockSize = 10) : m_nBlockSize(nBlockSize) {}
  ~CMap() override { RemoveAll(); }

  int GetCount() const { return m_nCount; }
  int GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
    UINT nHash;
    CAssoc* pAssoc = GetAssocAt(key, nHash);
    if (pAssoc == NULL) return FALSE;
    rValue = pAssoc->value;
    return TRUE;
  }
  // The value of key, added (zero) when the key is new.
  VALUE& operator[](ARG_KEY key) {
    UINT nHash;
    CAssoc* pAssoc = GetAssocAt(key, nHash);
    if (pAssoc == NULL) {
      // The table is created here with m_nHashTableSize buckets, the same count GetAssocAt used
      // for nHash, so the index stays valid.
      if (m_table.empty()) InitHashTable(m_nHashTableSize);
      pAssoc = new CAssoc{m_table[nHash], nHash, KEY(key), VALUE()};
      m_table[nHash] = pAssoc;
      ++m_nCount;
    }
    return pAssoc->value;
  }
  // Goes through operator[], so a present key has its value overwritten and a new key is added.
  void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
  BOOL RemoveKey(ARG_KEY key) {
    // No table means nothing was ever added; this also avoids indexing an empty vector.
    if (m_table.empty()) return FALSE;
    UINT nHash = HashKey<ARG_KEY>(key) % m_nHashTableSize;
    // ppAssocPrev points at the link that refers to the current entry, either the bucket head or
    // the previous entry's pNext, so one assignment unlinks the entry in both cases.
    CAssoc** ppAssocPrev = &m_table[nHash];
    for (CAssoc* pAssoc = *ppAssocPrev; pAssoc != NULL; pAssoc = pAssoc->pNext) {
      if (CompareElements(&pAssoc->key, &key)) {
        *ppAssocPrev = pAssoc->pNext;
        delete pAssoc;
        --m_nCount;
        return TRUE;
      }
      ppAssocPrev = &pAssoc->pNext;
    }
    return FALSE;
  }
  // Frees every chain and drops the table itself; m_nHashTableSize is kept, so the next insertion
  // rebuilds a table of the same size.
  void RemoveAll() {
    for (CAssoc*& pHead : m_table) {
      CAssoc* pAssoc = pHead;
      while (pAssoc != NULL) {
        CAssoc* pNext = pAssoc->pNext;
        delete pAssoc;
        pAssoc = pNext;
      }
      pHead = NULL;
    }
    m_table.clear();
    m_nCount = 0;
  }

  // BEFORE_START_POSITION is a token, not an entry; the first GetNextAssoc turns it into the first
  // entry of the first non-empty bucket.
  POSITION GetStartPosition() const { return m_nCount == 0 ? NULL : BEFORE_START_POSITION; }
  void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
    ASSERT(rNextPosition != NULL && !m_table.empty());
    if (rNextPosition == NULL || m_table.empty()) AfxThrowInvalidArgException();
    CAssoc* pAssocRet = reinterpret_cast<CAssoc*>(rNextPosition);
    if (rNextPosition == BEFORE_START_POSITION) {
      pAssocRet = NULL;
      for (UINT nBucket = 0; nBucket < m_nHashTableSize && pAssocRet == NULL; ++nBucket) pAssocRet = m_table[nBucket];
      if (pAssocRet == NULL) AfxThrowInvalidArgException();
    }
    // The next position is the rest of this chain, or else the head of the next non-empty bucket;
    // when none is left it is NULL, which ends a loop such as while (pos != NULL)
    // GetNextAssoc(pos, k, v).
    CAssoc* pAssocNext = pAssocRet->pNext;
    for (UINT nBucket = pAssocRet->nHashValue + 1; pAssocNext == NULL && nBucket < m_nHashTableSize; ++nBucket) {
      pAssocNext = m_table[nBucket];
    }
    rNextPosition = reinterpret_cast<POSITION>(pAssocNext);
    rKey = pAssocRet->key;
    rValue = pAssocRet->value;
  }

  UINT GetHashTableSize() const { return m_nHashTableSize; }
  // Sets the number of buckets (best a prime); only while the map is empty.
  void InitHashTable(UINT hashSize, BOOL /*bAllocNow*/ = TRUE) {
    ASSERT(m_nCount == 0);
    ASSERT(hashSize > 0);
    if (m_nCount != 0 || hashSize == 0) return;
    // Existing entries' bucket indexes depend on the old size, hence the empty check; a nonzero
    // count or a zero size leaves the map unchanged.
    m_table.assign(hashSize, NULL);
    m_nHashTableSize = hashSize;
  }

  void Serialize(CArchive& ar) override {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
      // Entries are written in bucket order. Loading goes through SetAt, so it adds to entries
      // already present and a repeated key keeps its last value.
      ar.WriteCount((DWORD_PTR)m_nCount);
      for (UINT nBucket = 0; nBucket < m_table.size(); ++nBucket) {
        for (CAssoc* pAssoc = m_table[nBucket]; pAssoc != NULL; pAssoc = pAssoc->pNext) {
          SerializeElements<KEY>(ar, &pAssoc->key, 1);
          SerializeElements<VALUE>(ar, &pAssoc->value, 1);
        }
      }
    } else {
      DWORD_PTR nNewCount = ar.ReadCount();
      while (nNewCount--) {
        KEY newKey = KEY();
        VALUE newValue = VALUE();
        SerializeElements<KEY>(ar, &newKey, 1);
        SerializeElements<VALUE>(ar, &newValue, 1);
        SetAt(newKey, newValue);
      }
    }
  }

 protected:
  CAssoc* GetAssocAt(ARG_KEY key, UINT& nHash) const {
    // nHash is set even when no table exists yet, because operator[] uses it to place a new entry
    // after creating the table.
    nHash = HashKey<ARG_KEY>(key) % m_nHashTableSize;
    if (m_table.empty()) return NULL;
    for (CAssoc* pAssoc = m_table[nHash]; pAssoc != NULL; pAssoc = pAssoc->pNext) {
      if (CompareElements(&pAssoc->key, &key)) return pAssoc;
    }
    return NULL;
  }

  std::vector<CAssoc*> m_table;
  UINT m_nHashTableSize = 17;
  int m_nCount = 0;
  int m_nBlockSize;
};

class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {
  DECLARE_DYNAMIC(CMapWordToPtr)
 public:
  explicit CMapWordToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};

class CMapPtrToWord : public CMap<void*, void*, WORD, WORD> {
  DECLARE_DYNAMIC(CMapPtrToWord)
 public:
  explicit CMapPtrToWord(int nBlockSize = 10) : CMap(nBlockSize) {}
};

class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {
  DECLARE_DYNAMIC(CMapPtrToPtr)
 public:
  explicit CMapPtrToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};

class CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*> {
  DECLARE_SERIAL(CMapWordToOb)
 public:
  explicit CMapWordToOb(int nBlockSize = 10) : CMap(nBlockSize) {}
  // Values are written and read as objects.
  void Serialize(CArchive& ar) override;
};

class CMapStringToPtr : public CMap<CString, LPCSTR, void*, void*> {
  DECLARE_DYNAMIC(CMapStringToPtr)
 public:
  explicit CMapStringToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};

class CMapStringToOb : public CMap<CString, LPCSTR, CObject*, CObject*> {
  DECLARE_SERIAL(CMapStringToOb)
 public:
  explicit CMapStringToOb(int nBlockSize = 10) : CMap(nBlockSize) {}
  // Values are written and read as objects.
  void Serialize(CArchive& ar) override;
};

class CMapStringToString : public CMap<CString, LPCSTR, CString, LPCSTR> {
  DECLARE_SERIAL(CMapStringToString)
 public:
  explicit CMapStringToString(int nBlockSize = 10) : CMap(nBlockSize) {}
};

// A map whose values (and pointer keys) have one type, over one of the pointer or object maps.
template <class BASE_CLASS, class KEY, class VALUE>
class CTypedPtrMap : public BASE_CLASS {
 public:
  explicit CTypedPtrMap(int nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

  BOOL Lookup(typename BASE_CLASS::BASE_ARG_KEY key, VALUE& rValue) const {
    // value starts as NULL, so rValue becomes NULL when the key is absent rather than keeping what
    // the caller held.
    typename BASE_CLASS::BASE_VALUE value = NULL;
    BOOL bFound = BASE_CLASS::Lookup(key, value);
    rValue = (VALUE)value;
    return bFound;
  }
  VALUE& operator[](typename BASE_CLASS::BASE_ARG_KEY key) { return (VALUE&)BASE_CLASS::operator[](key); }
  void SetAt(KEY key, VALUE newValue) { BASE_CLASS::SetAt(key, newValue); }
  BOOL RemoveKey(KEY key) { return BASE_CLASS::RemoveKey(key); }
  void GetNextAssoc(POSITION& rPosition, KEY& rKey, VALUE& rValue) const {
    typename BASE_CLASS::BASE_KEY key;
    typename BASE_CLASS::BASE_VALUE value;
    BASE_CLASS::GetNextAssoc(rPosition, key, value);
    rKey = (KEY)key;
    rValue = (VALUE)value;
  }
};
