// Doubly linked lists of the class library: the CList template, CPtrList, CObList, CStringList and
// CTypedPtrList. A POSITION names a node; NULL is the end of an iteration.
#pragma once

#include "Arrays.h"
#include "CArchive.h"
#include "CObject.h"
#include "CString.h"
#include "Exceptions.h"

// A CObject holding a doubly linked list of separately allocated nodes; m_nCount always equals the
// number of nodes reachable from m_pNodeHead, and m_pNodeHead and m_pNodeTail are both NULL
// exactly when the list is empty. TYPE is the stored copy, ARG_TYPE the parameter type used when
// adding and finding.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
 protected:
  // The field order matters: InsertNode builds a node by brace initialisation in the order next,
  // previous, data.
  struct CNode {
    CNode* pNext;
    CNode* pPrev;
    TYPE data;
  };

 public:
  // nBlockSize is accepted for compatibility; nodes are allocated one by one.
  explicit CList(int nBlockSize = 10) : m_nBlockSize(nBlockSize) {}
  // Deletes every node; when TYPE is a pointer, only the node holding it is freed, not what it
  // points to.
  ~CList() override { RemoveAll(); }

  int GetCount() const { return m_nCount; }
  int GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  // On an empty list NonEmpty asserts in debug builds and calls AfxThrowInvalidArgException, so
  // callers check IsEmpty first.
  TYPE& GetHead() { return NonEmpty(m_pNodeHead)->data; }
  const TYPE& GetHead() const { return NonEmpty(m_pNodeHead)->data; }
  TYPE& GetTail() { return NonEmpty(m_pNodeTail)->data; }
  const TYPE& GetTail() const { return NonEmpty(m_pNodeTail)->data; }

  TYPE RemoveHead() {
    // The value is copied out before Unlink, because Unlink deletes the node that holds it.
    CNode* pOldNode = NonEmpty(m_pNodeHead);
    TYPE returnValue = pOldNode->data;
    Unlink(pOldNode);
    return returnValue;
  }
  TYPE RemoveTail() {
    CNode* pOldNode = NonEmpty(m_pNodeTail);
    TYPE returnValue = pOldNode->data;
    Unlink(pOldNode);
    return returnValue;
  }

  // Both forward to InsertNode with one neighbour NULL, which makes the new node the head or the
  // tail and moves that end pointer.
  POSITION AddHead(ARG_TYPE newElement) { return InsertNode(NULL, m_pNodeHead, newElement); }
  POSITION AddTail(ARG_TYPE newElement) { return InsertNode(m_pNodeTail, NULL, newElement); }
  void AddHead(const CList* pNewList) {
    ASSERT(pNewList != NULL);
    if (pNewList == NULL) return;
    // Walk backwards, so the new elements keep their order in front of the old head.
    for (CNode* p = pNewList->m_pNodeTail; p != NULL; p = p->pPrev) AddHead(p->data);
  }
  void AddTail(const CList* pNewList) {
    ASSERT(pNewList != NULL);
    if (pNewList == NULL) return;
    // The source tail is read before anything is added, so when pNewList is this list the loop
    // stops at the old tail instead of following the nodes it appends; A,B becomes A,B,A,B.
    CNode* pLast = pNewList->m_pNodeTail;
    for (CNode* p = pNewList->m_pNodeHead; p != NULL; p = p->pNext) {
      AddTail(p->data);
      if (p == pLast) break;  // adding a list to itself copies it once
    }
  }

  // pNext is read before each delete, since the node is gone afterwards; the method ends in the
  // empty state that every other method relies on.
  void RemoveAll() {
    CNode* p = m_pNodeHead;
    while (p != NULL) {
      CNode* pNext = p->pNext;
      delete p;
      p = pNext;
    }
    m_pNodeHead = m_pNodeTail = NULL;
    m_nCount = 0;
  }

  POSITION GetHeadPosition() const { return ToPosition(m_pNodeHead); }
  POSITION GetTailPosition() const { return ToPosition(m_pNodeTail); }
  // The element at rPosition; rPosition moves to the next (or previous) node, NULL past the end.
  TYPE& GetNext(POSITION& rPosition) {
    // FromPosition rejects NULL, so calling GetNext again after the iteration has reached the end
    // throws instead of reading a node; the usual loop is pos = GetHeadPosition(); while (pos !=
    // NULL) x = GetNext(pos);
    CNode* pNode = FromPosition(rPosition);
    rPosition = ToPosition(pNode->pNext);
    return pNode->data;
  }
  const TYPE& GetNext(POSITION& rPosition) const {
    CNode* pNode = FromPosition(rPosition);
    rPosition = ToPosition(pNode->pNext);
    return pNode->data;
  }
  TYPE& GetPrev(POSITION& rPosition) {
    CNode* pNode = FromPosition(rPosition);
    rPosition = ToPosition(pNode->pPrev);
    return pNode->data;
  }
  const TYPE& GetPrev(POSITION& rPosition) const {
    CNode* pNode = FromPosition(rPosition);
    rPosition = ToPosition(pNode->pPrev);
    return pNode->data;
  }
  TYPE& GetAt(POSITION position) { return FromPosition(position)->data; }
  const TYPE& GetAt(POSITION position) const { return FromPosition(position)->data; }
  void SetAt(POSITION pos, ARG_TYPE newElement) { FromPosition(pos)->data = newElement; }
  // RemoveAt frees the node, so that POSITION and any copy of it must not be used again; SetAt
  // above assigns in place and keeps the POSITION valid.
  void RemoveAt(POSITION position) { Unlink(FromPosition(position)); }

  // NULL inserts at the head (InsertBefore) or the tail (InsertAfter).
  POSITION InsertBefore(POSITION position, ARG_TYPE newElement) {
    if (position == NULL) return AddHead(newElement);
    // For a non-NULL position the new node goes between the old node and its neighbour; when that
    // neighbour is NULL, InsertNode moves the head or tail pointer.
    CNode* pOldNode = FromPosition(position);
    return InsertNode(pOldNode->pPrev, pOldNode, newElement);
  }
  POSITION InsertAfter(POSITION position, ARG_TYPE newElement) {
    if (position == NULL) return AddTail(newElement);
    CNode* pOldNode = FromPosition(position);
    return InsertNode(pOldNode, pOldNode->pNext, newElement);
  }

  // The first node after startAfter (or from the head) holding an equal value; NULL when none does.
  POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const {
    // The search starts after startAfter, so passing back the last result finds the next match;
    // elements are compared with ==.
    CNode* pNode = startAfter == NULL ? m_pNodeHead : FromPosition(startAfter)->pNext;
    for (; pNode != NULL; pNode = pNode->pNext) {
      if (pNode->data == searchValue) return ToPosition(pNode);
    }
    return NULL;
  }
  // The node at a 0-based index; NULL when out of range.
  POSITION FindIndex(int nIndex) const {
    // The range check comes first, so the walk never passes the tail; index 2 follows pNext twice
    // from the head, and the cost grows with the index.
    if (nIndex < 0 || nIndex >= m_nCount) return NULL;
    CNode* pNode = m_pNodeHead;
    while (nIndex--) pNode = pNode->pNext;
    return ToPosition(pNode);
  }

  void Serialize(CArchive& ar) override {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
      // Stored as a count followed by each element through SerializeElements. Loading reads the
      // count and appends that many elements after any already present, since the list is not
      // cleared first.
      ar.WriteCount((DWORD_PTR)m_nCount);
      for (CNode* pNode = m_pNodeHead; pNode != NULL; pNode = pNode->pNext) {
        SerializeElements<TYPE>(ar, &pNode->data, 1);
      }
    } else {
      DWORD_PTR nNewCount = ar.ReadCount();
      while (nNewCount--) {
        TYPE newData = TYPE();
        SerializeElements<TYPE>(ar, &newData, 1);
        AddTail(newData);
      }
    }
  }

 protected:
  // A POSITION is the node's address reinterpreted, so it stays valid while that node is in the
  // list, whatever else is added or removed.
  static POSITION ToPosition(CNode* pNode) { return reinterpret_cast<POSITION>(pNode); }
  CNode* FromPosition(POSITION position) const {
    // BEFORE_START_POSITION is the start token of map iteration; it is refused here just as NULL
    // is.
    ASSERT(position != NULL && position != BEFORE_START_POSITION);
    if (position == NULL || position == BEFORE_START_POSITION) AfxThrowInvalidArgException();
    return reinterpret_cast<CNode*>(position);
  }
  CNode* NonEmpty(CNode* pNode) const {
    ASSERT(pNode != NULL);
    if (pNode == NULL) AfxThrowInvalidArgException();
    return pNode;
  }
  POSITION InsertNode(CNode* pPrev, CNode* pNext, ARG_TYPE newElement) {
    // The data is copy-constructed from ARG_TYPE; if new or that copy throws, no link has been
    // changed yet.
    CNode* pNewNode = new CNode{pNext, pPrev, TYPE(newElement)};
    // Each neighbour that exists is pointed at the new node; a missing one means the new node
    // becomes that end of the list.
    if (pPrev != NULL) {
      pPrev->pNext = pNewNode;
    } else {
      m_pNodeHead = pNewNode;
    }
    if (pNext != NULL) {
      pNext->pPrev = pNewNode;
    } else {
      m_pNodeTail = pNewNode;
    }
    ++m_nCount;
    return ToPosition(pNewNode);
  }
  void Unlink(CNode* pOldNode) {
    // The mirror image of InsertNode: the neighbours are joined around the node, or the head or
    // tail moves past it, before the node is deleted and the count drops.
    if (pOldNode->pPrev != NULL) {
      pOldNode->pPrev->pNext = pOldNode->pNext;
    } else {
      m_pNodeHead = pOldNode->pNext;
    }
    if (pOldNode->pNext != NULL) {
      pOldNode->pNext->pPrev = pOldNode->pPrev;
    } else {
      m_pNodeTail = pOldNode->pPrev;
    }
    delete pOldNode;
    --m_nCount;
  }

  CNode* m_pNodeHead = NULL;
  CNode* m_pNodeTail = NULL;
  int m_nCount = 0;
  int m_nBlockSize;
};

