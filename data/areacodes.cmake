# data/areacodes/: the area code finder's map picture and where its state
# areas lie, drawn once from the Census Bureau's boundaries by
# tools/reference_sources/us_map.js and kept here.
set(areacodes_out)
foreach(name us_map.svg map_areas.csv)
  set(out ${BRINDALE_STAGE_DIR}/data/areacodes/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/areacodes/${name} ${out}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/areacodes/${name})
  list(APPEND areacodes_out ${out})
endforeach()
brindale_stage_output(${areacodes_out})
