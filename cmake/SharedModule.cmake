# lg_add_module(name SOURCES ...): a run-time loaded library such as lingo.so. Only the entry
# points marked LG_EXPORT are visible, and -Bsymbolic keeps its copy of the core bound to itself.
function(lg_add_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    add_library(${name} MODULE ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
                          C_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_link_options(${name} PRIVATE -Wl,-Bsymbolic)
    # clang links the sanitizer run-time into executables only, so a fuzz build's modules leave
    # its symbols for the program to supply.
    if(NOT LG_BUILD_FUZZ)
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    target_link_libraries(${name} PRIVATE project_options)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/export)
endfunction()
