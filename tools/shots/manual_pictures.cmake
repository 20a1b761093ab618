# Makes the pictures the manual's pages show: every "pictures/NAME.png" a
# page names is the gallery's window NAME, taken on the offscreen platform
# on a 1024x768 screen at 96 DPI (no display needed), with the fixture's
# pinned clock and user, then reduced to a 256-colour palette. A picture
# whose bytes did not change keeps its file (and its time); pictures no page
# names any more are removed.
#
# cmake -DSHOTS=brindale-shots -DPAGES=data/help -DOUT=stage/data/help/pictures
#       -DWORK=scratch-folder -DPNGQUANT=/usr/bin/pngquant -DSTAMP=file -P manual_pictures.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB pages ${PAGES}/*.html)
set(names "")
foreach(page IN LISTS pages)
  file(READ ${page} text)
  string(REGEX MATCHALL "src=\"pictures/[a-z0-9_]+\\.png\"" found "${text}")
  foreach(ref IN LISTS found)
    string(REGEX REPLACE "^src=\"pictures/([a-z0-9_]+)\\.png\"$" "\\1" name "${ref}")
    list(APPEND names ${name})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
if(NOT names)
  message(FATAL_ERROR "no page in ${PAGES} shows a picture")
endif()

# A private home and settings, the zone and language pinned: nothing of the
# account that builds reaches the pictures.
file(REMOVE_RECURSE ${WORK})
set(shots ${WORK}/shots)
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/config ${WORK}/runtime ${shots})
file(CHMOD ${WORK}/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE ${WORK}/screen.json
  "{\"screens\": [{\"name\": \"manual\", \"x\": 0, \"y\": 0, \"width\": 1024, \"height\": 768,"
  " \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
set(ENV{HOME} ${WORK}/home)
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
set(ENV{XDG_RUNTIME_DIR} ${WORK}/runtime)
set(ENV{BRINDALE_CONFIG_DIR} ${WORK}/brindale)
set(ENV{TZ} UTC)
set(ENV{LC_ALL} C.UTF-8)
set(ENV{LANG} C.UTF-8)
set(ENV{QT_QPA_PLATFORM} offscreen:configfile=${WORK}/screen.json)
foreach(var QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME)
  unset(ENV{${var}})
endforeach()

set(only "")
foreach(name IN LISTS names)
  list(APPEND only --only ${name})
endforeach()
execute_process(COMMAND ${SHOTS} --out ${shots} --settle 50 ${only}
  RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "the manual's pictures could not be made:\n${errors}")
endif()

# Windows have few colours: a palette without dithering keeps edges sharp
# and the files small.
file(GLOB taken ${shots}/*.png)
execute_process(COMMAND ${PNGQUANT} --speed 8 --nofs --strip --force --ext .png -- ${taken}
  RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "pngquant could not reduce the manual's pictures:\n${errors}")
endif()

file(MAKE_DIRECTORY ${OUT})
foreach(name IN LISTS names)
  file(COPY_FILE ${shots}/${name}-1024x768.png ${OUT}/${name}.png ONLY_IF_DIFFERENT)
endforeach()
file(GLOB shipped RELATIVE ${OUT} ${OUT}/*.png)
foreach(file IN LISTS shipped)
  string(REGEX REPLACE "\\.png$" "" name ${file})
  if(NOT name IN_LIST names)
    file(REMOVE ${OUT}/${file})
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(TOUCH ${STAMP})