class CPtrList : public CList<void*, void*> {
  DECLARE_DYNAMIC(CPtrList)
 public:
  explicit CPtrList(int nBlockSize = 10) : CList<void*, void*>(nBlockSize) {}
};

class CObList : public CList<CObject*, CObject*> {
  DECLARE_SERIAL(CObList)
 public:
  explicit CObList(int nBlockSize = 10) : CList<CObject*, CObject*>(nBlockSize) {}
  // Elements are written and read as objects (class records and back-references).
  void Serialize(CArchive& ar) override;
};

class CStringList : public CList<CString, const CString&> {
  DECLARE_SERIAL(CStringList)
 public:
  explicit CStringList(int nBlockSize = 10) : CList<CString, const CString&>(nBlockSize) {}
  using CList<CString, const CString&>::AddHead;
  using CList<CString, const CString&>::AddTail;
  // The using declarations above keep the base AddHead and AddTail overloads visible, since these
  // LPCSTR overloads would otherwise hide them; each wraps the text in a CString and calls the
  // base version.
  POSITION AddHead(LPCSTR newElement) { return AddHead(CString(newElement)); }
  POSITION AddTail(LPCSTR newElement) { return AddTail(CString(newElement)); }
  // This hides the base Find, so the base one is called by its qualified name with the text
  // converted to a CString.
  POSITION Find(LPCSTR searchValue, POSITION startAfter = NULL) const {
    return CList<CString, const CString&>::Find(CString(searchValue), startAfter);
  }
};

