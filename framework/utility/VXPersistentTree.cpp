// The persistent tree's nodes, values and node pool, and the letter form of byte blocks.
#include "utility/VXPersistentTree.h"

#include "utility/VXPersistentStrategy.h"

#include <climits>
#include <cstdlib>

// Lets CRuntimeClass::CreateObject build nodes, which the pool depends on.
IMPLEMENT_DYNCREATE(VXPersistentTreeNode, CObject)

namespace {

// A block stored in pieces uses "<name>_BinCount" for the piece count and "<name>_BinVal0",
// "<name>_BinVal1" ... for the pieces.
const char kBinCountSuffix[] = "_BinCount";
const char kBinValueSuffix[] = "_BinVal";

// Signed decimal reading: leading blanks and a sign, digits up to the first other character, 0 when
// there are none; results beyond the type's range stop at its limit.
long ReadDecimal(LPCSTR lpszText, long lMin, long lMax)
{
  // Example: "99999999999" read in int range gives INT_MAX. Text without digits gives 0.
  long long llValue = strtoll(lpszText, NULL, 10);
  if (llValue < lMin)
    return lMin;
  if (llValue > lMax)
    return lMax;
  return (long)llValue;
}

CString ChunkName(LPCSTR lpszName, int nIndex)
{
  CString strName;
  // ChunkName("Bar", 2) gives "Bar_BinVal2".
  strName.Format("%s%s%d", lpszName, kBinValueSuffix, nIndex);
  return strName;
}

}  // namespace

// ---- pool ----

VXPersistentNodePool::~VXPersistentNodePool()
{
  RemoveAll();
}

void VXPersistentNodePool::RemoveAll()
{
  // The pool owns its nodes and deletes each one.
  while (!m_nodes.IsEmpty())
    delete m_nodes.RemoveHead();
}

VXPersistentTreeNode* VXPersistentNodePool::CreateNode(CRuntimeClass* pClass)
{
  ASSERT(pClass != NULL);
  if (pClass == NULL)
    return NULL;
  ASSERT(pClass->IsDerivedFrom(RUNTIME_CLASS(VXPersistentTreeNode)));
  if (!pClass->IsDerivedFrom(RUNTIME_CLASS(VXPersistentTreeNode)))
    return NULL;
  CObject* pObject = pClass->CreateObject();
  if (pObject == NULL) {
    TRACE("ERROR: VXPersistentNodePool: cannot create an object of class %s\n", pClass->m_lpszClassName);
    return NULL;
  }
  // The derivation check above makes this cast match the created object's class.
  VXPersistentTreeNode* pNode = static_cast<VXPersistentTreeNode*>(pObject);
  m_nodes.AddTail(pNode);
  return pNode;
}

VXPersistentTreeNode* VXPersistentNodePool::CreateNode()
{
  return CreateNode(RUNTIME_CLASS(VXPersistentTreeNode));
}

VXPersistentTreeNode* VXPersistentNodePool::AddNode(LPCSTR lpszName, VXPersistentTreeNode* pParent,
                                                    CRuntimeClass* pClass)
{
  // A NULL class means a plain VXPersistentTreeNode.
  VXPersistentTreeNode* pNode = CreateNode(pClass ? pClass : RUNTIME_CLASS(VXPersistentTreeNode));
  if (pNode == NULL)
    return NULL;
  // A node that fails Create (empty name, duplicate name, parent not created) is deleted at once,
  // so the pool keeps only created nodes.
  if (pNode->Create(lpszName, pParent) != 0) {
    RemoveNode(pNode);
    return NULL;
  }
  return pNode;
}

BOOL VXPersistentNodePool::RemoveNode(VXPersistentTreeNode* pNode)
{
  if (pNode == NULL)
    return FALSE;
  // Only nodes this pool created are deleted. Any other pointer gives FALSE.
  POSITION pos = m_nodes.Find(pNode);
  if (pos == NULL)
    return FALSE;
  m_nodes.RemoveAt(pos);
  delete pNode;
  return TRUE;
}

// ---- node ----

VXPersistentTreeNode::VXPersistentTreeNode() : m_pParent(NULL), m_bCreated(FALSE) {}

VXPersistentTreeNode::~VXPersistentTreeNode()
{
  while (!m_values.IsEmpty())
    delete m_values.RemoveHead();
  // The children this node's pool owns go with it (each leaves the child list as it goes); children
  // owned elsewhere outlive it and are told that their parent is gone.
  m_childPool.RemoveAll();
  // The nodes left here were owned by other pools.
  while (!m_children.IsEmpty()) {
    VXPersistentTreeNode* pChild = m_children.RemoveHead();
    // The parent pointer is cleared only if the child still points back to this node.
    if (pChild->m_pParent == this)
      pChild->m_pParent = NULL;
  }
  // A node whose Create failed was never added to the parent's list, so it is not removed from it.
  if (m_pParent != NULL && m_bCreated)
    m_pParent->RemoveChild(this);
}

