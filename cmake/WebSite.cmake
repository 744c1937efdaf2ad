# Assembles the web build's site folder (run with cmake -P by the quillon_web_site target):
#   SHELL_DIR      the page shell sources (web/)
#   SITE_DIR       where the site is built; quillon.js and quillon.wasm are linked there
#   RESOURCE_DIR   the game's runtime resources, packed into download groups for /resources
#   PACKER         cmake/pack_resources.py;  PYTHON  the interpreter to run it
#   PICTURES       cmake/web_pictures.py;  PNGQUANT  the palette encoder it runs
#   LATE_FILES     resources no scene waits for (the music), packed in a group of their own
#   RSVG_CONVERT   renders the icons from web/icon.svg and web/icon-maskable.svg
# Files are written only when their content changes, so the browser's caches keep what is current.
cmake_minimum_required(VERSION 3.20)

foreach(name SHELL_DIR SITE_DIR RESOURCE_DIR PACKER PICTURES PNGQUANT PYTHON RSVG_CONVERT)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "WebSite.cmake: ${name} is not set")
    endif()
endforeach()
if(NOT EXISTS "${RESOURCE_DIR}")
    message(FATAL_ERROR "web site: no resource folder at ${RESOURCE_DIR}")
endif()
file(MAKE_DIRECTORY "${SITE_DIR}")

# The page shell, as written (the service worker is filled in below).
file(GLOB shell_files "${SHELL_DIR}/*")
foreach(source IN LISTS shell_files)
    get_filename_component(name "${source}" NAME)
    if(NOT name MATCHES "^(sw\\.js|icon(-maskable)?\\.svg)$")
        file(COPY_FILE "${source}" "${SITE_DIR}/${name}" ONLY_IF_DIFFERENT)
    endif()
endforeach()

# The resources, packed into download groups by the scene resource list (the first starts the
# game, the others follow while it plays), with the manifest resources.js that the page reads.
# Their pictures are the palette copies (kept beside the site, remade only when one changed).
set(staging "${SITE_DIR}-staging") # beside the site, so that nothing half-made is served
file(MAKE_DIRECTORY "${staging}")
set(pictures "${SITE_DIR}-pictures")
execute_process(COMMAND "${PYTHON}" "${PICTURES}" "${RESOURCE_DIR}" "${pictures}" "${PNGQUANT}" RESULT_VARIABLE encoded)
if(NOT encoded EQUAL 0)
    message(FATAL_ERROR "web site: encoding the pictures of ${RESOURCE_DIR} failed")
endif()
set(late_options "")
foreach(late IN LISTS LATE_FILES)
    list(APPEND late_options --late "${late}")
endforeach()
execute_process(
    COMMAND "${PYTHON}" "${PACKER}" "${RESOURCE_DIR}" "${staging}" --pictures "${pictures}" ${late_options}
    RESULT_VARIABLE packed
    OUTPUT_VARIABLE group_files
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT packed EQUAL 0)
    message(FATAL_ERROR "web site: packing ${RESOURCE_DIR} failed")
endif()
string(REPLACE "\n" ";" group_files "${group_files}")
foreach(name resources.js ${group_files})
    file(COPY_FILE "${staging}/${name}" "${SITE_DIR}/${name}" ONLY_IF_DIFFERENT)
endforeach()
# Groups of an earlier build (and the single download of older ones) are not part of this site.
file(GLOB old_groups "${SITE_DIR}/resources*.data" "${staging}/resources*.data")
foreach(old IN LISTS old_groups)
    get_filename_component(name "${old}" NAME)
    if(NOT name IN_LIST group_files)
        file(REMOVE "${old}")
    endif()
endforeach()

# Icons for the home screen and the browser's tab, and one for launchers that mask it to a shape.
foreach(icon_spec "icon;180" "icon;192" "icon;512" "icon-maskable;512")
    list(GET icon_spec 0 source)
    list(GET icon_spec 1 size)
    set(icon "${SITE_DIR}/${source}-${size}.png")
    if(NOT EXISTS "${icon}" OR "${SHELL_DIR}/${source}.svg" IS_NEWER_THAN "${icon}")
        execute_process(COMMAND "${RSVG_CONVERT}" -w ${size} -h ${size} -o "${icon}" "${SHELL_DIR}/${source}.svg"
                        RESULT_VARIABLE drawn)
        if(NOT drawn EQUAL 0)
            message(FATAL_ERROR "web site: drawing ${icon} failed")
        endif()
    endif()
endforeach()

# The service worker keeps every file of the site for offline play, in a cache named after a hash
# of their contents: a new build replaces the cache as a whole, an unchanged one keeps it.
set(offline_files index.html shell.css shell.js loader.js corner.js manifest.webmanifest quillon.js quillon.wasm
                  resources.js ${group_files} icon-180.png icon-192.png icon-512.png icon-maskable-512.png)
set(digest_input "")
set(file_list "")
foreach(name IN LISTS offline_files)
    if(NOT EXISTS "${SITE_DIR}/${name}")
        message(FATAL_ERROR "web site: ${name} is missing from ${SITE_DIR}")
    endif()
    file(SHA256 "${SITE_DIR}/${name}" hash)
    string(APPEND digest_input "${name}=${hash}\n")
    string(APPEND file_list "  './${name}',\n")
endforeach()
string(SHA256 version "${digest_input}")
string(SUBSTRING "${version}" 0 16 version)
file(READ "${SHELL_DIR}/sw.js" worker)
string(REPLACE "@QUILLON_VERSION@" "${version}" worker "${worker}")
string(REPLACE "@QUILLON_FILES@" "${file_list}" worker "${worker}")
file(WRITE "${staging}/sw.js" "${worker}")
file(COPY_FILE "${staging}/sw.js" "${SITE_DIR}/sw.js" ONLY_IF_DIFFERENT)
