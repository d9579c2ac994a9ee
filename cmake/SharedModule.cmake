# lg_add_module(name SOURCES ... [HIDDEN entry...]): a run-time loaded library such as lingo.so.
# It exports exactly its entry points, the extern "C" functions its own sources mark LG_EXPORT:
# hidden visibility keeps in the rest of its code, and a version script written from its objects
# before each link keeps in what visibility cannot (the standard library's template instances,
# code of static libraries built with default visibility). HIDDEN leaves entry points out (a test
# module lacking one). -Bsymbolic keeps the module's copy of the core bound to itself.
function(lg_add_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;HIDDEN" ${ARGN})
    add_library(${name} MODULE ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
                          C_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports.map)
    list(JOIN ARG_HIDDEN "|" hidden)
    add_custom_command(TARGET ${name} PRE_LINK
        COMMAND ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF}
                "-DOBJECTS=$<JOIN:$<TARGET_OBJECTS:${name}>,|>" "-DHIDDEN=${hidden}"
                -DOUTPUT=${script} -P ${PROJECT_SOURCE_DIR}/cmake/ModuleExports.cmake
        VERBATIM)
    target_link_options(${name} PRIVATE -Wl,-Bsymbolic -Wl,--version-script=${script})
    # clang links the sanitizer run-time into executables only, so a fuzz build's modules leave
    # its symbols for the program to supply.
    if(NOT LG_BUILD_FUZZ)
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    target_link_libraries(${name} PRIVATE project_options)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/export)
endfunction()
