# The frame skin every window loads: data/brindale.csd, written by
# tools/csd_writer from the picture and fields in data/frame/.
set(frame_skin_out ${STAGE_DATA}/brindale.csd)
set(frame_skin_sources
  ${CMAKE_CURRENT_SOURCE_DIR}/frame/brindale_frame.svg
  ${CMAKE_CURRENT_SOURCE_DIR}/frame/brindale_frame.fields)
add_custom_command(
  OUTPUT ${frame_skin_out}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:csd_writer>
          --fields ${CMAKE_CURRENT_SOURCE_DIR}/frame/brindale_frame.fields
          --skin ${CMAKE_CURRENT_SOURCE_DIR}/frame/brindale_frame.svg
          --out ${frame_skin_out}
  DEPENDS csd_writer ${frame_skin_sources}
  COMMENT "Writing the frame skin data/brindale.csd"
  VERBATIM)
brindale_stage_output(${frame_skin_out})
