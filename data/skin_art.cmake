# The shipped look: skin pictures, button styles, seasonal backgrounds and
# the monthly themes of this year and the next under skin/, and the icons
# under data/icons/, all drawn by tools/skin_art from data/skin and data/icons.
string(TIMESTAMP skin_art_year "%Y")
math(EXPR skin_art_next_year "${skin_art_year} + 1")
set(skin_art_skin ${BRINDALE_STAGE_DIR}/skin)

set(skin_art_out
  ${skin_art_skin}/quickcal/default.png
  ${skin_art_skin}/border/default.png
  ${skin_art_skin}/datebox/default.jpg
  ${skin_art_skin}/activeday/default.jpg
  ${skin_art_skin}/inactiveday/default.jpg
  ${skin_art_skin}/week/default.png
  ${skin_art_skin}/dayview/default.png
  ${skin_art_skin}/button/default.swf
  ${skin_art_skin}/larrow/default.swf
  ${skin_art_skin}/rarrow/default.swf)

file(GLOB skin_art_icons CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/icons/*.svg)
foreach(svg IN LISTS skin_art_icons)
  get_filename_component(name ${svg} NAME_WLE)
  list(APPEND skin_art_out ${STAGE_DATA}/icons/${name}.png)
endforeach()

file(GLOB skin_art_styles CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/skin/buttons/*/*.style)
foreach(style IN LISTS skin_art_styles)
  get_filename_component(name ${style} NAME_WLE)
  get_filename_component(kind_dir ${style} DIRECTORY)
  get_filename_component(kind ${kind_dir} NAME)
  list(APPEND skin_art_out ${skin_art_skin}/${kind}/${name}.swf)
endforeach()

set(skin_art_months ${CMAKE_CURRENT_SOURCE_DIR}/skin/months.tsv)
file(STRINGS ${skin_art_months} month_rows REGEX "^[0-9]+\t")
set(short_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(row IN LISTS month_rows)
  string(REPLACE "\t" ";" fields "${row}")
  list(GET fields 0 month)
  list(GET fields 1 name)
  math(EXPR index "${month} - 1")
  list(GET short_names ${index} short)
  list(APPEND skin_art_out
    ${skin_art_skin}/border/${name}.jpg ${skin_art_skin}/datebox/${name}.jpg
    ${skin_art_skin}/activeday/${name}.jpg ${skin_art_skin}/inactiveday/${name}.jpg
    ${skin_art_skin}/backgrounds/${name}.jpg
    ${skin_art_skin}/themes/Brindale-${short}-${skin_art_year}.thm
    ${skin_art_skin}/themes/Brindale-${short}-${skin_art_next_year}.thm)
endforeach()

add_custom_command(
  OUTPUT ${skin_art_out}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:skin_art> --data ${CMAKE_CURRENT_SOURCE_DIR} --out ${BRINDALE_STAGE_DIR}
          --years ${skin_art_year} ${skin_art_next_year}
  DEPENDS skin_art ${skin_art_icons} ${skin_art_styles} ${skin_art_months}
  COMMENT "Drawing the shipped skin pictures, icons, button styles and monthly themes"
  VERBATIM)
brindale_stage_output(${skin_art_out})
# The pictures and themes alone, for what measures them.
add_custom_target(skin_art_pictures DEPENDS ${skin_art_out})
