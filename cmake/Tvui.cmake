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

# tvui_pixel_loops(<files...>): files (relative to the calling folder) whose
# loops touch every pixel of a frame are optimised in the Debug build too.
# Compiled as written, each pixel of a scripted run's animation frames costs
# calls that the optimiser inlines, and composing and blending took half of
# a menu scenario's time; the sanitizers still check these files.
function(tvui_pixel_loops)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON
                              COMPILE_OPTIONS "$<$<CONFIG:Debug>:-O2>")
endfunction()

# tvui_test(<name> <files...> [LIBS <libs...>] [GC_STRESS] [SERIAL] [THREADS]
#           [RUNS_PROGRAM] [EXPORTS]): the tests of one area of the tree.
#
# <name> is an interface library that carries what the files need (the
# product or LIBS, the test support, GoogleTest), so target_link_libraries,
# target_compile_definitions and the like take <name> with INTERFACE. The
# files of a folder of tests/ that link the same libraries share one test
# program, tests_<folder>[_<variant>], made by tvui_test_programs() at the end
# of tests/CMakeLists.txt, and are compiled there a batch at a time (see
# TVUI_UNITY): each file of a test instantiates much the same GoogleTest,
# standard library and test-support code, which a batch makes once.
#
# CTest runs each test program whole, as one test named after the program, its
# cases in an order shuffled from the fixed seed TVUI_TEST_SEED: a case that
# passes only after (or only without) another case fails there, in the same
# order every run. A case of the program runs alone with
#   tests/<program> --gtest_filter=Suite.Case
# and the order of a failed run again with
#   tests/<program> --gtest_shuffle --gtest_random_seed=<TVUI_TEST_SEED>.
# RUNS_PROGRAM marks tests that start the built program: they need it built,
# and each of their cases is a test of its own so that they spread over the
# cores (their program's other files stay one test each, the program with a
# filter that selects their suites). LIBS replaces the product (the default) as
# what the files link. GC_STRESS runs <name>'s suites once more with the
# collector running after every dispatched event (TVUI_GC_STRESS=1). SERIAL
# runs the program alone. THREADS labels it "threads": it runs the program's
# threads together, and the ThreadSanitizer stage of scripts/test builds and
# runs exactly these (target threads_tests). EXPORTS puts the names the closed
# libraries bind to (app/ExportedSymbols.txt) into the program's dynamic symbol
# table, as in the program.
#
# Every run writes its results as XML under <build>/test-results, which
# scripts/test adds up case by case.
function(tvui_test name)
  cmake_parse_arguments(T "GC_STRESS;SERIAL;THREADS;RUNS_PROGRAM;EXPORTS" "" "LIBS" ${ARGN})
  set(libs ${T_LIBS})
  list(REMOVE_ITEM libs test_support tvproduct)
  set(product FALSE)
  if(NOT T_LIBS OR "tvproduct" IN_LIST T_LIBS)
    set(product TRUE)
  endif()
  add_library(${name} INTERFACE)
  if(product)
    target_link_libraries(${name} INTERFACE tvproduct)
  endif()
  target_link_libraries(${name} INTERFACE ${libs} test_support GTest::gtest GTest::gmock)
  target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  set(files "")
  foreach(file ${T_UNPARSED_ARGUMENTS})
    get_filename_component(path ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND files ${path})
  endforeach()

  # The program: one per folder of tests/ and set of libraries and flags.
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" program "tests_${relative}")
  foreach(lib ${libs})
    string(APPEND program "_${lib}")
  endforeach()
  foreach(flag THREADS SERIAL EXPORTS)
    if(T_${flag})
      string(TOLOWER "${program}_${flag}" program)
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TVUI_TEST_PROGRAMS ${program})
  set_property(GLOBAL APPEND PROPERTY TVUI_TEST_PARTS_${program} ${name})
  set_property(GLOBAL APPEND PROPERTY TVUI_TEST_FILES_${program} ${files})
  if(product)
    set_property(GLOBAL PROPERTY TVUI_TEST_PRODUCT_${program} TRUE)
  endif()
  if(T_EXPORTS)
    set_property(GLOBAL PROPERTY TVUI_TEST_EXPORTS_${program} TRUE)
  endif()
  if(T_RUNS_PROGRAM)
    set_property(GLOBAL PROPERTY TVUI_TEST_RUNS_PROGRAM_${program} TRUE)
  endif()
  if(NOT product)
    target_link_libraries(${name} INTERFACE Threads::Threads)
  endif()

  # The suites of the files, for the filter that selects them in the program.
  set(suites "")
  foreach(path ${files})
    file(STRINGS ${path} lines REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST)\\([ \t]*[A-Za-z0-9_]+")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*[A-Z_]+\\([ \t]*([A-Za-z0-9_]+).*" "\\1" suite "${line}")
      list(APPEND suites ${suite})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  if(NOT suites)
    message(FATAL_ERROR "${name}: no test found in its files")
  endif()
  set(filter "")
  foreach(suite ${suites})
    # A parameterised suite's cases are named Prefix/Suite.Case/N.
    string(APPEND filter "${suite}.*:*/${suite}.*:")
  endforeach()

  set(results ${PROJECT_BINARY_DIR}/test-results)
  set(environment "TVUI_SOURCE_DIR=${PROJECT_SOURCE_DIR};TVUI_BINARY_DIR=${PROJECT_BINARY_DIR}")
  set(labels "")
  if(T_THREADS)
    set(labels threads)
  endif()
  # Registered when the program exists (tvui_test_programs): one test a case
  # for the files that start the program, else the program whole.
  if(T_RUNS_PROGRAM)
    set_property(GLOBAL APPEND PROPERTY TVUI_TEST_DISCOVER_${program} "${name}|${filter}|${labels}|${T_SERIAL}")
  else()
    set_property(GLOBAL APPEND PROPERTY TVUI_TEST_FILES_OF_${program} "${name}|${filter}|${labels}|${T_SERIAL}")
  endif()
  if(T_GC_STRESS)
    add_test(NAME ${name}_gc_stress COMMAND ${program} --gtest_filter=${filter})
    set_tests_properties(${name}_gc_stress PROPERTIES ENVIRONMENT "TVUI_GC_STRESS=1;${environment}"
                                                      WORKING_DIRECTORY ${PROJECT_BINARY_DIR} LABELS "gc_stress")
  endif()
