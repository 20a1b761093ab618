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