void VXPersistentTreeNode::RemoveChild(VXPersistentTreeNode* pChild)
{
  POSITION pos = m_children.Find(pChild);
  if (pos != NULL)
    m_children.RemoveAt(pos);
}

UINT VXPersistentTreeNode::Create(LPCSTR lpszName, VXPersistentTreeNode* pParent)
{
  UINT nResult = 0;
  // Errors accumulate as flags: a created node given an empty name returns VXPTN_ALREADY_CREATED |
  // VXPTN_NO_NAME.
  if (m_bCreated)
    nResult |= VXPTN_ALREADY_CREATED;
  if (lpszName == NULL || lpszName[0] == '\0')
    nResult |= VXPTN_NO_NAME;
  if (nResult != 0)
    return nResult;

  m_strName = lpszName;
  m_pParent = pParent;
  if (pParent != NULL) {
    // The parent's codes are narrowed: a duplicate name is reported as such, and any other refusal
    // (such as a parent not yet created) becomes VXPTN_FAILED.
    UINT nParentResult = pParent->AddChildNode(this);
    if (nParentResult & VXPTN_DUPLICATE_CHILD)
      return VXPTN_DUPLICATE_CHILD;
    if (nParentResult != 0)
      return VXPTN_FAILED;
  }
  m_bCreated = TRUE;
  return 0;
}

UINT VXPersistentTreeNode::AddChildNode(VXPersistentTreeNode* pChild)
{
  // Children can be added only to a parent that is itself created.
  if (!m_bCreated)
    return VXPTN_NOT_CREATED;
  // A NULL child is reported as VXPTN_NO_NAME.
  if (pChild == NULL)
    return VXPTN_NO_NAME;
  // Names compare case-sensitively, so "Bar" and "bar" can both be children.
  if (FindChild(pChild->m_strName) != NULL)
    return VXPTN_DUPLICATE_CHILD;
  m_children.AddTail(pChild);
  return 0;
}

VXPersistentTreeNode* VXPersistentTreeNode::FindChild(LPCSTR lpszName) const
{
  // An empty name never matches.
  if (lpszName == NULL || lpszName[0] == '\0')
    return NULL;
  for (POSITION pos = m_children.GetHeadPosition(); pos != NULL;) {
    VXPersistentTreeNode* pChild = m_children.GetNext(pos);
    if (pChild->m_strName.Compare(lpszName) == 0)
      return pChild;
  }
  return NULL;
}

VXPersistentNodeValue* VXPersistentTreeNode::FindValue(LPCSTR lpszName) const
{
  // Unlike FindChild, an empty name is searched for like any other.
  if (lpszName == NULL)
    return NULL;
  for (POSITION pos = m_values.GetHeadPosition(); pos != NULL;) {
    VXPersistentNodeValue* pValue = m_values.GetNext(pos);
    if (pValue->m_strName.Compare(lpszName) == 0)
      return pValue;
  }
  return NULL;
}

UINT VXPersistentTreeNode::SetValue(LPCSTR lpszName, LPCSTR lpszValue, BOOL bOverwrite)
{
  // Flags accumulate here too: an uncreated node given an empty name returns VXPTN_NOT_CREATED |
  // VXPTN_NO_VALUE_NAME.
  UINT nResult = 0;
  if (!m_bCreated)
    nResult |= VXPTN_NOT_CREATED;
  if (lpszName == NULL || lpszName[0] == '\0')
    nResult |= VXPTN_NO_VALUE_NAME;
  VXPersistentNodeValue* pValue = FindValue(lpszName);
  if (pValue != NULL && !bOverwrite)
    nResult |= VXPTN_VALUE_EXISTS;
  if (nResult != 0)
    return nResult;

  // A NULL value is stored as an empty string. New values go to the tail, so Save writes them in
  // the order they were first set.
  if (pValue != NULL)
    pValue->m_strValue = lpszValue ? lpszValue : "";
  else
    m_values.AddTail(new VXPersistentNodeValue(lpszName, lpszValue ? lpszValue : ""));
  return 0;
}

UINT VXPersistentTreeNode::SetIntValue(LPCSTR lpszName, int nValue, BOOL bOverwrite)
{
  CString strText;
  strText.Format("%d", nValue);
  return SetValue(lpszName, strText, bOverwrite);
}

