# Benchmarks and fuzz targets keep their sources in bench/ and fuzz/; the module that owns the
# code under test registers them here, so a module brings its own benchmark or fuzzer. The targets
# `benchmarks` and `fuzzers` build all of either kind (CI builds them without the rest).

# lg_group_target(group target): makes the aggregate target `group` depend on `target`.
function(lg_group_target group target)
    if(NOT TARGET ${group})
        add_custom_target(${group})
    endif()
    add_dependencies(${group} ${target})
endfunction()

# lg_add_benchmark(name SOURCES ... LIBS ...): builds bench_<name> (only with LG_BUILD_BENCH).
function(lg_add_benchmark name)
    if(NOT LG_BUILD_BENCH)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(bench_${name} ${ARG_SOURCES})
    set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY
        ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(bench_${name} PRIVATE ${ARG_LIBS} benchmark::benchmark_main
        project_options)
    lg_group_target(benchmarks bench_${name})
endfunction()

# lg_add_fuzzer(name SOURCES ... LIBS ...): builds fuzz_<name> (only with LG_BUILD_FUZZ and clang).
function(lg_add_fuzzer name)
    if(NOT LG_BUILD_FUZZ)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(fuzz_${name} ${ARG_SOURCES})
    set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS} project_options)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    lg_group_target(fuzzers fuzz_${name})
endfunction()

# lg_add_test(name SOURCES ... LIBS ... [GUI]): a GoogleTest program run by CTest. GUI tests get
# a QApplication (offscreen), the others a QCoreApplication. LG_TEST_DATA names the folder tests/data
# beside the calling CMakeLists.txt, LG_BINARY_DIR the folder of the built deliverables.
function(lg_add_test name)
    if(NOT LG_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_GUI)
        set(test_main test_main_gui)
    else()
        set(test_main test_main)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${test_main} test_support project_options)
    target_compile_definitions(${name} PRIVATE
        LG_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
        LG_BINARY_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# lg_add_testing_library(name SOURCES ... LIBS ...): test helpers that tests and benchmarks of
# other folders reuse, built once as a static library whose include folder is the calling
# folder's tests/ (only when tests or benchmarks are built).
function(lg_add_testing_library name)
    if(NOT LG_BUILD_TESTS AND NOT LG_BUILD_BENCH)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        LG_BINARY_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    target_link_libraries(${name} PUBLIC ${ARG_LIBS} GTest::gtest PRIVATE project_options)
endfunction()
