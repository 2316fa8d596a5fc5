# The product is built in floors: common (shared helpers), engine, harmony,
# sequencer, library (factory sound data), core (the processor and its state),
# ui (the editor) and plugin (the entry point). Each floor is a static library
# compiled against the framework's headers; it sees only its own folders and
# those of the floors it links, through a staging folder in the build tree
# that holds a link to each of its source folders. An include that runs back
# up a floor therefore does not build. cmake/CheckIncludes.cmake additionally
# refuses "../" includes and editor headers below the editor floor.

# The framework as the floors compile against it: the module headers and the
# configuration macros of the plug-in's shared-code target, which holds the
# compiled module code. Linking it brings that code in.
add_library(wendral_framework INTERFACE)
target_link_libraries(wendral_framework INTERFACE WendralKX12)
target_include_directories(wendral_framework INTERFACE $<TARGET_PROPERTY:WendralKX12,INCLUDE_DIRECTORIES>)
# Which plug-in format a binary is stays with the format targets, which set
# it themselves: the floors are the same code in every format.
target_compile_definitions(wendral_framework INTERFACE
    $<FILTER:$<TARGET_PROPERTY:WendralKX12,COMPILE_DEFINITIONS>,EXCLUDE,^JucePlugin_Build_>)

set(WENDRAL_STAGING_ROOT ${CMAKE_BINARY_DIR}/floors)

set(WENDRAL_INCLUDE_STAMP ${CMAKE_BINARY_DIR}/include-check.stamp)
file(GLOB_RECURSE WENDRAL_CHECKED_FILES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/common/*.h ${PROJECT_SOURCE_DIR}/common/*.cpp
    ${PROJECT_SOURCE_DIR}/engine/*.h ${PROJECT_SOURCE_DIR}/engine/*.cpp
    ${PROJECT_SOURCE_DIR}/harmony/*.h ${PROJECT_SOURCE_DIR}/harmony/*.cpp
    ${PROJECT_SOURCE_DIR}/sequencer/*.h ${PROJECT_SOURCE_DIR}/sequencer/*.cpp
    ${PROJECT_SOURCE_DIR}/library/*.h ${PROJECT_SOURCE_DIR}/library/*.cpp
    ${PROJECT_SOURCE_DIR}/core/*.h ${PROJECT_SOURCE_DIR}/core/*.cpp
    ${PROJECT_SOURCE_DIR}/editor/*.h ${PROJECT_SOURCE_DIR}/editor/*.cpp
    ${PROJECT_SOURCE_DIR}/plugin/*.h ${PROJECT_SOURCE_DIR}/plugin/*.cpp
    ${PROJECT_SOURCE_DIR}/tools/*.h ${PROJECT_SOURCE_DIR}/tools/*.cpp
    ${PROJECT_SOURCE_DIR}/bench/*.h ${PROJECT_SOURCE_DIR}/bench/*.cpp
    ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/tests/*.cpp)
add_custom_command(OUTPUT ${WENDRAL_INCLUDE_STAMP}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DSTAMP=${WENDRAL_INCLUDE_STAMP}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${WENDRAL_CHECKED_FILES} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking includes against the floors"
    VERBATIM)
add_custom_target(wendral_include_check DEPENDS ${WENDRAL_INCLUDE_STAMP})

# wendral_precompile_framework(target GROUP name): the framework's headers,
# which nearly every file includes, parsed once for a whole group of targets
# that compile with the same flags (the floors, the test programs) instead of
# once per file. The first target of a group builds the header, the others
# reuse it.
function(wendral_precompile_framework target)
    cmake_parse_arguments(PCH "" "GROUP" "" ${ARGN})
    if(NOT WENDRAL_PRECOMPILED_HEADERS)
        return()
    endif()
    get_property(first GLOBAL PROPERTY WENDRAL_PCH_${PCH_GROUP})
    if(first)
        target_precompile_headers(${target} REUSE_FROM ${first})
    else()
        target_precompile_headers(${target} PRIVATE <juce_audio_processors/juce_audio_processors.h>)
        set_property(GLOBAL PROPERTY WENDRAL_PCH_${PCH_GROUP} ${target})
    endif()
endfunction()

# wendral_add_floor(name FOLDERS folder... [LINKS floor...])
# Creates the static library wendral_<name> from the .cpp files of the folders.
function(wendral_add_floor name)
    cmake_parse_arguments(FLOOR "" "" "FOLDERS;LINKS" ${ARGN})
    set(stage ${WENDRAL_STAGING_ROOT}/${name})
    set(sources)

    foreach(folder ${FLOOR_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND sources ${found})

        get_filename_component(parent ${stage}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        if(NOT IS_SYMLINK ${stage}/${folder})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${stage}/${folder} SYMBOLIC)
        endif()
    endforeach()

    add_library(wendral_${name} STATIC ${sources})
    target_include_directories(wendral_${name} PUBLIC ${stage})
    target_link_libraries(wendral_${name} PUBLIC ${FLOOR_LINKS} wendral_framework)
    # The same code generation as the framework's own plug-in code: the floors
    # end up inside the plug-in modules.
    set_target_properties(wendral_${name} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    add_dependencies(wendral_${name} wendral_include_check)
    wendral_precompile_framework(wendral_${name} GROUP floors)
endfunction()
