# Functions that turn folders into targets.

# The standard headers that nearly every file needs, compiled once.
set(VESK_COMMON_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <vector> <fmt/core.h>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(common_headers PRIVATE fmt::fmt)
target_precompile_headers(common_headers PRIVATE ${VESK_COMMON_HEADERS})

# vesk_link_whole(<list variable>): wraps the WHOLE layers of the list so that they are linked whole.
function(vesk_link_whole list)
    get_property(whole_layers GLOBAL PROPERTY VESK_WHOLE_LAYERS)
    foreach(layer IN LISTS whole_layers)
        list(TRANSFORM ${list} REPLACE "^${layer}$" "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
    endforeach()
    set(${list} ${${list}} PARENT_SCOPE)
endfunction()

# vesk_layer(<name> <folder> [HOT] [WHOLE] [USES <layers>...] [LIBRARIES <third-party targets>...])
#
# A layer's folder is reachable only through a link in an include folder of its own, so a file can include just the
# layers that its target uses. HOT layers run on every frame of every test and are optimised in debug builds too.
# WHOLE layers hold files that sign themselves up through a static object and that nothing else calls. Everything that
# links such a layer links it whole, since the linker would otherwise leave those files out.
function(vesk_layer name folder)
    cmake_parse_arguments(LAYER "HOT;WHOLE" "" "USES;LIBRARIES" ${ARGN})
    vesk_link_whole(LAYER_USES)
    if(LAYER_WHOLE)
        set_property(GLOBAL APPEND PROPERTY VESK_WHOLE_LAYERS ${name})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/drive/gallery/")
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)

    set(include_folder ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${include_folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${include_folder}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${include_folder})
    target_link_libraries(${name} PUBLIC fmt::fmt ${LAYER_USES} PRIVATE ${LAYER_LIBRARIES})

    if(LAYER_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1 -Wno-maybe-uninitialized>)
    elseif(NOT LAYER_LIBRARIES)
        target_precompile_headers(${name} REUSE_FROM common_headers)
    endif()
endfunction()

# vesk_features(<layer> <folder>)
#
# The layer's folder holds one folder a feature. Before the layer compiles, the build refuses features that include each
# other, directly or through others, and names the lines that do it.
function(vesk_features layer folder)
    set(folder ${CMAKE_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(script ${CMAKE_SOURCE_DIR}/cmake/feature_cycles.py)
    set(stamp ${CMAKE_BINARY_DIR}/${layer}_features_checked)
    add_custom_command(OUTPUT ${stamp}
                       COMMAND python3 ${script} ${folder} ${layer}
                       COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                       DEPENDS ${script} ${sources}
                       COMMENT "Checking that the features of ${layer} include each other one way only")
    add_custom_target(${layer}_features DEPENDS ${stamp})
    add_dependencies(${layer} ${layer}_features)
endfunction()

# vesk_program(<name> <folder with main.cpp> <layers>...)
function(vesk_program name folder)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/main.cpp)
        add_executable(${name} ${CMAKE_SOURCE_DIR}/${folder}/main.cpp)
        set(layers ${ARGN})
        vesk_link_whole(layers)
        target_link_libraries(${name} PRIVATE ${layers})
        add_dependencies(${name} assets)
    endif()
endfunction()

# vesk_gallery(<library> <folder>)
#
# Each file <Feature>.cpp of the folder defines gallery::<Feature>(); this writes the function that calls them all.
function(vesk_gallery library folder)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM feature)
        string(APPEND declarations "Entries ${feature}();\n")
        string(APPEND calls "    for (Entry& entry : ${feature}()) all.push_back(std::move(entry));\n")
    endforeach()
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/GalleryList.cpp CONTENT [[
#include "drive/Gallery.h"
namespace vesk::gallery {
${declarations}Entries allEntries() {
    Entries all;
${calls}    return all;
}
}
]])
    add_library(${library} STATIC ${sources} ${CMAKE_BINARY_DIR}/GalleryList.cpp)
    target_link_libraries(${library} PUBLIC drive)
    target_precompile_headers(${library} REUSE_FROM common_headers)
endfunction()
