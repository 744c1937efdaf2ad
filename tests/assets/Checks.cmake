# Asset checks that are scripts rather than test programs: the resource build is reproducible,
# and the configure-time checks for the recipes' programs and fonts stop with a clear message.
if(NOT TARGET quillon_assets)
    return() # a build that reuses another build's resources has nothing of its own to rebuild
endif()
set(assets_src "${PROJECT_SOURCE_DIR}/assets")
add_test(NAME AssetRebuildIsByteIdentical
    COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/assets/rebuild-matches.sh" "${assets_src}" "${QUILLON_RESOURCE_DIR}")
set(check "${CMAKE_CURRENT_SOURCE_DIR}/assets/RequirementsCheck.cmake")
add_test(NAME AssetConfigureNamesAMissingProgram
    COMMAND "${CMAKE_COMMAND}" -DASSETS=${assets_src} -DCASE=no-path -P "${check}")
add_test(NAME AssetConfigureNamesAMissingFont
    COMMAND "${CMAKE_COMMAND}" -DASSETS=${assets_src} -DCASE=no-font -P "${check}")
add_test(NAME AssetConfigureFindsTheFontsThePicturesUse
    COMMAND "${CMAKE_COMMAND}" -DASSETS=${assets_src} -DCASE=fonts-named -P "${check}")
set_tests_properties(AssetRebuildIsByteIdentical AssetConfigureNamesAMissingProgram AssetConfigureNamesAMissingFont
    AssetConfigureFindsTheFontsThePicturesUse PROPERTIES LABELS assets TIMEOUT 300)
set_tests_properties(AssetConfigureNamesAMissingProgram PROPERTIES
    PASS_REGULAR_EXPRESSION "the program 'rsvg-convert' is needed.*install the Debian package librsvg2-bin")
set_tests_properties(AssetConfigureNamesAMissingFont PROPERTIES
    PASS_REGULAR_EXPRESSION "font 'Quillon Missing Sans:bold', which[ \n]+fontconfig does not have")
set_tests_properties(AssetConfigureFindsTheFontsThePicturesUse PROPERTIES
    PASS_REGULAR_EXPRESSION "fonts: [^\n]*Comic Neue:bold")
