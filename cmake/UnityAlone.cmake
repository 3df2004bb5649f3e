# The library and test files are compiled a batch at a time (see TVUI_UNITY).
# The files listed in cmake/UnityAlone.txt define a name in their anonymous
# namespace that another file of the same library or test program also
# defines, so each compiles on its own; a file leaves the list once its names
# are its own.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/UnityAlone.txt _tvui_alone REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/UnityAlone.txt)
foreach(_file ${_tvui_alone})
  if(_file MATCHES "^tests/")
    # A test file is compiled by its test program, made in tests/.
    if(TVUI_TESTS)
      set_source_files_properties(${PROJECT_SOURCE_DIR}/${_file} DIRECTORY ${PROJECT_SOURCE_DIR}/tests
                                  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    continue()
  endif()
  get_filename_component(_folder ${PROJECT_SOURCE_DIR}/${_file} DIRECTORY)
  tvui_layer_library(_library ${_folder})
  set_source_files_properties(${PROJECT_SOURCE_DIR}/${_file} TARGET_DIRECTORY ${_library}
                              PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()
