# Programs that load the built VST3 bundle from disk as a DAW does (the host
# test and the hosted benchmark) compile the framework's hosting modules
# themselves and share no code with the plug-in. This gives such a target the
# hosting configuration and the path of the bundle it loads; any further
# definitions passed after the target are added to the list.
function(wendral_host_the_vst3_bundle target)
    target_compile_definitions(${target} PRIVATE
        JUCE_PLUGINHOST_VST3=1
        JUCE_PLUGINHOST_LV2=0
        JUCE_PLUGINHOST_AU=0
        JUCE_PLUGINHOST_LADSPA=0
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_DISPLAY_SPLASH_SCREEN=0
        ${ARGN}
        WENDRAL_VST3_BUNDLE="$<GENEX_EVAL:$<TARGET_PROPERTY:WendralKX12_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>")
    target_link_libraries(${target} PRIVATE wendral_image_libraries)
    add_dependencies(${target} WendralKX12_VST3)
endfunction()
