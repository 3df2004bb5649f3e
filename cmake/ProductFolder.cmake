# Included by each product folder: adds the folder's sub-areas (each with its
# own CMakeLists.txt calling tvui_sources(tvproduct ...)).
file(GLOB _areas RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
foreach(_area ${_areas})
  get_filename_component(_dir ${_area} DIRECTORY)
  add_subdirectory(${_dir})
endforeach()
