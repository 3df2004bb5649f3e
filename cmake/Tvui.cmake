# Helpers that keep adding a source file or a test a one-line change.

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# tvui_sources(<target> <files...>): adds files (relative to the calling folder)
# to a library target. `tvproduct` means the calling folder's layer library
# (cmake/Layers.tsv), so a product folder's list reads the same in every layer.
function(tvui_sources target)
  tvui_target(target ${target})
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  target_sources(${target} PRIVATE ${ARGN})
endfunction()

# tvui_test(<name> <files...> [LIBS <libs...>] [GC_STRESS] [SERIAL] [THREADS]): one
# GoogleTest program whose cases CTest lists one by one. Links the product by
# default. GC_STRESS runs the whole program once more with the collector running
# after every dispatched event (TVUI_GC_STRESS=1). SERIAL runs each case alone
# (for tests that start whole programs). THREADS labels the cases "threads":
# they run the program's threads together, and the ThreadSanitizer stage of
# scripts/test runs them.
function(tvui_test name)
  cmake_parse_arguments(T "GC_STRESS;SERIAL;THREADS" "" "LIBS" ${ARGN})
  set(serial FALSE)
  if(T_SERIAL)
    set(serial TRUE)
  endif()
  set(labels "")
  if(T_THREADS)
    set(labels threads)
  endif()
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  if(NOT T_LIBS)
    set(T_LIBS tvproduct)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    # gtest_discover_tests splits PROPERTIES as one flat list, so each
    # property gets exactly one value: a second ENVIRONMENT entry would be
    # read as a property name and swallow RUN_SERIAL.
    PROPERTIES ENVIRONMENT "TVUI_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "TVUI_BINARY_DIR=set:${PROJECT_BINARY_DIR}"
               RUN_SERIAL ${serial}
               LABELS "${labels}"
    DISCOVERY_TIMEOUT 60)
  if(T_GC_STRESS)
    add_test(NAME ${name}_gc_stress COMMAND ${name})
    set_tests_properties(${name}_gc_stress PROPERTIES
      ENVIRONMENT "TVUI_GC_STRESS=1;TVUI_SOURCE_DIR=${PROJECT_SOURCE_DIR};TVUI_BINARY_DIR=${PROJECT_BINARY_DIR}"
      WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  endif()
endfunction()

# tvui_bench(<name> <files...> [LIBS <libs...>]): one Google Benchmark program.
function(tvui_bench name)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(${name} ${B_UNPARSED_ARGUMENTS})
  if(NOT B_LIBS)
    set(B_LIBS tvproduct)
  endif()
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
