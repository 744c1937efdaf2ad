# The desktop game installed as a desktop program, to any prefix (`cmake --install build --prefix
# DIR`): the executable in bin/, its resources in share/quillon/ (which it finds from where it is
# installed), a menu entry, icons in the hicolor theme and AppStream metainfo.
set(QUILLON_APP_ID com.vantrel.quillon)
set(desktop_share "${CMAKE_CURRENT_SOURCE_DIR}/desktop/share")
# Beside the resource folder as share/icons is beside share/quillon, so that the window's icon is
# found from the resources both in the build tree and where the game is installed.
get_filename_component(resource_parent "${QUILLON_RESOURCE_DIR}" DIRECTORY)
set(icon_dir "${resource_parent}/icons/hicolor")
set(QUILLON_WINDOW_ICON "../icons/hicolor/128x128/apps/${QUILLON_APP_ID}.png")

# The scalable icon is the web page's tile with desktop corners.
file(READ "${PROJECT_SOURCE_DIR}/web/icon.svg" tile)
string(REGEX REPLACE "^.*<svg[^>]*>(.*)</svg>.*$" "\\1" tile_inside "${tile}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/web/icon.svg")
set(scalable "${icon_dir}/scalable/apps/${QUILLON_APP_ID}.svg")
configure_file("${desktop_share}/icon.svg.in" "${scalable}" @ONLY)

set(icon_pngs "")
foreach(size 16 24 32 48 64 128 256 512)
    set(png "${icon_dir}/${size}x${size}/apps/${QUILLON_APP_ID}.png")
    add_custom_command(OUTPUT "${png}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${icon_dir}/${size}x${size}/apps"
        COMMAND "${RSVG_CONVERT}" -w ${size} -h ${size} -o "${png}" "${scalable}"
        DEPENDS "${scalable}"
        COMMENT "icon ${size}x${size}" VERBATIM)
    list(APPEND icon_pngs "${png}")
endforeach()
add_custom_target(quillon_icons ALL DEPENDS ${icon_pngs})

set(metainfo "${CMAKE_CURRENT_BINARY_DIR}/${QUILLON_APP_ID}.metainfo.xml")
configure_file("${desktop_share}/${QUILLON_APP_ID}.metainfo.xml" "${metainfo}" @ONLY)

install(TARGETS quillon RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${QUILLON_RESOURCE_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/quillon")
install(DIRECTORY "${icon_dir}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${desktop_share}/${QUILLON_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${metainfo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