UINT VXPersistentTreeNode::SetBoolValue(LPCSTR lpszName, BOOL bValue, BOOL bOverwrite)
{
  // GetBoolValue reads this back case-insensitively.
  return SetValue(lpszName, bValue ? "True" : "False", bOverwrite);
}

UINT VXPersistentTreeNode::SetBinaryValue(LPCSTR lpszName, const BYTE* pData, UINT nLength, BOOL bOverwrite)
{
  if (pData == NULL)
    return VXPTN_NO_DATA;
  // The check for existing pieces runs only when overwriting is refused and the node is created
  // and named. Otherwise SetValue or SetChunkedValue reports the error.
  BOOL bNamed = lpszName != NULL && lpszName[0] != '\0';
  // A block kept in pieces is a value of that name too; reads prefer the pieces.
  if (!bOverwrite && m_bCreated && bNamed && FindValue(CString(lpszName) + kBinCountSuffix) != NULL)
    return VXPTN_VALUE_EXISTS;
  CString strText;
  EncodeBinary(strText, pData, nLength);
  // Each byte becomes two letters, so an n-byte block is 2n letters. Blocks up to the limit are
  // stored as one plain value, after which RemoveChunks(name, 0) drops the count and every piece.
  if (strText.GetLength() <= kMaxPlainBinaryLength) {
    UINT nResult = SetValue(lpszName, strText, bOverwrite);
    // Pieces of an earlier, longer block would otherwise be read back instead of this one.
    if (nResult == 0)
      RemoveChunks(lpszName, 0);
    return nResult;
  }
  UINT nResult = SetChunkedValue(lpszName, strText);
  if (nResult == 0 && bNamed) {
    RemoveValue(lpszName);
    // After the pieces are stored, the plain value is removed, along with any pieces past the new
    // count. Example: text of 2.5 times the limit makes 3 pieces, so pieces 3, 4 ... from an
    // earlier, longer block go.
    RemoveChunks(lpszName, (strText.GetLength() + kMaxPlainBinaryLength - 1) / kMaxPlainBinaryLength);
  }
  return nResult;
}

void VXPersistentTreeNode::RemoveValue(LPCSTR lpszName)
{
  VXPersistentNodeValue* pValue = FindValue(lpszName);
  if (pValue == NULL)
    return;
  m_values.RemoveAt(m_values.Find(pValue));
  delete pValue;
}

void VXPersistentTreeNode::RemoveChunks(LPCSTR lpszName, int nFirstPiece)
{
  if (nFirstPiece == 0)
    RemoveValue(CString(lpszName) + kBinCountSuffix);
  // Removal stops at the first missing index, so pieces after a gap stay.
  for (int i = nFirstPiece; FindValue(ChunkName(lpszName, i)) != NULL; ++i)
    RemoveValue(ChunkName(lpszName, i));
}

UINT VXPersistentTreeNode::GetValue(LPCSTR lpszName, CString& strValue, LPCSTR lpszDefault) const
{
  // The default is set first, so the caller gets it on every failure.
  strValue = lpszDefault ? lpszDefault : "";
  VXPersistentNodeValue* pValue = FindValue(lpszName);
  if (pValue == NULL)
    return VXPTN_NO_VALUE;
  strValue = pValue->m_strValue;
  return 0;
}

UINT VXPersistentTreeNode::GetIntValue(LPCSTR lpszName, int& nValue, int nDefault) const
{
  nValue = nDefault;
  CString strText;
  UINT nResult = GetValue(lpszName, strText);
  if (nResult != 0)
    return nResult;
  // "12abc" gives 12, and "abc" gives 0.
  nValue = (int)ReadDecimal(strText, INT_MIN, INT_MAX);
  return 0;
}

UINT VXPersistentTreeNode::GetUIntValue(LPCSTR lpszName, UINT& nValue, UINT nDefault) const
{
  nValue = nDefault;
  CString strText;
  UINT nResult = GetValue(lpszName, strText);
  if (nResult != 0)
    return nResult;
  // Text is read in int range and then reinterpreted: "-1" gives 4294967295, while "4294967295"
  // clamps to 2147483647.
  nValue = (UINT)(int)ReadDecimal(strText, INT_MIN, INT_MAX);
  return 0;
}

UINT VXPersistentTreeNode::GetLongValue(LPCSTR lpszName, long& lValue, long lDefault) const
{
  lValue = lDefault;
  CString strText;
  UINT nResult = GetValue(lpszName, strText);
  if (nResult != 0)
    return nResult;
  lValue = ReadDecimal(strText, LONG_MIN, LONG_MAX);
  return 0;
}

