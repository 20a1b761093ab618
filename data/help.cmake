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
# is staged, since the windows read it. A build where no window, page or
# staged file changed does not take them again.
function(brindale_manual_pictures)
  find_program(PNGQUANT pngquant REQUIRED)
  set(script ${CMAKE_SOURCE_DIR}/tools/shots/manual_pictures.cmake)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/manual_pictures.stamp)
  file(GLOB pages CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/*.html)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSHOTS=$<TARGET_FILE:brindale_shots> -DPAGES=${CMAKE_CURRENT_SOURCE_DIR}/help
            -DOUT=${BRINDALE_STAGE_DIR}/data/help/pictures -DWORK=${CMAKE_CURRENT_BINARY_DIR}/manual_pictures
            -DPNGQUANT=${PNGQUANT} -DSTAMP=${stamp} -P ${script}
    DEPENDS brindale_shots ${script} ${pages} ${BRINDALE_STAGED_DATA}
    COMMENT "Taking the manual's pictures of the windows")
  add_custom_target(brindale_manual_pictures DEPENDS ${stamp})
  add_dependencies(brindale_stage brindale_manual_pictures)
endfunction()
