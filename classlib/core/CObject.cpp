// CObject and the run-time class records: registration, lookup by name, creation, archive form.
#include "CObject.h"

#include <cstring>
#include <mutex>

#include "CArchive.h"
#include "Exceptions.h"

namespace {

// Constant-initialised, so registrations from static constructors of any translation unit are safe.
CRuntimeClass* g_pFirstClass = NULL;
// The tail of the class list, so new classes are appended in registration order without a walk.
CRuntimeClass* g_pLastClass = NULL;

// Keeps one recursive mutex per lock type, made on first use; an out-of-range type shares lock 0.
// Being recursive, the lock lets a ForEachClass callback call FromName on the same thread without
// deadlock.
std::recursive_mutex& GlobalLock(int nLockType) {
  static std::recursive_mutex s_locks[CRIT_MAX];
  if (nLockType < 0 || nLockType >= CRIT_MAX) nLockType = 0;
  return s_locks[nLockType];
}

// Longest class name an archive may name.
const UINT kMaxClassNameLength = 64;

}  // namespace

// Each lock must be matched by an unlock of the same type on the same thread.
void AfxLockGlobals(int nLockType) { GlobalLock(nLockType).lock(); }
void AfxUnlockGlobals(int nLockType) { GlobalLock(nLockType).unlock(); }

// The root record: it has no base, so IsDerivedFrom walks end here. It has no creator, and its
// 0xFFFF schema means it cannot be serialised.
CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), 0xFFFF, NULL, NULL, NULL};
static AFX_CLASSINIT _init_CObject(RUNTIME_CLASS(CObject));

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

// Each registration scans the whole list under the lock, so a record reached twice is linked only
// once.
void AfxClassInit(CRuntimeClass* pNewClass) {
  AfxLockGlobals(CRIT_RUNTIMECLASSLIST);
  // A class registers once, even if its record is reached twice.
  bool bKnown = false;
  for (CRuntimeClass* p = g_pFirstClass; p != NULL; p = p->m_pNextClass) {
    if (p == pNewClass) bKnown = true;
  }
  if (!bKnown) {
    // The new record becomes the tail, so its link must end the list.
    pNewClass->m_pNextClass = NULL;
    if (g_pLastClass == NULL) {
      g_pFirstClass = pNewClass;
    } else {
      g_pLastClass->m_pNextClass = pNewClass;
    }
    g_pLastClass = pNewClass;
  }
  AfxUnlockGlobals(CRIT_RUNTIMECLASSLIST);
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) { AfxClassInit(pNewClass); }

// Returns NULL, with a trace, for a class that has no creator, such as one made by
// IMPLEMENT_DYNAMIC.
CObject* CRuntimeClass::CreateObject() {
  if (m_pfnCreateObject == NULL) {
    TRACE("Error: class %s is not dynamically creatable.\n", m_lpszClassName);
    return NULL;
  }
  return (*m_pfnCreateObject)();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  ASSERT(pBaseClass != NULL);
  // The walk starts at this record, so a class counts as derived from itself. It stops at the NULL
  // base of the root.
  for (const CRuntimeClass* pClassThis = this; pClassThis != NULL; pClassThis = pClassThis->m_pBaseClass) {
    if (pClassThis == pBaseClass) return TRUE;
  }
  return FALSE;
}

// Returns the first exact, case-sensitive match in registration order, searched under the
// class-list lock.
CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
  if (lpszClassName == NULL) return NULL;
  CRuntimeClass* pFound = NULL;
  AfxLockGlobals(CRIT_RUNTIMECLASSLIST);
  for (CRuntimeClass* pClass = g_pFirstClass; pClass != NULL; pClass = pClass->m_pNextClass) {
    if (strcmp(pClass->m_lpszClassName, lpszClassName) == 0) {
      pFound = pClass;
      break;
    }
  }
  AfxUnlockGlobals(CRIT_RUNTIMECLASSLIST);
  return pFound;
}

// The lock is held for the whole walk, including each callback.
void CRuntimeClass::ForEachClass(BOOL (*pfn)(CRuntimeClass* pClass, void* pContext), void* pContext) {
  AfxLockGlobals(CRIT_RUNTIMECLASSLIST);
  for (CRuntimeClass* pClass = g_pFirstClass; pClass != NULL; pClass = pClass->m_pNextClass) {
    if (!pfn(pClass, pContext)) break;
  }
  AfxUnlockGlobals(CRIT_RUNTIMECLASSLIST);
}

void CRuntimeClass::Store(CArchive& ar) const {
  WORD nLen = (WORD)strlen(m_lpszClassName);
  // The schema is cut to a WORD, so high flag bits such as VERSIONABLE_SCHEMA are not stored.
  ar << (WORD)m_wSchema << nLen;
  ar.Write(m_lpszClassName, nLen);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum) {
  WORD wSchema = 0, nLen = 0;
  ar >> wSchema >> nLen;
  char szClassName[kMaxClassNameLength];
  // Names of up to 63 characters fit with the terminator. On a longer or cut-short name this
  // returns NULL before *pwSchemaNum is written.
  if (nLen >= kMaxClassNameLength || ar.Read(szClassName, nLen) != nLen) return NULL;
  szClassName[nLen] = '\0';
  CRuntimeClass* pClass = FromName(szClassName);
  if (pClass == NULL) {
    TRACE("Warning: cannot load class %s from the archive: no such class is registered.\n", szClassName);
  }
  // The schema is still reported when the name matches no registered class.
  if (pwSchemaNum != NULL) *pwSchemaNum = wSchema;
  return pClass;
}

// 0xFFFF is the schema IMPLEMENT_DYNAMIC and IMPLEMENT_DYNCREATE give to classes that cannot be
// serialised.
BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

void CObject::Serialize(CArchive& /*ar*/) {}

void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext& dc) const {
  dc << "a " << GetRuntimeClass()->m_lpszClassName << " at " << (const void*)this << "\n";
}

CObject* AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject) {
  // A null object gives NULL, as does an object of an unrelated class.
  if (pObject != NULL && pObject->IsKindOf(pClass)) return pObject;
  return NULL;
}
