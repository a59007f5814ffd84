#include "lang/teksty.h"
#include "common/qt/kanwa_qt.h"
  #  include "engine/model.h"
