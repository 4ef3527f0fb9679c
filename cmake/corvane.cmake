include(GoogleTest)

# corvane_subdirs(FOLDER...): adds each folder that has a CMakeLists.txt.
function(corvane_subdirs)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# corvane_library(NAME SHARED|STATIC SOURCES ... DEPS ...)
# A library whose public headers live in <folder>/include.
function(corvane_library name kind)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} ${kind} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC cv_export ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# corvane_test(NAME SOURCES ... DEPS ...): one GoogleTest program, its cases listed in CTest.
function(corvane_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# corvane_bench(NAME SOURCES ... DEPS ...): a Google Benchmark program, also run once at a
# smoke size by the test suite.
function(corvane_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  add_test(NAME smoke.${name} COMMAND ${name} --benchmark_min_time=0.001)
  set_tests_properties(smoke.${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "CORVANE_BENCH_SMOKE=1")
endfunction()
