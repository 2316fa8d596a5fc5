# The Debian package: the plug-ins where every host looks for every user, the
# Standalone and the render tool on the PATH, a desktop entry and the docs.
# `./wendral package` runs CPack on this; the home-folder install of
# `cmake --install` is the separate "home" component and never packaged.

set(WENDRAL_PACKAGE wendral-kx12-ii)

install(DIRECTORY "${WENDRAL_ARTEFACTS}/VST3/Wendral KX12 II.vst3" DESTINATION lib/vst3
        USE_SOURCE_PERMISSIONS COMPONENT system)
install(DIRECTORY "${WENDRAL_ARTEFACTS}/LV2/Wendral KX12 II.lv2" DESTINATION lib/lv2
        USE_SOURCE_PERMISSIONS COMPONENT system)
install(PROGRAMS "${WENDRAL_ARTEFACTS}/Standalone/Wendral KX12 II" DESTINATION bin
        RENAME ${WENDRAL_PACKAGE} COMPONENT system)
install(TARGETS wendral-render RUNTIME DESTINATION bin COMPONENT system)
install(FILES packaging/${WENDRAL_PACKAGE}.desktop DESTINATION share/applications COMPONENT system)
install(FILES packaging/${WENDRAL_PACKAGE}.svg DESTINATION share/icons/hicolor/scalable/apps COMPONENT system)
install(FILES README.md DESTINATION share/doc/${WENDRAL_PACKAGE} COMPONENT system)
install(FILES LICENSE DESTINATION share/doc/${WENDRAL_PACKAGE} RENAME copyright COMPONENT system)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${WENDRAL_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Talvence Audio")
set(CPACK_PACKAGE_CONTACT "Talvence Audio <support@talvence.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Space ambient synthesizer (VST3, LV2 and standalone)")
set(CPACK_PACKAGE_DESCRIPTION "A polyphonic synthesizer for slow, wide, evolving sound: 24 voices of layered
oscillators with slow modulation, an effects chain, a harmony engine, a 32-step
sequencer and 108 factory sounds, as VST3 and LV2 instruments and a standalone
program.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Only the "system" component, as one package.
set(CPACK_COMPONENTS_ALL system)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME "${WENDRAL_PACKAGE}_${PROJECT_VERSION}_amd64.deb")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://talvence.example/plugins/wendral-kx12-ii")
# Dependencies are exactly the libraries the binaries link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
