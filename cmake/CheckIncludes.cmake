# Run as: cmake -DSOURCE_DIR=<tree> -DSTAMP=<file> -P CheckIncludes.cmake
#
# Fails when a quoted include climbs out of its folder with "../" (includes
# name a file from the tree root, "engine/Engine.h", or one beside the
# including file), or when code below the editor floor includes an editor
# header, the plug-in entry or a framework GUI module directly.

set(problems "")

file(GLOB_RECURSE all_files
    ${SOURCE_DIR}/common/*.[hc]* ${SOURCE_DIR}/engine/*.[hc]* ${SOURCE_DIR}/harmony/*.[hc]*
    ${SOURCE_DIR}/sequencer/*.[hc]* ${SOURCE_DIR}/library/*.[hc]* ${SOURCE_DIR}/core/*.[hc]*
    ${SOURCE_DIR}/editor/*.[hc]* ${SOURCE_DIR}/plugin/*.[hc]* ${SOURCE_DIR}/tools/*.[hc]*
    ${SOURCE_DIR}/bench/*.[hc]* ${SOURCE_DIR}/tests/*.[hc]*)
list(FILTER all_files INCLUDE REGEX "\\.(h|cpp)$")

foreach(path ${all_files})
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${path})
    file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include")

    set(below_editor FALSE)
    if(relative MATCHES "^(common|engine|harmony|sequencer|library|core)/")
        set(below_editor TRUE)
    endif()

    foreach(line ${includes})
        if(line MATCHES "#[ \t]*include[ \t]*\"\\.\\./")
            string(APPEND problems "  ${relative}: ${line}  (name the file from the tree root)\n")
        endif()
        if(below_editor AND line MATCHES "#[ \t]*include[ \t]*[\"<]((editor|plugin)/|juce_gui_)")
            string(APPEND problems "  ${relative}: ${line}  (an editor header below the editor floor)\n")
        endif()
    endforeach()
endforeach()

if(problems)
    message(FATAL_ERROR "Includes that break the floors:\n${problems}")
endif()
file(TOUCH ${STAMP})
