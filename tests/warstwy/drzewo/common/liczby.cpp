#include "common/qt/kanwa_qt.h"
#include "engine/model.h"
#include "lang/teksty.h"
