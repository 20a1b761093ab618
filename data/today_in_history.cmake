# data/TodayInHistory.dat: one note a day, converted from the BSD calendar
# program's history list kept in data/history/, with that list's licence.
set(history_source ${CMAKE_CURRENT_SOURCE_DIR}/history/calendar.history)
set(history_excluded ${CMAKE_CURRENT_SOURCE_DIR}/history/excluded.txt)
set(history_out ${BRINDALE_STAGE_DIR}/data/TodayInHistory.dat)
set(history_licence ${BRINDALE_STAGE_DIR}/data/TodayInHistory-LICENSE.txt)
add_custom_command(OUTPUT ${history_out}
  COMMAND make_history ${history_source} ${history_excluded} ${history_out}
  DEPENDS make_history ${history_source} ${history_excluded}
  COMMENT "Generating data/TodayInHistory.dat")
add_custom_command(OUTPUT ${history_licence}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/history/LICENSE ${history_licence}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/history/LICENSE)
brindale_stage_output(${history_out} ${history_licence})
