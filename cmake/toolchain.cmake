set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# A game that adds the logic to its own build keeps its own warnings and tools; ours are for our own builds.
option(QUARTERMILE_WARNINGS "Build with the project's warnings, as errors" ${PROJECT_IS_TOP_LEVEL})

if(PROJECT_IS_TOP_LEVEL)
    set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

    find_program(CCACHE_PROGRAM ccache)
    if(CCACHE_PROGRAM)
        # Paths made relative to the checkout let several checkouts share one cache; with GCC, what is compiled with
        # the precompiled header too. clang writes absolute paths into a precompiled header, whatever paths it is
        # given, and each file compiled with the header hashes it: with clang, only what is compiled without the
        # header can be shared with another checkout.
        set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
    endif()

    find_program(MOLD_PROGRAM mold)
    if(MOLD_PROGRAM)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

set(QUARTERMILE_WARNING_OPTIONS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND QUARTERMILE_WARNING_OPTIONS -Wshadow=local)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    list(APPEND QUARTERMILE_WARNING_OPTIONS -Wshadow)
endif()

function(quartermile_configure target)
    if(QUARTERMILE_WARNINGS)
        target_compile_options(${target} PRIVATE ${QUARTERMILE_WARNING_OPTIONS})
    endif()
    # Lets ccache cache what is compiled with a precompiled header.
    if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -fpch-preprocess)
        elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
            target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
        endif()
    endif()
    target_precompile_headers(${target} PRIVATE [["host/engine/standard_headers.h"]] <array> <cmath> <functional>
        <map> <memory> <optional> <set> <source_location> <span> <string> <string_view> <unordered_map> <utility>
        <variant> <vector> ${ARGN})
endfunction()

# A layer is one static library of every source file in the given folders.
function(quartermile_add_layer target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_features(${target} PUBLIC cxx_std_20)
    quartermile_configure(${target})
endfunction()

# A library that the game that adds us already has is used as it is.
macro(quartermile_find package target)
    if(NOT TARGET ${target})
        find_package(${package} REQUIRED)
    endif()
endmacro()
