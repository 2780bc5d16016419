# Compiler settings that every target shares, and the helpers that keep the target definitions short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Wsuggest-override -Wno-missing-field-initializers)
# Wire records extend the message header, and their offsets are pinned with offsetof, which GCC and Clang support.
add_compile_options(-Wno-invalid-offsetof)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

set(QIVO_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")
if(QIVO_SANITIZERS)
    add_compile_options(-fsanitize=${QIVO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QIVO_SANITIZERS})
    # Relocating the sanitizers' tables would cost each test most of a second.
    string(APPEND CMAKE_EXE_LINKER_FLAGS " -no-pie")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives refer to their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Adds every .cpp below the given folders to the target, so that there is no list of files to keep.
function(qivo_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Precompiles the library headers that nearly every file includes, and any further ones given.
function(qivo_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <cstdint> <cstring> <deque> <functional> <list> <map> <memory> <mutex>
        <optional> <set> <span> <string> <string_view> <unordered_map> <vector>
        <fmt/core.h> <glm/geometric.hpp> <glm/vec2.hpp> ${ARGN})
endfunction()

# Links the objects of a layer's target into a shared library that may leave no symbol undefined, with nothing but the
# targets that it links itself. The layers share one include folder, so an include that points up compiles; this makes
# a call that points up fail the build.
function(qivo_link_alone target)
    add_library(${target}_alone SHARED $<TARGET_OBJECTS:${target}>)
    target_link_libraries(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},LINK_LIBRARIES>)
    target_link_options(${target}_alone PRIVATE LINKER:--no-undefined)
endfunction()