UINT VXPersistentTreeNode::GetDWordValue(LPCSTR lpszName, DWORD& dwValue, DWORD dwDefault) const
{
  dwValue = dwDefault;
  CString strText;
  UINT nResult = GetValue(lpszName, strText);
  if (nResult != 0)
    return nResult;
  // Negative text wraps the same way: "-1" gives 0xFFFFFFFF.
  dwValue = (DWORD)ReadDecimal(strText, LONG_MIN, LONG_MAX);
  return 0;
}

UINT VXPersistentTreeNode::GetBoolValue(LPCSTR lpszName, BOOL& bValue, BOOL bDefault) const
{
  bValue = bDefault;
  CString strText;
  UINT nResult = GetValue(lpszName, strText);
  if (nResult != 0)
    return nResult;
  strText.MakeUpper();
  // Only "true", in any letter case, is TRUE. Text such as "1" or "yes" reads as FALSE.
  bValue = strText.Compare("TRUE") == 0;
  return 0;
}

UINT VXPersistentTreeNode::GetBinaryValue(LPCSTR lpszName, BYTE** ppData, UINT& nLength) const
{
  if (ppData == NULL)
    return VXPTN_NO_DATA;
  CString strText;
  BOOL bComplete = TRUE;
  // Pieces win, and the plain value is read only when no count value exists. An incomplete chunked
  // block does not fall back to the plain value. On any later failure *ppData is NULL. On success
  // it points to a new[] array the caller must free.
  if (!GetChunkedValue(lpszName, strText, &bComplete)) {
    UINT nResult = GetValue(lpszName, strText);
    if (nResult != 0)
      return nResult;
  }
  *ppData = NULL;
  if (!bComplete || !DecodeBinary(strText, ppData, nLength)) {
    TRACE("Warning: VXPersistentTreeNode: value \"%s\" of node \"%s\" is not a valid byte block\n",
          lpszName ? lpszName : "", (LPCSTR)m_strName);
    return VXPTN_FAILED;
  }
  return 0;
}

BOOL VXPersistentTreeNode::EncodeBinary(CString& strText, const BYTE* pData, UINT nLength)
{
  std::string text;
  text.reserve((size_t)nLength * 2);
  for (UINT i = 0; i < nLength; ++i) {
    // The low nibble comes first: 0x3C becomes "MD" ('A' + 12 = 'M', then 'A' + 3 = 'D').
    text.push_back((char)('A' + (pData[i] & 0x0F)));
    text.push_back((char)('A' + (pData[i] >> 4)));
  }
  // A zero length gives empty text.
  strText = CString(text);
  return TRUE;
}

BOOL VXPersistentTreeNode::DecodeBinary(LPCSTR lpszText, BYTE** ppData, UINT& nLength)
{
  if (ppData == NULL)
    return FALSE;
  size_t nLetters = lpszText ? strlen(lpszText) : 0;
  if (nLetters % 2 != 0)
    return FALSE;
  for (size_t i = 0; i < nLetters; ++i) {
    // Only letters 'A' to 'P' can stand for a nibble. Anything else, including lowercase, rejects
    // the text.
    if (lpszText[i] < 'A' || lpszText[i] > 'P')
      return FALSE;
  }
  UINT nBytes = (UINT)(nLetters / 2);
  // Empty text gives a zero-length array and TRUE.
  BYTE* pData = new BYTE[nBytes];
  for (UINT i = 0; i < nBytes; ++i)
    pData[i] = (BYTE)((lpszText[2 * i] - 'A') + 16 * (lpszText[2 * i + 1] - 'A'));
  *ppData = pData;
  nLength = nBytes;
  return TRUE;
}

UINT VXPersistentTreeNode::SetChunkedValue(LPCSTR lpszName, const CString& strText)
{
  int nLength = strText.GetLength();
  // This is a ceiling division: text of 2.5 times the limit gives 3 pieces.
  int nCount = (nLength + kMaxPlainBinaryLength - 1) / kMaxPlainBinaryLength;
  // The count is written first. If that fails (node not created, or no name), no piece is written.
  UINT nResult = SetIntValue(CString(lpszName) + kBinCountSuffix, nCount, TRUE);
  if (nResult != 0)
    return nResult;
  int nStored = 0;
  for (int i = 0; i < nCount; ++i) {
    CString strPiece = strText.Mid(i * kMaxPlainBinaryLength, kMaxPlainBinaryLength);
    // Piece writes are not checked, and the last piece may be shorter than the limit.
    SetValue(ChunkName(lpszName, i), strPiece, TRUE);
    nStored += strPiece.GetLength();
  }
  ASSERT(nStored == nLength);
  return 0;
}

