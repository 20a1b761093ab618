# Core holds the rules of the system and links Qt Core and Network only. The
# include roots stop most upward includes at compile time, but Qt's own root
# still resolves <QtGui/QImage>, and a relative path reaches any folder, so
# this check reads every include line under SOURCE_DIR and reports:
#   - a header of any Qt module but QtCore and QtNetwork, in any spelling
#     (<QImage>, <qimage.h>, <QtGui/QImage>, <QtWidgets>, "QWidget", ...);
#   - a header of the Linux services (platform/linux/..., or a file name
#     found in src/platform/linux);
#   - a header of a layer above core (render/, controls/, app/, cli/).
# With MARKED=ON it checks the checker: every include line that carries the
# comment "// forbidden" must be reported, and no other.
#
# cmake -DSOURCE_DIR=... -DQT_HEADERS=... -DLINUX_DIR=... [-DMARKED=ON] -P check_core_includes.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var SOURCE_DIR QT_HEADERS LINUX_DIR)
  if(NOT IS_DIRECTORY "${${var}}")
    message(FATAL_ERROR "${var} is not a folder: \"${${var}}\"")
  endif()
endforeach()

# Names of the headers core may not include, and of those it may.
file(GLOB modules LIST_DIRECTORIES true RELATIVE ${QT_HEADERS} ${QT_HEADERS}/Qt*)
set(allowed_modules QtCore QtNetwork)
set(forbidden_modules "")
set(forbidden_names "")
set(allowed_names "")
foreach(module IN LISTS modules)
  file(GLOB names RELATIVE ${QT_HEADERS}/${module} ${QT_HEADERS}/${module}/*)
  if(module IN_LIST allowed_modules)
    list(APPEND allowed_names ${names})
  else()
    list(APPEND forbidden_modules ${module})
    list(APPEND forbidden_names ${module} ${names})
  endif()
endforeach()
list(REMOVE_ITEM forbidden_names ${allowed_names})
file(GLOB linux_names RELATIVE ${LINUX_DIR} ${LINUX_DIR}/*.h)
list(APPEND forbidden_names ${linux_names})
string(REPLACE ";" "|" module_alternatives "${forbidden_modules}")

# Why `header` may not be included from core, or nothing.
function(reason_against header out)
  set(why "")
  get_filename_component(name ${header} NAME)
  if(header MATCHES "^(${module_alternatives})(/|$)")
    set(why "Qt module ${CMAKE_MATCH_1}")
  elseif(header MATCHES "(^|/)platform/linux(/|$)")
    set(why "the Linux services")
  elseif(header MATCHES "(^|/)(render|controls|app|cli)/")
    set(why "the ${CMAKE_MATCH_2} layer")
  elseif(name IN_LIST forbidden_names)
    set(why "a header core does not link (${name})")
  endif()
  set(${out} "${why}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(reported 0)
set(checker_faults 0)
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    reason_against("${CMAKE_MATCH_1}" why)
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
    if(MARKED)
      string(FIND "${line}" "// forbidden" mark)
      if(mark GREATER -1 AND NOT why)
        message(NOTICE "${shown}: not reported: ${line}")
        math(EXPR checker_faults "${checker_faults} + 1")
      elseif(mark EQUAL -1 AND why)
        message(NOTICE "${shown}: reported although allowed (${why}): ${line}")
        math(EXPR checker_faults "${checker_faults} + 1")
      endif()
    elseif(why)
      message(NOTICE "${shown}: core includes ${why}: ${line}")
      math(EXPR reported "${reported} + 1")
    endif()
  endforeach()
endforeach()

if(reported GREATER 0 OR checker_faults GREATER 0)
  message(FATAL_ERROR "${reported} forbidden include(s), ${checker_faults} checker fault(s)")
endif()
list(LENGTH sources count)
message(STATUS "${count} files checked")
