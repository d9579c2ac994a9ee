# project_options: warnings, text-conversion rules and the sanitizer switch for every target.
option(LG_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# CI turns warnings into errors; a developer's build keeps going.
option(LG_WERROR "Treat warnings in our code as errors" OFF)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wshadow)
if(LG_WERROR)
    target_compile_options(project_options INTERFACE -Werror)
endif()
target_compile_definitions(project_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY)

# Relative relocations packed into a few words each (DT_RELR) instead of 24 bytes apiece: the
# program and the modules have tens of thousands (virtual tables, tables of texts), which the
# dynamic loader otherwise reads and applies one by one at every start.
include(CheckLinkerFlag)
check_linker_flag(CXX -Wl,-z,pack-relative-relocs LG_LINKER_PACKS_RELOCATIONS)
if(LG_LINKER_PACKS_RELOCATIONS)
    target_link_options(project_options INTERFACE -Wl,-z,pack-relative-relocs)
endif()
if(LG_SANITIZE)
    target_compile_options(project_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# Fuzz builds instrument all our code; the fuzz targets add the libFuzzer driver. Undefined
# behaviour stops the run like a crash, so libFuzzer saves the input that caused it.
if(LG_BUILD_FUZZ)
    target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                           -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