endfunction()

# tvui_test_programs(): makes the test programs that tvui_test() collected.
function(tvui_test_programs)
  get_property(programs GLOBAL PROPERTY TVUI_TEST_PROGRAMS)
  list(REMOVE_DUPLICATES programs)
  add_custom_target(threads_tests)
  file(STRINGS ${PROJECT_SOURCE_DIR}/app/ExportedSymbols.txt exported REGEX "^[A-Za-z_]")
  list(REMOVE_ITEM exported glXChooseFBConfig)
  foreach(program ${programs})
    get_property(parts GLOBAL PROPERTY TVUI_TEST_PARTS_${program})
    get_property(exports GLOBAL PROPERTY TVUI_TEST_EXPORTS_${program})
    get_property(runs_program GLOBAL PROPERTY TVUI_TEST_RUNS_PROGRAM_${program})
    get_property(files GLOBAL PROPERTY TVUI_TEST_FILES_${program})
    get_property(product GLOBAL PROPERTY TVUI_TEST_PRODUCT_${program})
    add_executable(${program} ${files})
    set_target_properties(${program} PROPERTIES UNITY_BUILD ${TVUI_UNITY} UNITY_BUILD_BATCH_SIZE 8)
    if(product)
      target_precompile_headers(${program} REUSE_FROM tests_pch)
    endif()
    target_link_libraries(${program} PRIVATE ${parts} GTest::gtest_main)
    if(exports)
      set_target_properties(${program} PROPERTIES ENABLE_EXPORTS ON)
      foreach(symbol ${exported})
        target_link_options(${program} PRIVATE -Wl,--undefined=${symbol})
      endforeach()
    endif()
    if(runs_program)
      add_dependencies(${program} tvui)
    endif()
    if(program MATCHES "_threads")
      add_dependencies(threads_tests ${program} tvui)
    endif()
    set(results ${PROJECT_BINARY_DIR}/test-results)
    set(environment "TVUI_SOURCE_DIR=${PROJECT_SOURCE_DIR};TVUI_BINARY_DIR=${PROJECT_BINARY_DIR}")
    get_property(parts_of GLOBAL PROPERTY TVUI_TEST_FILES_OF_${program})
    if(runs_program)
      foreach(entry ${parts_of})
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 name)
        list(GET entry 1 filter)
        list(GET entry 2 labels)
        list(GET entry 3 serial)
        if(NOT serial)
          set(serial FALSE)
        endif()
        add_test(NAME ${name} COMMAND ${program} --gtest_filter=${filter} --gtest_output=xml:${results}/${name}.xml)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
                                                LABELS "${labels}" RUN_SERIAL ${serial})
      endforeach()
    elseif(parts_of)
      set(labels "")
      if(program MATCHES "_threads")
        set(labels threads)
      endif()
      set(serial FALSE)
      if(program MATCHES "_serial")
        set(serial TRUE)
      endif()
      add_test(NAME ${program} COMMAND ${program} --gtest_shuffle --gtest_random_seed=${TVUI_TEST_SEED}
                                       --gtest_output=xml:${results}/${program}.xml)
      set_tests_properties(${program} PROPERTIES ENVIRONMENT "${environment}" WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
                                                 LABELS "${labels}" RUN_SERIAL ${serial})
    endif()
    get_property(discover GLOBAL PROPERTY TVUI_TEST_DISCOVER_${program})
    foreach(entry ${discover})
      string(REPLACE "|" ";" entry "${entry}")
      list(GET entry 0 name)
      list(GET entry 1 filter)
      list(GET entry 2 labels)
      list(GET entry 3 serial)
      if(NOT serial)
        set(serial FALSE)
      endif()
      gtest_discover_tests(${program}
        TEST_FILTER "${filter}"
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        XML_OUTPUT_DIR ${PROJECT_BINARY_DIR}/test-results
        # gtest_discover_tests splits PROPERTIES as one flat list, so each
        # property gets exactly one value.
        PROPERTIES ENVIRONMENT "TVUI_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                   ENVIRONMENT_MODIFICATION "TVUI_BINARY_DIR=set:${PROJECT_BINARY_DIR}"
                   RUN_SERIAL ${serial}
                   LABELS "${labels}"
        DISCOVERY_TIMEOUT 60)
    endforeach()
  endforeach()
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
