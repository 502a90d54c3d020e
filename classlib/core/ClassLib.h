// The portable core of the class library in one include: types, debugging, objects and run-time
// classes, strings, geometry, exceptions, collections, files, archives and times.
#pragma once

#include "Types.h"
#include "Debug.h"
#include "CObject.h"
#include "CString.h"
#include "PointSizeRect.h"
#include "Exceptions.h"
#include "CTime.h"
#include "CFile.h"
#include "CArchive.h"
#include "Collections.h"
