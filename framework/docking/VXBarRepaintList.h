// VXBarRepaintList: what a dock bar that keeps a list of bars to repaint after its layout offers, so that
// a destroyed bar can be taken out of every such list of its frame.
#pragma once

#include "classlib/win/ClassLibWin.h"

class VXBarRepaintList {
public:
    virtual ~VXBarRepaintList() = default;
    CPtrArray m_arrRepaint;  // bars to repaint once the dock bar's layout is done
};
