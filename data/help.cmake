# data/help/: the user's manual, plain HTML pages and their style sheet,
# copied as they are.
file(GLOB help_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/*.html ${CMAKE_CURRENT_SOURCE_DIR}/help/*.css)
set(help_outputs "")
foreach(source IN LISTS help_sources)
  get_filename_component(name ${source} NAME)
  set(output ${BRINDALE_STAGE_DIR}/data/help/${name})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
    DEPENDS ${source})
  list(APPEND help_outputs ${output})
endforeach()
brindale_stage_output(${help_outputs})

# The pictures of the windows the pages show (data/help/pictures/), taken
# by the gallery tool from the staged install: called once everything else
# is staged, since the windows read it. They are taken again only when the
# tool, a staged file or the list of pictures the pages name changed.
function(brindale_manual_pictures)
  find_program(PNGQUANT pngquant REQUIRED)
  set(script ${CMAKE_SOURCE_DIR}/tools/shots/manual_pictures.cmake)
  set(names ${CMAKE_CURRENT_BINARY_DIR}/manual_pictures.txt)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/manual_pictures.stamp)
  file(GLOB pages CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/*.html)
  add_custom_command(OUTPUT ${names}
    COMMAND ${CMAKE_COMMAND} -DPAGES=${CMAKE_CURRENT_SOURCE_DIR}/help -DLIST=${names} -P ${script}
    DEPENDS ${script} ${pages})
  # The pages' own copies do not change a picture.
  set(read_by_windows ${BRINDALE_STAGED_DATA})
  list(FILTER read_by_windows EXCLUDE REGEX "/data/help/")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSHOTS=$<TARGET_FILE:brindale_shots> -DLIST=${names}
            -DOUT=${BRINDALE_STAGE_DIR}/data/help/pictures -DWORK=${CMAKE_CURRENT_BINARY_DIR}/manual_pictures
            -DPNGQUANT=${PNGQUANT} -DSTAMP=${stamp} -P ${script}
    DEPENDS brindale_shots ${script} ${names} ${read_by_windows}
    COMMENT "Taking the manual's pictures of the windows")
  add_custom_target(brindale_manual_pictures DEPENDS ${stamp})
  add_dependencies(brindale_stage brindale_manual_pictures)
endfunction()