// A list of pointers of one type over CPtrList or CObList.
template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS {
 public:
  explicit CTypedPtrList(int nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

  // Each member casts the base element (void* or CObject*) to TYPE; the non-const versions return
  // a reference to the stored element, so assigning through GetHead or GetNext changes the list,
  // while the const ones return copies.
  TYPE& GetHead() { return (TYPE&)BASE_CLASS::GetHead(); }
  TYPE GetHead() const { return (TYPE)BASE_CLASS::GetHead(); }
  TYPE& GetTail() { return (TYPE&)BASE_CLASS::GetTail(); }
  TYPE GetTail() const { return (TYPE)BASE_CLASS::GetTail(); }
  TYPE RemoveHead() { return (TYPE)BASE_CLASS::RemoveHead(); }
  TYPE RemoveTail() { return (TYPE)BASE_CLASS::RemoveTail(); }
  POSITION AddHead(TYPE newElement) { return BASE_CLASS::AddHead(newElement); }
  POSITION AddTail(TYPE newElement) { return BASE_CLASS::AddTail(newElement); }
  void AddHead(CTypedPtrList<BASE_CLASS, TYPE>* pNewList) { BASE_CLASS::AddHead(pNewList); }
  void AddTail(CTypedPtrList<BASE_CLASS, TYPE>* pNewList) { BASE_CLASS::AddTail(pNewList); }
  TYPE& GetNext(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetNext(rPosition); }
  TYPE GetNext(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetNext(rPosition); }
  TYPE& GetPrev(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetPrev(rPosition); }
  TYPE GetPrev(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetPrev(rPosition); }
  TYPE& GetAt(POSITION position) { return (TYPE&)BASE_CLASS::GetAt(position); }
  TYPE GetAt(POSITION position) const { return (TYPE)BASE_CLASS::GetAt(position); }
  void SetAt(POSITION pos, TYPE newElement) { BASE_CLASS::SetAt(pos, newElement); }
  POSITION InsertBefore(POSITION position, TYPE newElement) { return BASE_CLASS::InsertBefore(position, newElement); }
  POSITION InsertAfter(POSITION position, TYPE newElement) { return BASE_CLASS::InsertAfter(position, newElement); }
};
