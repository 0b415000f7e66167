# The libraries are object libraries: classes register themselves, and an archive would drop those that only
# content or scripts name.

set(VORPEL_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <span> <string> <string_view> <thread> <unordered_map> <unordered_set> <utility> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(vorpel_common_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(vorpel_common_headers PRIVATE fmt::fmt)
target_precompile_headers(vorpel_common_headers PRIVATE ${VORPEL_COMMON_HEADERS})

# Every layer, with the libraries that they call.
add_library(vorpel_framework INTERFACE)
target_include_directories(vorpel_framework INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vorpel_framework INTERFACE fmt::fmt ${CMAKE_DL_LIBS})

# vorpel_layer(FOLDER [library...]) makes the sources in and below src/FOLDER the library vorpel_FOLDER.
function(vorpel_layer folder)
    string(REPLACE "/" "_" name vorpel_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/(Main|module/[^/]+)\\.cpp$")
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM vorpel_common_headers)
    target_sources(vorpel_framework INTERFACE $<TARGET_OBJECTS:${name}>)
    target_link_libraries(vorpel_framework INTERFACE $<LINK_ONLY:${name}>)
endfunction()

# vorpel_module(NAME FOLDER [library...]) makes src/FOLDER/module, which is no part of its layer, the library libNAME.so
# beside the program, for that layer to load when it needs it.
function(vorpel_module name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/module/*.cpp)
    add_library(${name} MODULE ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE fmt::fmt ${ARGN})
endfunction()

# vorpel_embed_shaders(TARGET) builds the files of shaders/ into that library.
function(vorpel_embed_shaders target)
    set(folder ${PROJECT_SOURCE_DIR}/shaders)
    set(script ${PROJECT_SOURCE_DIR}/cmake/EmbedShaders.cmake)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/BuiltInShaderFiles.cpp)
    file(GLOB files CONFIGURE_DEPENDS ${folder}/*)
    add_custom_command(OUTPUT ${output} DEPENDS ${files} ${script}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DOUTPUT=${output} -P ${script})
    target_sources(${target} PRIVATE ${output})
endfunction()
