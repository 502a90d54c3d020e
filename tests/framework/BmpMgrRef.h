// A test's reference to a new image store, released at the end of the scope.
#pragma once

#include "toolbars/VXBmpMgr.h"

class BmpMgrRef {
public:
    BmpMgrRef() : m_p(new VXBmpMgr) {}
    ~BmpMgrRef() { m_p->Release(); }
    BmpMgrRef(const BmpMgrRef&) = delete;
    BmpMgrRef& operator=(const BmpMgrRef&) = delete;
    VXBmpMgr* get() const { return m_p; }
    VXBmpMgr* operator->() const { return m_p; }

private:
    VXBmpMgr* m_p;
};
