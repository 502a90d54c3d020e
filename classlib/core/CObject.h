// CObject, the root of the class library's objects, and CRuntimeClass, its run-time class records:
// class name, schema, base chain, dynamic creation, lookup by name and the archive form of a class.
#pragma once

#include "Debug.h"
#include "Types.h"

class CArchive;
class CObject;

// A schema or'ed with this flag accepts every stored schema; the object reads the stored one with
// CArchive::GetObjectSchema.
#define VERSIONABLE_SCHEMA (0x80000000)
// Schema of a class that cannot be serialised.
#define AFX_NO_SCHEMA (0xFFFF)

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;                    // 0xFFFF when not serialisable
  CObject* (*m_pfnCreateObject)();   // NULL when not dynamically creatable
  CRuntimeClass* m_pBaseClass;
  CRuntimeClass* m_pNextClass;       // the list of registered classes

  CObject* CreateObject();
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

  // The registered class whose name is exactly lpszClassName, or NULL.
  static CRuntimeClass* FromName(LPCSTR lpszClassName);
  // Calls pfn for every registered class, in registration order, until it returns FALSE.
  static void ForEachClass(BOOL (*pfn)(CRuntimeClass* pClass, void* pContext), void* pContext);

  // Archive form of a class record: schema (WORD), name length (WORD), the name's characters.
  void Store(CArchive& ar) const;
  // Reads a class record; NULL when the name is too long, cut short or names no registered class.
  static CRuntimeClass* Load(CArchive& ar, UINT* pwSchemaNum);
};

// Adds a class to the list that FromName searches; IMPLEMENT_DYNAMIC and friends create one of these.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
};
void AfxClassInit(CRuntimeClass* pNewClass);

class CObject {
 public:
  virtual CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject() = default;

  BOOL IsSerializable() const;
  BOOL IsKindOf(const CRuntimeClass* pClass) const;

  virtual void Serialize(CArchive& ar);
  virtual void AssertValid() const;
  virtual void Dump(CDumpContext& dc) const;

  static CRuntimeClass classCObject;

 protected:
  CObject() = default;

 private:
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)              \
 public:                                         \
  static CRuntimeClass class##class_name;        \
  virtual CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) \
  DECLARE_DYNCREATE(class_name)    \
  friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

#define _IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                         \
  CRuntimeClass class_name::class##class_name = {#class_name, (int)sizeof(class class_name), wSchema, \
                                                 pfnNew, RUNTIME_CLASS(base_class_name), NULL};      \
  static AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name));                                \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  _IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, NULL)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)              \
  CObject* class_name::CreateObject() { return new class_name; }      \
  _IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                             \
  CObject* class_name::CreateObject() { return new class_name; }                           \
  _IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)  \
  [[maybe_unused]] CArchive& operator>>(CArchive& ar, class_name*& pOb) {                 \
    pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));              \
    return ar;                                                                             \
  }

// Global locks of the class library (the class list is guarded by CRIT_RUNTIMECLASSLIST).
#define CRIT_RUNTIMECLASSLIST 0
#define CRIT_OBJECTFACTORYLIST 1
#define CRIT_MAX 8
void AfxLockGlobals(int nLockType);
void AfxUnlockGlobals(int nLockType);

// A static_cast checked against the run-time class in debug terms: NULL when pOb is not of the class.
CObject* AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject);
#define DYNAMIC_DOWNCAST(class_name, object) \
  (static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), object)))
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))
