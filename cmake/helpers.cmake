# add_unit_tests(<name> SOURCES <files...> LIBS <libs...> [QT])
# Builds one GoogleTest executable and registers its cases with CTest.
# QT: the test needs a QApplication; it runs on the headless "offscreen" platform.
function(add_unit_tests name)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_QT)
    target_link_libraries(${name} PRIVATE ${T_LIBS} platform_qt_test_main GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# tool_output_dir(<target> <folder name>): places a program in its own folder.
function(tool_output_dir target folder)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${TOOLS_OUTPUT_ROOT}/${folder})
endfunction()
