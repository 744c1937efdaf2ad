# One probe of the XML and inflate interfaces, built on the real libraries and on the web build's
# own implementation of them (hosts/web/libs); test_weblibs runs both on the same inputs.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PROBE_PUGIXML REQUIRED IMPORTED_TARGET pugixml)
find_package(ZLIB REQUIRED)

add_executable(weblibs_probe_real "${CMAKE_CURRENT_SOURCE_DIR}/weblibs/probe/LibraryProbe.cpp")
target_link_libraries(weblibs_probe_real PRIVATE PkgConfig::PROBE_PUGIXML ZLIB::ZLIB)
quillon_warnings(weblibs_probe_real)

set(web_libs "${PROJECT_SOURCE_DIR}/hosts/web/libs")
add_executable(weblibs_probe_ours "${CMAKE_CURRENT_SOURCE_DIR}/weblibs/probe/LibraryProbe.cpp"
    "${CMAKE_CURRENT_SOURCE_DIR}/weblibs/probe/StbZlib.cpp" "${web_libs}/XmlReader.cpp" "${web_libs}/PugiXml.cpp"
    "${web_libs}/ZlibInflate.cpp")
target_include_directories(weblibs_probe_ours PRIVATE "${PROJECT_SOURCE_DIR}" /usr/include/stb)
quillon_warnings(weblibs_probe_ours)

if(TARGET test_weblibs)
    add_dependencies(test_weblibs weblibs_probe_real weblibs_probe_ours)
    target_link_libraries(test_weblibs PRIVATE ZLIB::ZLIB)
    target_compile_definitions(test_weblibs PRIVATE WEBLIBS_PROBE_REAL="$<TARGET_FILE:weblibs_probe_real>"
                                                    WEBLIBS_PROBE_OURS="$<TARGET_FILE:weblibs_probe_ours>")
endif()
