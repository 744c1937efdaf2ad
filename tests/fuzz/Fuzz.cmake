# Fuzz targets for every parser of outside bytes. Each target is one LLVMFuzzerTestOneInput:
#   particles  particle descriptions        picture    the engine's PNG decoder
#   keyvalue   the key-value store's file   scenario   the scenario script
#   webxml     the web build's XML reader   webinflate the web build's inflater
# With QUILLON_FUZZ (a clang build, scripts/fuzz.sh) each becomes a libFuzzer program
# fuzz-<name>; in the other builds each becomes fuzz-replay-<name>, which the test suite runs
# over the seed corpora and the inputs that once failed (tests/fuzz/regressions/<name>/).
set(fuzz_dir "${CMAKE_CURRENT_LIST_DIR}")
set(web_libs "${PROJECT_SOURCE_DIR}/hosts/web/libs")

function(quillon_fuzz_target name source)
    if(QUILLON_FUZZ)
        set(target "fuzz-${name}")
        add_executable(${target} "${fuzz_dir}/${source}" ${ARGN})
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    else()
        set(target "fuzz-replay-${name}")
        add_executable(${target} "${fuzz_dir}/${source}" "${fuzz_dir}/FuzzReplayMain.cpp" ${ARGN})
        quillon_warnings(${target})
    endif()
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
    set(fuzz_target ${target} PARENT_SCOPE)
endfunction()

quillon_fuzz_target(particles FuzzParticles.cpp)
target_link_libraries(${fuzz_target} PRIVATE quillon_engine)
quillon_fuzz_target(picture FuzzPicture.cpp)
target_link_libraries(${fuzz_target} PRIVATE quillon_engine)
quillon_fuzz_target(keyvalue FuzzKeyValue.cpp)
target_link_libraries(${fuzz_target} PRIVATE quillon_engine)
quillon_fuzz_target(scenario FuzzScenarioScript.cpp "${PROJECT_SOURCE_DIR}/hosts/headless/ScenarioScript.cpp"
                    "${PROJECT_SOURCE_DIR}/hosts/commandline/Numbers.cpp")
# The web build's own XML reader and inflater, compiled natively as their probe is.
quillon_fuzz_target(webxml FuzzWebXml.cpp "${web_libs}/XmlReader.cpp" "${web_libs}/PugiXml.cpp")
quillon_fuzz_target(webinflate FuzzWebInflate.cpp "${web_libs}/ZlibInflate.cpp"
                    "${PROJECT_SOURCE_DIR}/tests/weblibs/probe/StbZlib.cpp")
target_include_directories(${fuzz_target} PRIVATE /usr/include/stb)

if(NOT QUILLON_FUZZ)
    # Seeds from the shipped resources and the repository; the regressions folder of each target.
    set(resources "${QUILLON_RESOURCE_DIR}")
    set(regressions "${fuzz_dir}/regressions")
    set(replays
        "particles|${regressions}/particles|${resources}/starsExplosion.plist|${resources}/Light_Particals.plist"
        "picture|${regressions}/picture|${resources}/01.png|${resources}/quillon.png"
        "keyvalue|${regressions}/keyvalue|${fuzz_dir}/seeds/keyvalue"
        "scenario|${regressions}/scenario|${PROJECT_SOURCE_DIR}/tests/scenarios/scripts"
        "webxml|${regressions}/webxml|${resources}/starsExplosion.plist|${resources}/Light_Particals.plist"
        "webinflate|${regressions}/webinflate|${fuzz_dir}/seeds/webinflate")
    foreach(replay IN LISTS replays)
        string(REPLACE "|" ";" parts "${replay}")
        list(POP_FRONT parts name)
        add_test(NAME "FuzzReplay.${name}" COMMAND "fuzz-replay-${name}" ${parts})
        set_tests_properties("FuzzReplay.${name}" PROPERTIES LABELS unit TIMEOUT 300)
    endforeach()
endif()