BOOL VXPersistentTreeNode::GetChunkedValue(LPCSTR lpszName, CString& strText, BOOL* pbComplete) const
{
  CString strCountName = CString(lpszName) + kBinCountSuffix;
  if (FindValue(strCountName) == NULL)
    return FALSE;
  int nCount = 0;
  // Count text that is not a number gives 0, which marks the block incomplete.
  GetIntValue(strCountName, nCount);
  strText.Empty();
  // A count the node cannot hold, or a missing piece, leaves the block unreadable rather than shifted.
  BOOL bComplete = nCount > 0 && nCount <= m_values.GetCount();
  // The earlier bound on nCount also keeps this loop short when the stored count is huge.
  for (int i = 0; bComplete && i < nCount; ++i) {
    VXPersistentNodeValue* pPiece = FindValue(ChunkName(lpszName, i));
    if (pPiece == NULL)
      bComplete = FALSE;
    else
      strText += pPiece->m_strValue;
  }
  if (!bComplete)
    strText.Empty();
  if (pbComplete != NULL)
    *pbComplete = bComplete;
  // TRUE means the count value exists, even when the block is incomplete.
  return TRUE;
}

BOOL VXPersistentTreeNode::GetNextValue(POSITION& pos, CString& strName, CString& strValue) const
{
  // pos must be a valid, non-NULL position in the value list. FALSE means the value just returned
  // was the last one, so the caller still uses it.
  VXPersistentNodeValue* pValue = m_values.GetNext(pos);
  strName = pValue->m_strName;
  strValue = pValue->m_strValue;
  return pos != NULL;
}

void VXPersistentTreeNode::GetPath(CStringList& path) const
{
  path.RemoveAll();
  // The path lists this node first and the root last, which is the order both strategies expect.
  for (const VXPersistentTreeNode* pNode = this; pNode != NULL; pNode = pNode->m_pParent)
    path.AddTail(pNode->m_strName);
}

void VXPersistentTreeNode::GetChildNames(CStringList& names) const
{
  names.RemoveAll();
  for (POSITION pos = m_children.GetHeadPosition(); pos != NULL;)
    names.AddTail(m_children.GetNext(pos)->m_strName);
}

BOOL VXPersistentTreeNode::Save(VXPersistentStrategy* pStrategy)
{
  if (!m_bCreated || pStrategy == NULL)
    return FALSE;
  CStringList path, childNames;
  GetPath(path);
  GetChildNames(childNames);

  // Every write is attempted; a failed one makes the whole save report failure.
  pStrategy->DeleteNode(path);
  // The DeleteNode result above is ignored. It clears the stored copy first, so values no longer
  // in memory do not survive the save.
  BOOL bResult = TRUE;
  for (POSITION pos = m_values.GetHeadPosition(); pos != NULL;) {
    VXPersistentNodeValue* pValue = m_values.GetNext(pos);
    if (!pStrategy->WriteValue(path, pValue->m_strName, pValue->m_strValue))
      bResult = FALSE;
  }
  if (!pStrategy->WriteChildNames(path, childNames))
    bResult = FALSE;
  for (POSITION pos = m_children.GetHeadPosition(); pos != NULL;) {
    // Each child is saved after its parent, recursively, and one failed child does not stop the
    // others.
    if (!m_children.GetNext(pos)->Save(pStrategy))
      bResult = FALSE;
  }
  return bResult;
}

BOOL VXPersistentTreeNode::Load(VXPersistentStrategy* pStrategy)
{
  if (!m_bCreated || pStrategy == NULL)
    return FALSE;
  CStringList path, childNames, valueNames, values;
  GetPath(path);
  if (!pStrategy->ReadNode(path, childNames, valueNames, values))
    return FALSE;

  ASSERT(valueNames.GetCount() == values.GetCount());
  POSITION posName = valueNames.GetHeadPosition();
  POSITION posValue = values.GetHeadPosition();
  // Loaded values overwrite values of the same name. Values in memory that the store lacks are
  // kept.
  while (posName != NULL && posValue != NULL)
    SetValue(valueNames.GetNext(posName), values.GetNext(posValue), TRUE);

  for (POSITION pos = childNames.GetHeadPosition(); pos != NULL;) {
    // A child name already present makes AddNode fail as a duplicate, so that child is not loaded
    // again. A child's own load result is ignored.
    VXPersistentTreeNode* pChild = m_childPool.AddNode(childNames.GetNext(pos), this);
    if (pChild != NULL)
      pChild->Load(pStrategy);
  }
  return TRUE;
}
