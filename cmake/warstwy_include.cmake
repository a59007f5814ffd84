# The folders are floors: a source includes from its own folder and from the
# floors below it, never from one above or from a neighbour on its own floor.
# Run at configuration and, as `cmake -P`, by the test suite, so that an
# include added to an existing file is caught too.

set(ZELVORA_PIETRA
  lang 0
  common 1
  engine 2
  input 3
  cuts 3
  view3d 4
  raport 5
  tools 6
  app 6
  fuzz 7
  tests 7
  # The benchmark computes the tests' sections.
  bench 8)

function(zelvora_pietro katalog wynik)
  list(FIND ZELVORA_PIETRA ${katalog} i)
  if(i EQUAL -1)
    set(${wynik} "" PARENT_SCOPE)
  else()
    math(EXPR i "${i} + 1")
    list(GET ZELVORA_PIETRA ${i} p)
    set(${wynik} ${p} PARENT_SCOPE)
  endif()
endfunction()

# Every include of the sources under `zrodla` that breaks the floors, one
# line each, in `wynik`.
function(zelvora_sprawdz_include zrodla wynik)
  set(bledy "")
  set(pliki "")
  foreach(katalog IN LISTS ZELVORA_PIETRA)
    if(IS_DIRECTORY ${zrodla}/${katalog})
      file(GLOB_RECURSE w_katalogu RELATIVE ${zrodla} ${zrodla}/${katalog}/*.h
        ${zrodla}/${katalog}/*.cpp)
      list(APPEND pliki ${w_katalogu})
    endif()
  endforeach()
  # The check's own sample tree breaks the floors on purpose.
  list(FILTER pliki EXCLUDE REGEX "^tests/warstwy/")
  foreach(plik IN LISTS pliki)
    string(REGEX REPLACE "/.*" "" katalog "${plik}")
    zelvora_pietro(${katalog} pietro)
    file(STRINGS ${zrodla}/${plik} wiersze REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(w IN LISTS wiersze)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" naglowek "${w}")
      if(NOT naglowek MATCHES "/")
        continue()
      endif()
      string(REGEX REPLACE "/.*" "" cel "${naglowek}")
      if(cel STREQUAL katalog)
        continue()
      endif()
      zelvora_pietro(${cel} pietro_celu)
      if(pietro_celu STREQUAL "" OR NOT pietro_celu LESS pietro)
        list(APPEND bledy "${plik}: includes ${naglowek}, which is not on a floor below ${katalog}")
      endif()
    endforeach()
  endforeach()
  set(${wynik} "${bledy}" PARENT_SCOPE)
endfunction()

# Stops with every include under `zrodla` that breaks the floors.
function(zelvora_zglos_include zrodla)
  zelvora_sprawdz_include(${zrodla} bledy)
  if(bledy)
    list(JOIN bledy "\n" tekst)
    message(FATAL_ERROR "${tekst}")
  endif()
endfunction()

# A folder the build adds must have its floor.
function(zelvora_sprawdz_pietra)
  get_property(podkatalogi DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  foreach(k IN LISTS podkatalogi)
    file(RELATIVE_PATH nazwa ${PROJECT_SOURCE_DIR} ${k})
    zelvora_pietro(${nazwa} pietro)
    if(pietro STREQUAL "")
      message(FATAL_ERROR "The folder ${nazwa} has no floor in cmake/warstwy_include.cmake")
    endif()
  endforeach()
  zelvora_zglos_include(${PROJECT_SOURCE_DIR})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  # cmake -DZRODLA=<source root> -P cmake/warstwy_include.cmake
  zelvora_zglos_include(${ZRODLA})
endif()
