# Layers see only the layers below them: each layer library exposes its
# headers through its own include root (include/<root>/<folder> shows
# src/<folder>), so "#include \"controls/...\"" inside core does not resolve
# and the build fails.

# Makes include/<root>/<folder> show src/<folder>: a link to the folder, or,
# when some of its subfolders belong to another library, a folder of links
# to every entry but those.
function(brindale_include_root target scope root folder)
  cmake_parse_arguments(ARG "" "" "HIDE" ${ARGN})
  set(top ${CMAKE_BINARY_DIR}/include/${root})
  set(view ${top}/${folder})
  set(source ${CMAKE_SOURCE_DIR}/src/${folder})
  get_filename_component(parent ${view} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT ARG_HIDE)
    if(NOT IS_SYMLINK ${view})
      file(REMOVE_RECURSE ${view})
      file(CREATE_LINK ${source} ${view} SYMBOLIC)
    endif()
  else()
    if(IS_SYMLINK ${view})
      file(REMOVE ${view})
    endif()
    file(MAKE_DIRECTORY ${view})
    file(GLOB entries RELATIVE ${source} ${source}/*)
    list(REMOVE_ITEM entries ${ARG_HIDE})
    file(GLOB shown RELATIVE ${view} ${view}/*)
    foreach(entry IN LISTS shown)
      if(NOT entry IN_LIST entries)
        file(REMOVE ${view}/${entry})
      endif()
    endforeach()
    foreach(entry IN LISTS entries)
      if(NOT IS_SYMLINK ${view}/${entry})
        file(CREATE_LINK ${source}/${entry} ${view}/${entry} SYMBOLIC)
      endif()
    endforeach()
  endif()
  target_include_directories(${target} ${scope} ${top})
endfunction()

# A library made of every .cpp under src/<layer>/ (recursively, except the
# folders listed in EXCLUDE, which other libraries own and whose headers the
# layer's include root does not show).
function(brindale_layer_library target layer)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${layer}/*.cpp ${CMAKE_SOURCE_DIR}/src/${layer}/*.h)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/src/${layer}/${ex}/")
  endforeach()
  list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  brindale_include_root(${target} ${scope} ${layer} ${layer} HIDE ${ARG_EXCLUDE})
  target_link_libraries(${target} ${scope} ${ARG_LINK})
endfunction()

# A program staged into the install tree (or into bin/ for the Upgrader).
function(brindale_program target output_dir output_name)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${output_dir}
    OUTPUT_NAME ${output_name})
endfunction()
