# The floor check on a small tree: each line of `oczekiwane` is an include
# that must be refused, and nothing else may be.
include(${ZRODLA}/cmake/warstwy_include.cmake)
zelvora_sprawdz_include(${CMAKE_CURRENT_LIST_DIR}/drzewo bledy)

set(oczekiwane
  # the ground floor reaches up
  "lang/komunikat.h: includes common/liczby.h, which is not on a floor below lang"
  # up from common, however the directive is spaced
  "common/liczby.cpp: includes engine/model.h, which is not on a floor below common"
  # a neighbour on the same floor
  "input/pola.cpp: includes cuts/ciecia.h, which is not on a floor below input"
  "cuts/ciecia.h: includes input/pola.h, which is not on a floor below cuts"
  # the two top programs stay apart; an unknown folder is no floor below
  "tools/wsad.cpp: includes app/dane.h, which is not on a floor below tools"
  "tools/wsad.cpp: includes nowy/x.h, which is not on a floor below tools"
  "app/okno.cpp: includes tools/argumenty.h, which is not on a floor below app"
  # the report sits between the 3-D view and the programs
  "raport/raport.cpp: includes tools/argumenty.h, which is not on a floor below raport"
  "view3d/rysunek3d.cpp: includes raport/raport.h, which is not on a floor below view3d")

list(SORT bledy)
list(SORT oczekiwane)
if(NOT bledy STREQUAL oczekiwane)
  list(JOIN bledy "\n  " jest)
  list(JOIN oczekiwane "\n  " ma_byc)
  message(FATAL_ERROR "Refused:\n  ${jest}\nexpected:\n  ${ma_byc}")
endif()
