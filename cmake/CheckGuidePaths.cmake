# Keeps HACKING.md true to the tree: every backticked path in it (a span with
# a slash) must exist, and every backticked C++ name with a capital letter
# (`TScene`, `BuildMenus()`, `formula<F>`) must occur in the sources.  The
# README must link to the guide.  Run as: cmake -DROOT=<source folder> -P this.
file(READ "${ROOT}/HACKING.md" guide)
file(READ "${ROOT}/README.md" readme)
if(NOT readme MATCHES "\\(HACKING\\.md\\)")
  message(SEND_ERROR "README.md does not link to HACKING.md")
endif()

file(GLOB_RECURSE sources "${ROOT}/tramelo/*.h" "${ROOT}/tramelo/*.cpp" "${ROOT}/orbelin/*.h"
     "${ROOT}/orbelin/*.cpp" "${ROOT}/orbelin/*.inc" "${ROOT}/bench/*.cpp" "${ROOT}/fuzz/*.cpp")
set(code "")
foreach(source ${sources})
  file(READ "${source}" text)
  string(APPEND code "${text}")
endforeach()

string(REGEX MATCHALL "`[^`\n]+`" spans "${guide}")
set(checked 0)
foreach(span ${spans})
  string(REGEX REPLACE "^`(.*)`$" "\\1" item "${span}")
  if(item MATCHES "^(\\./)?[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)+/?$" AND NOT item MATCHES "^build")
    string(REGEX REPLACE "^\\./" "" path "${item}")
    if(NOT EXISTS "${ROOT}/${path}")
      message(SEND_ERROR "HACKING.md names ${item}, which is not in the tree")
    endif()
    math(EXPR checked "${checked} + 1")
  elseif(item MATCHES "^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*(<[A-Za-z]+>|\\(\\))?$"
         AND item MATCHES "[A-Z]")
    string(REGEX REPLACE "(<[A-Za-z]+>|\\(\\))$" "" name "${item}")
    string(REGEX REPLACE "^.*::" "" name "${name}")
    # the whole word: `MenuCommand` is not found in TMenuCommand
    string(REGEX MATCH "[^A-Za-z0-9_]${name}[^A-Za-z0-9_]" found "${code}")
    if(NOT found)
      message(SEND_ERROR "HACKING.md names ${item}, which no source file mentions")
    endif()
    math(EXPR checked "${checked} + 1")
  endif()
endforeach()
message(STATUS "HACKING.md: ${checked} paths and names checked")
