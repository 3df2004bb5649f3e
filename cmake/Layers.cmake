# The product's layers as libraries, from cmake/Layers.tsv (one table for the
# build and for the layering test).

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/Layers.tsv _tvui_layer_rows REGEX "^[^#]")
set(TVUI_LAYER_FOLDERS "")
foreach(_row ${_tvui_layer_rows})
  string(REPLACE "\t" ";" _fields "${_row}")
  list(GET _fields 0 _folder)
  list(GET _fields 2 _library)
  set(TVUI_LAYER_OF_${_folder} ${_library})
  list(APPEND TVUI_LAYER_FOLDERS ${_folder})
endforeach()

# tvui_layer_library(<out> <folder>): the library of the layer a source folder
# (absolute) belongs to: the longest folder prefix in the table.
function(tvui_layer_library out folder)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
  set(best "")
  set(best_length 0)
  foreach(prefix ${TVUI_LAYER_FOLDERS})
    string(LENGTH "${prefix}" length)
    if((relative STREQUAL prefix OR relative MATCHES "^${prefix}/") AND length GREATER best_length)
      set(best ${TVUI_LAYER_OF_${prefix}})
      set(best_length ${length})
    endif()
  endforeach()
  if(NOT best)
    message(FATAL_ERROR "${relative}: the folder belongs to no layer; add it to cmake/Layers.tsv")
  endif()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

# tvui_target(<out> <target>): `tvproduct` named in a folder's CMakeLists.txt
# means that folder's layer library; any other target stays as it is.
function(tvui_target out target)
  if(target STREQUAL "tvproduct")
    tvui_layer_library(target ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(${out} ${target} PARENT_SCOPE)
endfunction()
