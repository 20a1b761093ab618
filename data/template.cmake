# data/busr.dat: the user database template with the shipped holidays.
set(template_out ${BRINDALE_STAGE_DIR}/data/busr.dat)
add_custom_command(OUTPUT ${template_out}
  COMMAND make_template ${CMAKE_CURRENT_SOURCE_DIR}/holidays.tsv ${template_out}
  DEPENDS make_template ${CMAKE_CURRENT_SOURCE_DIR}/holidays.tsv
  COMMENT "Generating data/busr.dat")
brindale_stage_output(${template_out})
