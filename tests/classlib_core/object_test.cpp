// CObject and CRuntimeClass: class records, kinds, dynamic creation and lookup by name.
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"

namespace {

// CShape gets a class record but no creation function, so its m_pfnCreateObject is null and
// CreateObject refuses it.
class CShape : public CObject {
  DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape {
  // Dynamic creation adds a creation function, which CreateObject uses both directly and after a
  // lookup by name.
  DECLARE_DYNCREATE(CCircle)
 public:
  // The test of created objects checks for 7, which proves the constructor ran.
  int m_nRadius = 7;
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

class CTaggedCircle : public CCircle {
  DECLARE_SERIAL(CTaggedCircle)
};
// Schema 3 is stored in the record, and the serial declaration makes IsSerializable true for this
// class.
IMPLEMENT_SERIAL(CTaggedCircle, CCircle, 3)

class CPlain : public CObject {};

TEST(CRuntimeClassTest, RecordsNameSchemaSizeAndBase) {
  CRuntimeClass* pClass = RUNTIME_CLASS(CTaggedCircle);
  EXPECT_STREQ(pClass->m_lpszClassName, "CTaggedCircle");
  // Classes without a serial declaration carry 0xFFFF as their schema, as CShape does below.
  EXPECT_EQ(pClass->m_wSchema, 3u);
  EXPECT_EQ(pClass->m_nObjectSize, (int)sizeof(CTaggedCircle));
  EXPECT_EQ(pClass->m_pBaseClass, RUNTIME_CLASS(CCircle));
  EXPECT_EQ(RUNTIME_CLASS(CCircle)->m_pBaseClass, RUNTIME_CLASS(CShape));
  EXPECT_EQ(RUNTIME_CLASS(CShape)->m_pBaseClass, RUNTIME_CLASS(CObject));
  // The base chain ends at CObject, whose base pointer is null. IsKindOf and IsDerivedFrom walk up
  // this chain.
  EXPECT_EQ(RUNTIME_CLASS(CObject)->m_pBaseClass, nullptr);
  EXPECT_EQ(RUNTIME_CLASS(CShape)->m_wSchema, 0xFFFFu);
  EXPECT_EQ(RUNTIME_CLASS(CShape)->m_pfnCreateObject, nullptr);
}

TEST(CRuntimeClassTest, KindFollowsTheBaseChain) {
  CTaggedCircle tagged;
  CCircle circle;
  CPlain plain;
  EXPECT_EQ(tagged.GetRuntimeClass(), RUNTIME_CLASS(CTaggedCircle));
  // IsKindOf follows base pointers up from the object's own record. Every ancestor matches, but a
  // descendant class does not.
  EXPECT_TRUE(tagged.IsKindOf(RUNTIME_CLASS(CCircle)));
  EXPECT_TRUE(tagged.IsKindOf(RUNTIME_CLASS(CShape)));
  EXPECT_TRUE(tagged.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(circle.IsKindOf(RUNTIME_CLASS(CTaggedCircle)));
  EXPECT_TRUE(RUNTIME_CLASS(CTaggedCircle)->IsDerivedFrom(RUNTIME_CLASS(CShape)));
  EXPECT_FALSE(RUNTIME_CLASS(CShape)->IsDerivedFrom(RUNTIME_CLASS(CCircle)));
  // A class without its own record answers with its base's.
  EXPECT_EQ(plain.GetRuntimeClass(), RUNTIME_CLASS(CObject));
  // Only the class with its own serial declaration counts as serializable, not its creatable base.
  EXPECT_TRUE(tagged.IsSerializable());
  EXPECT_FALSE(circle.IsSerializable());
  CObject* pObject = &tagged;
  // DYNAMIC_DOWNCAST gives back the same pointer when the object is of the kind, and null
  // otherwise.
  EXPECT_EQ(DYNAMIC_DOWNCAST(CCircle, pObject), &tagged);
  pObject = &plain;
  EXPECT_EQ(DYNAMIC_DOWNCAST(CCircle, pObject), nullptr);
}

TEST(CRuntimeClassTest, CreatesObjectsOfCreatableClassesOnly) {
  std::unique_ptr<CObject> pCircle(RUNTIME_CLASS(CCircle)->CreateObject());
  ASSERT_NE(pCircle, nullptr);
  EXPECT_EQ(pCircle->GetRuntimeClass(), RUNTIME_CLASS(CCircle));
  EXPECT_EQ(static_cast<CCircle*>(pCircle.get())->m_nRadius, 7);
  std::unique_ptr<CObject> pTagged(RUNTIME_CLASS(CTaggedCircle)->CreateObject());
  ASSERT_NE(pTagged, nullptr);
  EXPECT_TRUE(pTagged->IsKindOf(RUNTIME_CLASS(CTaggedCircle)));
  // The capture collects trace output while it is alive, so the message for the refused creation
  // can be checked for the class name.
  CTraceCapture trace;
  EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
  EXPECT_NE(trace.Text().find("CShape"), std::string::npos);
}

TEST(CRuntimeClassTest, FindsRegisteredClassesByExactName) {
  EXPECT_EQ(CRuntimeClass::FromName("CCircle"), RUNTIME_CLASS(CCircle));
  EXPECT_EQ(CRuntimeClass::FromName("CTaggedCircle"), RUNTIME_CLASS(CTaggedCircle));
  EXPECT_EQ(CRuntimeClass::FromName("CShape"), RUNTIME_CLASS(CShape));
  EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
  // The library's own classes are registered as well.
  EXPECT_EQ(CRuntimeClass::FromName("CStringList"), RUNTIME_CLASS(CStringList));
  EXPECT_EQ(CRuntimeClass::FromName("CFileException"), RUNTIME_CLASS(CFileException));
  // Names are compared exactly.
  EXPECT_EQ(CRuntimeClass::FromName("ccircle"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CCircl"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CCircle "), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName(""), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName(NULL), nullptr);
  // A class found by name creates its objects.
  std::unique_ptr<CObject> pObject(CRuntimeClass::FromName("CTaggedCircle")->CreateObject());
  EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CCircle)));
}

TEST(CRuntimeClassTest, ListsEveryClassOnce) {
  int nCircles = 0;
  // The callback counts the records named CCircle through the context pointer, showing that the
  // registry holds that class once.
  CRuntimeClass::ForEachClass(
      [](CRuntimeClass* pClass, void* pContext) -> BOOL {
        if (strcmp(pClass->m_lpszClassName, "CCircle") == 0) ++*static_cast<int*>(pContext);
        return TRUE;
      },
      &nCircles);
  EXPECT_EQ(nCircles, 1);
  // Registering a class again changes nothing.
  AfxClassInit(RUNTIME_CLASS(CCircle));
  nCircles = 0;
  CRuntimeClass::ForEachClass(
      [](CRuntimeClass* pClass, void* pContext) -> BOOL {
        // This pass compares pointers, so it counts the record itself and not just an equal name.
        if (pClass == RUNTIME_CLASS(CCircle)) ++*static_cast<int*>(pContext);
        return TRUE;
      },
      &nCircles);
  EXPECT_EQ(nCircles, 1);
  // Registering a class twice does not disturb lookups of other classes.
  EXPECT_EQ(CRuntimeClass::FromName("CTaggedCircle"), RUNTIME_CLASS(CTaggedCircle));
}

}  // namespace
