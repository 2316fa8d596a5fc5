# What a Windows user gets: the VST3 bundle, the Standalone and the render
# tool, stripped, beside the setup program made of them (NSIS,
# packaging/windows/setup.nsi) and a zip of them for installing by hand.
# `cmake --build <tree> --target wendral_windows_packages` writes all of it
# into WENDRAL_WINDOWS_OUT.

find_program(WENDRAL_MAKENSIS makensis REQUIRED)
find_program(WENDRAL_ZIP zip REQUIRED)

set(WENDRAL_WINDOWS_OUT ${CMAKE_BINARY_DIR}/out CACHE PATH "Where the Windows setup program and zip go")

get_target_property(product WendralKX12 JUCE_PRODUCT_NAME)
get_target_property(publisher WendralKX12 JUCE_COMPANY_NAME)
set(stage ${WENDRAL_WINDOWS_OUT})
set(staged ${CMAKE_BINARY_DIR}/windows-staged.stamp)
set(bundle "${product}.vst3")
set(WENDRAL_WINDOWS_SETUP "${WENDRAL_WINDOWS_OUT}/${product} ${PROJECT_VERSION} Setup.exe")
set(WENDRAL_WINDOWS_ZIP "${WENDRAL_WINDOWS_OUT}/${product} ${PROJECT_VERSION}.zip")

# The product icon, made from the Linux one: the Standalone carries it, the
# setup program and the uninstall entry show it, and the bundle folder shows
# it in Explorer (Plugin.ico with a desktop.ini; the setup program gives both
# the attributes that make Explorer read them). It is not given to the plug-in
# target, whose own icon step runs a Windows command after every link.
set(icon_folder ${CMAKE_BINARY_DIR}/windows-icon)
set(icon ${icon_folder}/icon.ico)
get_target_property(juceaide juce::juceaide IMPORTED_LOCATION)
file(MAKE_DIRECTORY ${icon_folder})
execute_process(COMMAND ${juceaide} winicon ${icon} ${PROJECT_SOURCE_DIR}/packaging/wendral-kx12-ii.svg
                OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE icon_result)
if(NOT icon_result EQUAL 0 OR NOT EXISTS ${icon})
    message(FATAL_ERROR "juceaide could not make ${icon}")
endif()
file(WRITE ${icon_folder}/icon.rc "1 ICON \"${icon}\"\n")
file(WRITE ${icon_folder}/desktop.ini "[.ShellClassInfo]\r\nIconResource=Plugin.ico,0\r\n")
target_sources(WendralKX12_Standalone PRIVATE ${icon_folder}/icon.rc)

set(stage_module "${stage}/${bundle}/Contents/x86_64-win/${bundle}")
add_custom_command(OUTPUT ${staged}
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${stage}/${bundle}"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "$<GENEX_EVAL:$<TARGET_PROPERTY:WendralKX12_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>" "${stage}/${bundle}"
    COMMAND ${CMAKE_STRIP} --strip-unneeded "${stage_module}"
    COMMAND ${CMAKE_COMMAND} -E copy ${icon} "${stage}/${bundle}/Plugin.ico"
    COMMAND ${CMAKE_COMMAND} -E copy ${icon_folder}/desktop.ini "${stage}/${bundle}/desktop.ini"
    COMMAND ${CMAKE_STRIP} --strip-unneeded -o "${stage}/${product}.exe" $<TARGET_FILE:WendralKX12_Standalone>
    COMMAND ${CMAKE_STRIP} --strip-unneeded -o "${stage}/wendral-render.exe" $<TARGET_FILE:wendral-render>
    COMMAND ${CMAKE_COMMAND} -E touch ${staged}
    DEPENDS WendralKX12_VST3 WendralKX12_Standalone wendral-render
    COMMENT "Staging the Windows binaries"
    VERBATIM)

add_custom_command(OUTPUT ${WENDRAL_WINDOWS_SETUP}
    COMMAND ${WENDRAL_MAKENSIS} -V2 -NOCD
            "-DPRODUCT=${product}" "-DPUBLISHER=${publisher}" "-DVERSION=${PROJECT_VERSION}"
            "-DSTAGE=${stage}" "-DICON=${icon}" "-DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE"
            "-DOUTFILE=${WENDRAL_WINDOWS_SETUP}"
            ${PROJECT_SOURCE_DIR}/packaging/windows/setup.nsi
    DEPENDS ${staged} ${PROJECT_SOURCE_DIR}/packaging/windows/setup.nsi
    COMMENT "Making the Windows setup program"
    VERBATIM)

add_custom_command(OUTPUT ${WENDRAL_WINDOWS_ZIP}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${WENDRAL_WINDOWS_ZIP}
    COMMAND ${WENDRAL_ZIP} -q -r -X ${WENDRAL_WINDOWS_ZIP} ${bundle} "${product}.exe" wendral-render.exe
    WORKING_DIRECTORY ${stage}
    DEPENDS ${staged}
    COMMENT "Zipping the Windows binaries"
    VERBATIM)

add_custom_target(wendral_windows_packages DEPENDS ${WENDRAL_WINDOWS_SETUP} ${WENDRAL_WINDOWS_ZIP})
