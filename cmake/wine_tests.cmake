# Tests of the Windows build run under Wine. Every test program is started
# through wine_run.sh (the emulator CMake puts before each test command),
# in a Wine prefix inside the build tree. One Wine server serves the whole
# run: the fixture test wine_up starts it (making the prefix the first
# time), wine_down ends it, and every test requires that fixture. A fresh
# server for each test would cost seconds per test.
set(WINE_TEST_DIR ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine/wine_run.sh ${WINE_TEST_DIR})

add_test(NAME wine_up COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine/wine_server.sh up ${WINE_TEST_DIR})
add_test(NAME wine_down COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine/wine_server.sh down ${WINE_TEST_DIR})
set_tests_properties(wine_up PROPERTIES FIXTURES_SETUP wine TIMEOUT 400)
set_tests_properties(wine_down PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)

# wine_test(<test name>): the test runs under the shared Wine server.
function(wine_test name)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
endfunction()

# The window tests run a second time under English system settings (Wine's
# ANSI code page 1252, as on a Western Windows; the others run under the
# caller's, Russian in scripts/test.sh). Those copies, named <test>_en, use
# a prefix of their own, WINE_ENGLISH_DIR, with its own server and desktop,
# so that they run beside the first ones instead of after them.
# scripts/setup.sh makes the locale; without it the copies are left out.
set(WINE_ENGLISH_DIR ${CMAKE_BINARY_DIR}/wine-en)
set(WINE_ENGLISH_LOCALE en_US.UTF-8)
execute_process(COMMAND locale -a OUTPUT_VARIABLE locales ERROR_QUIET)
string(TOLOWER "${locales}" locales)
if(locales MATCHES "(^|\n)en_us\\.utf-?8(\n|$)")
  set(WINE_ENGLISH ON)
  add_test(NAME wine_en_up COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine/wine_server.sh up ${WINE_ENGLISH_DIR})
  add_test(NAME wine_en_down COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine/wine_server.sh down ${WINE_ENGLISH_DIR})
  set_tests_properties(wine_en_up PROPERTIES FIXTURES_SETUP wine_en TIMEOUT 400)
  set_tests_properties(wine_en_down PROPERTIES FIXTURES_CLEANUP wine_en TIMEOUT 60)
  set_tests_properties(wine_en_up wine_en_down PROPERTIES ENVIRONMENT LC_ALL=${WINE_ENGLISH_LOCALE})
else()
  set(WINE_ENGLISH OFF)
  message(STATUS "No English locale (en_US.UTF-8): the Windows window tests run under one system setting only")
endif()

# wine_english_test(<test name> <lock> <command...>): <test name>_en runs the
# command under English settings in the English prefix, taking turns with
# the other tests of that prefix that hold <lock>.
function(wine_english_test name lock)
  if(NOT WINE_ENGLISH)
    return()
  endif()
  get_test_property(${name} TIMEOUT timeout)
  get_test_property(${name} COST cost)
  if(NOT cost)
    set(cost 0)
  endif()
  add_test(NAME ${name}_en COMMAND ${ARGN})
  set_tests_properties(${name}_en PROPERTIES FIXTURES_REQUIRED wine_en RESOURCE_LOCK ${lock}_en
    ENVIRONMENT LC_ALL=${WINE_ENGLISH_LOCALE} TIMEOUT ${timeout} COST ${cost})
endfunction()

# wine_desktop_test(<test program>): the test drives windows. The programs
# of one Wine server share one desktop, where only one window can be active
# and hold the keyboard focus, so such tests take turns; the others run
# beside them. It runs under English settings too.
function(wine_desktop_test name)
  if(TEST ${name})
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wine_desktop)
    wine_english_test(${name} wine_desktop ${PROJECT_SOURCE_DIR}/cmake/wine/wine_run.sh ${WINE_ENGLISH_DIR}
      $<TARGET_FILE:${name}> --gtest_color=no)
  endif()
endfunction()

# The packaged programs, as a user unzips them: the fixture test
# package_unzipped packs the zip from this build's programs and unzips it
# into UNZIPPED_PACKAGE before the tests that run them.
set(UNZIPPED_PACKAGE_WORK ${CMAKE_BINARY_DIR}/package_run)
set(UNZIPPED_PACKAGE ${UNZIPPED_PACKAGE_WORK}/unzipped)
add_test(NAME package_unzipped
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/unzip-package.sh ${CMAKE_BINARY_DIR}/bin ${UNZIPPED_PACKAGE_WORK})
set_tests_properties(package_unzipped PROPERTIES FIXTURES_SETUP unzipped_package TIMEOUT 120)

# package_run_test(<test program>): the test program drives the unzipped
# programs' windows (UNZIPPED_PACKAGE names their folder as a Unix path),
# taking its turn on the one Wine desktop.
function(package_run_test name)
  if(NOT TEST ${name})
    return()
  endif()
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "wine;unzipped_package"
    RESOURCE_LOCK wine_desktop)
  target_compile_definitions(${name} PRIVATE UNZIPPED_PACKAGE="${UNZIPPED_PACKAGE}")
endfunction()
