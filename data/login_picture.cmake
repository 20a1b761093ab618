# The login window's picture, shipped as drawn.
set(login_picture ${STAGE_DATA}/login.svg)
add_custom_command(OUTPUT ${login_picture}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/login/login.svg ${login_picture}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/login/login.svg)
brindale_stage_output(${login_picture})
