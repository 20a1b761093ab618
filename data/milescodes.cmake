# data/milescodes.mdb: distances between US cities, states, area codes and
# time zones, made from the tables kept in data/milescodes/ (sources and
# licences in the README), with their licence notes beside it.
set(milescodes_dir ${CMAKE_CURRENT_SOURCE_DIR}/milescodes)
set(milescodes_tables ${milescodes_dir}/states.csv ${milescodes_dir}/time_zones.csv
    ${milescodes_dir}/area_codes.csv ${milescodes_dir}/cities.csv)
set(milescodes_out ${BRINDALE_STAGE_DIR}/data/milescodes.mdb)
set(milescodes_notice ${BRINDALE_STAGE_DIR}/data/milescodes-NOTICE.txt)
add_custom_command(OUTPUT ${milescodes_out}
  COMMAND make_milescodes ${milescodes_dir} ${milescodes_out}
  DEPENDS make_milescodes ${milescodes_tables}
  COMMENT "Generating data/milescodes.mdb")
add_custom_command(OUTPUT ${milescodes_notice}
  COMMAND ${CMAKE_COMMAND} -E copy ${milescodes_dir}/NOTICE ${milescodes_notice}
  DEPENDS ${milescodes_dir}/NOTICE)
brindale_stage_output(${milescodes_out} ${milescodes_notice})
