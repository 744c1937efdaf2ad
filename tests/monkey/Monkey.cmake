# The monkey: random play through the scenario runner (quillon-monkey), its own tests, and a
# run of a fixed budget of events in the test suite.
file(GLOB MONKEY_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/monkey/Monkey*.cpp")
list(FILTER MONKEY_SOURCES EXCLUDE REGEX ".*(Main|Test)\\.cpp$")
add_library(quillon_monkey STATIC ${MONKEY_SOURCES})
target_include_directories(quillon_monkey PUBLIC "${PROJECT_SOURCE_DIR}")
target_link_libraries(quillon_monkey PRIVATE quillon_engine)
quillon_warnings(quillon_monkey)

add_executable(quillon-monkey monkey/MonkeyMain.cpp)
target_link_libraries(quillon-monkey PRIVATE quillon_monkey quillon_command_line)
target_compile_definitions(quillon-monkey PRIVATE QUILLON_HEADLESS_EXE="$<TARGET_FILE:quillon-headless>"
                                                  QUILLON_RESOURCE_DIR="${QUILLON_RESOURCE_DIR}")
add_dependencies(quillon-monkey quillon-headless)
quillon_warnings(quillon-monkey)

file(GLOB MONKEY_TESTS CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/monkey/*Test.cpp")
add_executable(test_monkey ${MONKEY_TESTS})
target_link_libraries(test_monkey PRIVATE quillon_monkey quillon_test_support GTest::gtest_main)
quillon_warnings(test_monkey)
gtest_discover_tests(test_monkey DISCOVERY_MODE PRE_TEST PROPERTIES LABELS scenario TIMEOUT 300)

# The fixed budget: every scene that the buttons and cards reach must be entered, and nothing may
# fail. Two scripts run at a time, as CI may have two cores.
add_test(NAME Monkey.FixedBudget
         COMMAND quillon-monkey --seed 1 --events 20000 --script-events 500 --jobs 2
                 --out "${CMAKE_BINARY_DIR}/monkey-out"
                 --expect-scenes HelloWorld,InjurySelection,CharacterPhase1,CharacterPhase2,CharacterPhase3,CharacterPhase4,CharacterPhase5)
set_tests_properties(Monkey.FixedBudget PROPERTIES LABELS scenario TIMEOUT 600)
