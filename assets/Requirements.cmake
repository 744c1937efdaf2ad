# The programs and fonts the asset recipes use, looked for when configuring: a missing program
# would otherwise fail the build halfway, and a missing font would not fail at all (rsvg-convert
# quietly draws the text in some other font). Each miss stops the configure naming what is missing
# and the Debian package that brings it (scripts/setup.sh installs them all).
# Included by assets/CMakeLists.txt; also usable from a script (cmake -P) for the asset tests.

# "variable|program|Debian package" for each program a recipe or the pipeline runs.
set(ASSET_PROGRAMS
    "RSVG_CONVERT|rsvg-convert|librsvg2-bin"
    "FFMPEG_EXE|ffmpeg|ffmpeg"
    "BASH_EXE|bash|bash"
    "FC_LIST|fc-list|fontconfig")
# The encoders encode.sh asks ffmpeg for, by output kind.
set(ASSET_FFMPEG_ENCODERS libmp3lame aac)
# Packages of the fonts the pictures name, for the message; a font not listed here is still checked.
set(ASSET_FONT_PACKAGES "Comic Neue|fonts-comic-neue")

function(asset_package_of entries name out)
    set(package "")
    foreach(entry IN LISTS ${entries})
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 key)
        list(GET fields 1 value)
        if(key STREQUAL name)
            set(package "${value}")
        endif()
    endforeach()
    set(${out} "${package}" PARENT_SCOPE)
endfunction()

# Finds PROGRAM and stores its path in VAR, or stops with the package to install.
macro(asset_require_program var program package)
    find_program(${var} "${program}")
    if(NOT ${var})
        message(FATAL_ERROR "assets: the program '${program}' is needed to build the resources and was not "
                            "found; install the Debian package ${package} (scripts/setup.sh does)")
    endif()
endmacro()

# Finds every program of ASSET_PROGRAMS into its variable (in the caller's scope too), and checks
# that ffmpeg has the encoders the sounds need.
macro(asset_require_programs)
    foreach(entry IN LISTS ASSET_PROGRAMS)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 var)
        list(GET fields 1 program)
        list(GET fields 2 package)
        asset_require_program(${var} "${program}" "${package}")
    endforeach()
    execute_process(COMMAND "${FFMPEG_EXE}" -hide_banner -encoders OUTPUT_VARIABLE asset_encoders ERROR_QUIET)
    foreach(encoder IN LISTS ASSET_FFMPEG_ENCODERS)
        if(NOT asset_encoders MATCHES " ${encoder} ")
            message(FATAL_ERROR "assets: ${FFMPEG_EXE} has no '${encoder}' audio encoder, which the sounds "
                                "are encoded with; install Debian's ffmpeg package")
        endif()
    endforeach()
endmacro()

# Every font family named in a picture source (SVG, or the python that writes SVG), with
# ":bold" appended where the same file asks for bold text, into OUT.
function(asset_fonts_named_in dir out)
    file(GLOB_RECURSE sources "${dir}/*.svg" "${dir}/*.py")
    set(fonts "")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" lines REGEX "font-family")
        if(NOT lines)
            continue()
        endif()
        file(READ "${source}" text)
        set(weight "")
        if(text MATCHES "font-weight[=:] *[\"']?bold")
            set(weight ":bold")
        endif()
        foreach(line IN LISTS lines)
            string(REGEX MATCHALL "font-family[=:] *[\"'][^\"']+" found "${line}")
            foreach(match IN LISTS found)
                string(REGEX REPLACE "^font-family[=:] *[\"']" "" family "${match}")
                list(APPEND fonts "${family}${weight}")
            endforeach()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES fonts)
    set(${out} "${fonts}" PARENT_SCOPE)
endfunction()

# Stops unless fontconfig has FONT ("Family" or "Family:bold").
function(asset_require_font font fc_list)
    execute_process(COMMAND "${fc_list}" "${font}" family OUTPUT_VARIABLE found ERROR_QUIET)
    if(found STREQUAL "")
        string(REGEX REPLACE ":.*$" "" family "${font}")
        asset_package_of(ASSET_FONT_PACKAGES "${family}" package)
        if(package STREQUAL "")
            set(package "that brings it")
        endif()
        message(FATAL_ERROR "assets: the pictures use the font '${font}', which fontconfig does not have "
                            "(rsvg-convert would silently draw another font); install the Debian package "
                            "${package} (scripts/setup.sh does)")
    endif()
endfunction()

function(asset_require_fonts dir fc_list)
    asset_fonts_named_in("${dir}" fonts)
    foreach(font IN LISTS fonts)
        asset_require_font("${font}" "${fc_list}")
    endforeach()
endfunction()
