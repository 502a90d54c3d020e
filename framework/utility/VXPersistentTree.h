// The persistent tree: named nodes holding named string values and child nodes, the pool that owns
// loaded children, and the text form of byte blocks (letters A to P, cut into numbered chunks).
// The tree knows nothing of its store; VXPersistentStrategy (VXPersistentStrategy.h) reads and writes it.
#pragma once

#include "ClassLib.h"

class VXPersistentStrategy;
class VXPersistentTreeNode;

// Result codes of the node operations (0 is success; Create and SetValue may combine bits).
enum : UINT {
  VXPTN_ALREADY_CREATED = 0x1,
  VXPTN_NOT_CREATED = 0x2,
  VXPTN_NO_NAME = 0x4,            // empty node name, or no child given
  VXPTN_NO_VALUE_NAME = 0x8,
  VXPTN_VALUE_EXISTS = 0x10,
  VXPTN_DUPLICATE_CHILD = 0x20,
  VXPTN_NO_VALUE = 0x40,
  VXPTN_NO_DATA = 0x80,
  VXPTN_FAILED = 0xFFFF,          // refused by the parent for another reason; or an unreadable byte block
};

// One named string value of a node.
class VXPersistentNodeValue : public CObject {
 public:
  VXPersistentNodeValue(LPCSTR lpszName, LPCSTR lpszValue) : m_strName(lpszName), m_strValue(lpszValue) {}
  CString m_strName;
  CString m_strValue;
};

// Owns the nodes created through it; deletes them all with itself.
class VXPersistentNodePool {
 public:
  VXPersistentNodePool() = default;
  virtual ~VXPersistentNodePool();
  VXPersistentNodePool(const VXPersistentNodePool&) = delete;
  VXPersistentNodePool& operator=(const VXPersistentNodePool&) = delete;

  // A new, uncreated node of the class (VXPersistentTreeNode or derived), owned by the pool.
  VXPersistentTreeNode* CreateNode(CRuntimeClass* pClass);
  VXPersistentTreeNode* CreateNode();
  // A new node, created with the name under the parent; NULL (and nothing left in the pool) on any error.
  VXPersistentTreeNode* AddNode(LPCSTR lpszName, VXPersistentTreeNode* pParent, CRuntimeClass* pClass = NULL);
  // Deletes a node of the pool; FALSE for NULL or a node the pool does not hold.
  BOOL RemoveNode(VXPersistentTreeNode* pNode);
  // Deletes every node of the pool.
  void RemoveAll();
  int GetCount() const { return m_nodes.GetCount(); }

 protected:
  CTypedPtrList<CPtrList, VXPersistentTreeNode*> m_nodes;
};

class VXPersistentTreeNode : public CObject {
  DECLARE_DYNCREATE(VXPersistentTreeNode)

 public:
  // Encoded byte blocks longer than this many letters are stored in numbered pieces of this length.
  static const int kMaxPlainBinaryLength = 250;

  VXPersistentTreeNode();
  ~VXPersistentTreeNode() override;

  virtual UINT Create(LPCSTR lpszName, VXPersistentTreeNode* pParent);
  virtual UINT SetIntValue(LPCSTR lpszName, int nValue, BOOL bOverwrite = TRUE);
  virtual UINT SetValue(LPCSTR lpszName, LPCSTR lpszValue, BOOL bOverwrite = TRUE);
  virtual UINT SetBoolValue(LPCSTR lpszName, BOOL bValue, BOOL bOverwrite = TRUE);
  virtual UINT SetBinaryValue(LPCSTR lpszName, const BYTE* pData, UINT nLength, BOOL bOverwrite = TRUE);
  virtual UINT GetValue(LPCSTR lpszName, CString& strValue, LPCSTR lpszDefault = "") const;
  virtual UINT GetIntValue(LPCSTR lpszName, int& nValue, int nDefault = 0) const;
  virtual UINT GetUIntValue(LPCSTR lpszName, UINT& nValue, UINT nDefault = 0) const;
  virtual UINT GetLongValue(LPCSTR lpszName, long& lValue, long lDefault = 0) const;
  virtual UINT GetDWordValue(LPCSTR lpszName, DWORD& dwValue, DWORD dwDefault = 0) const;
  virtual UINT GetBoolValue(LPCSTR lpszName, BOOL& bValue, BOOL bDefault = FALSE) const;
  // On success *ppData is a new block of nLength bytes (new[]; the caller frees it with delete[]).
  virtual UINT GetBinaryValue(LPCSTR lpszName, BYTE** ppData, UINT& nLength) const;
  virtual BOOL Save(VXPersistentStrategy* pStrategy);
  virtual BOOL Load(VXPersistentStrategy* pStrategy);
  virtual UINT AddChildNode(VXPersistentTreeNode* pChild);

  VXPersistentTreeNode* FindChild(LPCSTR lpszName) const;
  VXPersistentNodeValue* FindValue(LPCSTR lpszName) const;
  CString GetName() const { return m_strName; }
  VXPersistentTreeNode* GetParent() const { return m_pParent; }
  BOOL IsCreated() const { return m_bCreated; }
  // The pool that owns the children Load creates; callers may add their own children through it too.
  VXPersistentNodePool& GetChildPool() { return m_childPool; }

  POSITION GetFirstValuePosition() const { return m_values.GetHeadPosition(); }
  // Copies the entry at pos and moves pos on; returns whether another entry follows.
  BOOL GetNextValue(POSITION& pos, CString& strName, CString& strValue) const;
  int GetValueCount() const { return m_values.GetCount(); }
  POSITION GetFirstChildPosition() const { return m_children.GetHeadPosition(); }
  VXPersistentTreeNode* GetNextChild(POSITION& pos) const { return m_children.GetNext(pos); }
  int GetChildCount() const { return m_children.GetCount(); }

  // The node's name, its parent's and so on up to the root.
  void GetPath(CStringList& path) const;
  void GetChildNames(CStringList& names) const;

  // Byte block <-> letters: each byte gives 'A' + low nibble, then 'A' + high nibble.
  static BOOL EncodeBinary(CString& strText, const BYTE* pData, UINT nLength);
  // FALSE (and no block) for text of odd length or with letters outside A to P. Empty text gives an
  // empty block (a new block of length 0).
  static BOOL DecodeBinary(LPCSTR lpszText, BYTE** ppData, UINT& nLength);

 protected:
  // Stores a long text as name_BinCount and the pieces name_BinVal0, name_BinVal1, ... (overwriting).
  UINT SetChunkedValue(LPCSTR lpszName, const CString& strText);
  // FALSE when there is no name_BinCount. Otherwise gathers the pieces; *pbComplete (when given) tells
  // whether the count was usable and every piece was found (text is left empty when not).
  BOOL GetChunkedValue(LPCSTR lpszName, CString& strText, BOOL* pbComplete = NULL) const;

  CString m_strName;
  VXPersistentTreeNode* m_pParent;
  VXPersistentNodePool m_childPool;
  CTypedPtrList<CPtrList, VXPersistentTreeNode*> m_children;
  CTypedPtrList<CObList, VXPersistentNodeValue*> m_values;
  BOOL m_bCreated;

 private:
  void RemoveChild(VXPersistentTreeNode* pChild);
  void RemoveValue(LPCSTR lpszName);
  // Removes the pieces name_BinVal<n> from nFirstPiece on (as long as they follow each other), and
  // name_BinCount too when nFirstPiece is 0.
  void RemoveChunks(LPCSTR lpszName, int nFirstPiece);
};
