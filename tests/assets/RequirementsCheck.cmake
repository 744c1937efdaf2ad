# Runs one of the configure-time checks of assets/Requirements.cmake on its own (cmake -P), for the
# asset tests: each case prints what configuring would, and ctest matches the message.
#   ASSETS  the assets/ source folder;  CASE  one of:
#   no-path       every program missing (PATH empty): stops naming the first and its package
#   no-font       a font fontconfig lacks: stops naming it, rather than letting it fall back
#   fonts-named   lists the fonts the picture sources name (the configure checks each)
cmake_minimum_required(VERSION 3.20)
include("${ASSETS}/Requirements.cmake")
if(CASE STREQUAL "no-path")
    set(ENV{PATH} "")
    asset_require_programs()
elseif(CASE STREQUAL "no-font")
    find_program(FC_LIST fc-list REQUIRED)
    asset_require_font("Quillon Missing Sans:bold" "${FC_LIST}")
elseif(CASE STREQUAL "fonts-named")
    asset_fonts_named_in("${ASSETS}" fonts)
    message(STATUS "fonts: ${fonts}")
else()
    message(FATAL_ERROR "RequirementsCheck.cmake: unknown CASE '${CASE}'")
endif()
message(STATUS "check passed")
