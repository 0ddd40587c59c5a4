# system_sources(<target> <piece>...)
# The files of each piece that differs between the systems: <piece>_posix.cpp
# on Linux, <piece>_windows.cpp on Windows (code both systems share stays in
# <piece>.cpp, listed as a plain source). A piece that only one system needs
# has only that file and is left out on the other; a piece with neither file
# is a mistake and stops the configuration.
function(system_sources target)
  if(WIN32)
    set(system windows)
  else()
    set(system posix)
  endif()
  foreach(piece IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${piece}_${system}.cpp)
      target_sources(${target} PRIVATE ${piece}_${system}.cpp)
    elseif(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${piece}_posix.cpp AND
           NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${piece}_windows.cpp)
      message(FATAL_ERROR "system_sources: neither ${piece}_posix.cpp nor ${piece}_windows.cpp in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
  endforeach()
endfunction()

# The options of all test code: no optimisation and, but in a Debug build,
# no debugging information (without it a test file compiles in about
# seven eighths of the time on Linux, three quarters under mingw-w64; the
# tests' own messages say what failed). To step through a test in gdb,
# configure a folder of its own with -DCMAKE_BUILD_TYPE=Debug.
set(TEST_CODE_OPTIONS -O0 $<$<NOT:$<CONFIG:Debug>>:-g0>)

# Test programs are linked by LLVM's lld when it is there: GNU ld takes
# about four seconds for each statically linked Windows test program and
# nearly one for a Linux one, lld a tenth of a second or two. Debian's
# mingw-w64 GCC has GNU ld built in and does not take -fuse-ld, so there a
# specs file names lld as its linker. The programs that ship keep GNU ld;
# without lld the tests do too.
set(TEST_LINK_OPTIONS)
find_program(TEST_LINKER_LLD ld.lld)
if(TEST_LINKER_LLD AND WIN32)
  set(specs ${CMAKE_BINARY_DIR}/test_linker.specs)
  file(CONFIGURE OUTPUT ${specs} CONTENT "*linker:\n${TEST_LINKER_LLD}\n\n")
  set(TEST_LINK_OPTIONS -fno-use-linker-plugin -specs=${specs})
elseif(TEST_LINKER_LLD)
  set(TEST_LINK_OPTIONS -fuse-ld=lld)
endif()

# test_code_settings(<target>): test code is compiled with TEST_CODE_OPTIONS
# and, for a program, linked with TEST_LINK_OPTIONS.
function(test_code_settings target)
  target_compile_options(${target} PRIVATE ${TEST_CODE_OPTIONS})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_link_options(${target} PRIVATE ${TEST_LINK_OPTIONS})
  endif()
endfunction()

# test_program_settings(<target> <kind>)
# How every test program is compiled: without optimisation (a test file
# compiles in about half the time, and the tests run in moments either
# way), and with the headers nearly every test file starts with
# precompiled once for the whole build (GoogleTest and the standard
# library; Qt's widgets for the tests that use Qt; windows.h, through the
# Win32 face's one header of it, for the tests of the Win32 face) instead
# of parsed again for each file. The tools' programs and libraries keep
# the build's optimisation. A precompiled header is only used by files
# compiled with the same options and macros, so there is one donor for
# each kind of test program, compiled as those tests are: plain, qt (the
# Qt tests and those linking the Qt face) and win32 (those linking the
# Win32 face, which defines UNICODE and NOMINMAX for its users; all their
# files may see windows.h). The test helpers' libraries that use
# GoogleTest take the same header (test_support_settings).
function(test_program_settings target kind)
  test_code_settings(${target})
  if(kind STREQUAL "plain")
    set(donor tests_precompiled)
  else()
    set(donor tests_${kind}_precompiled)
  endif()
  if(NOT TARGET ${donor})
    set(anchor ${CMAKE_BINARY_DIR}/precompiled/${donor}.cpp)
    file(CONFIGURE OUTPUT ${anchor} CONTENT "// Compiles the tests' precompiled headers.\n")
    add_library(${donor} OBJECT ${anchor})
    target_compile_options(${donor} PRIVATE ${TEST_CODE_OPTIONS})
    set(headers <gtest/gtest.h> <algorithm> <filesystem> <fstream> <functional> <string> <vector>)
    target_link_libraries(${donor} PRIVATE GTest::gtest)
    if(kind STREQUAL "qt")
      # Not <QTest>: Qt's test target defines the folder of each test's own
      # sources, which would make the header differ from program to program.
      target_link_libraries(${donor} PRIVATE Qt6::Widgets)
      list(APPEND headers <QApplication> <QWidget>)
    elseif(kind STREQUAL "win32")
      target_link_libraries(${donor} PRIVATE platform_win32ui)
      list(APPEND headers ${PROJECT_SOURCE_DIR}/platform/win32ui/win32_api.h)
    endif()
    target_precompile_headers(${donor} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()

# test_support_settings(<folder>): the libraries and programs made in folder
# and below it of test code alone (the tests' helpers, fixtures and stand-in
# programs, whose C++ files all lie in a tests/ or testing/ folder of the
# tree) are compiled as the test programs are, without optimisation, and
# such programs are linked as they are. The test programs themselves are set
# up by add_unit_tests already.
function(test_support_settings folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$" OR "-O0" IN_LIST options)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(test_code FALSE)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.(cpp|cc)$")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      file(RELATIVE_PATH in_tree ${PROJECT_SOURCE_DIR} ${source})
      if(in_tree MATCHES "^([^.][^/]*/)*(tests|testing)/")
        set(test_code TRUE)
      else()
        set(test_code FALSE)
        break()
      endif()
    endforeach()
    if(NOT test_code)
      continue()
    endif()
    # A helpers' library that uses GoogleTest (and no Qt) shares the tests'
    # precompiled header; the others, and the stand-in programs, would
    # only pay for reading it.
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(type STREQUAL "STATIC_LIBRARY" AND "GTest::gtest" IN_LIST libs AND NOT "Qt6::Widgets" IN_LIST libs)
      if("platform_win32ui" IN_LIST libs)
        test_program_settings(${target} win32)
      else()
        test_program_settings(${target} plain)
      endif()
    else()
      test_code_settings(${target})
    endif()
  endforeach()
  get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    test_support_settings(${child})
  endforeach()
endfunction()

# add_unit_tests(<name> SOURCES <files...> [SYSTEM <pieces...>] LIBS <libs...> [QT]
#                [WINE_PARTS <n>])
# Builds one GoogleTest executable and registers its cases with CTest.
# SYSTEM: pieces whose test differs between the systems (see system_sources).
# QT: the test needs a QApplication; it runs on the headless "offscreen" platform.
# Such a test, and any that links the Qt face, is labelled qt, the others
# plain; in a build with the sanitizers a qt test is neither built by
# default nor registered (not_in_sanitized_build).
# Does nothing when BUILD_TESTING is off.
# On Windows a QT test is left out (there is no Qt there), and each test
# program is one CTest test run under Wine: starting Wine once per program
# keeps the suite fast, and the program's own output names each failed case.
# WINE_PARTS: a long program runs there as n CTest tests instead,
# <name>_part1 …, each with its share of the cases (GoogleTest's sharding),
# so that they run side by side. WINE_SECONDS: about how long the program
# runs there; CTest starts the longest tests first (its own timings of
# earlier runs take over once there are some), so that none is left to
# run alone at the end.
function(add_unit_tests name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(T "QT" "WINE_PARTS;WINE_SECONDS" "SOURCES;SYSTEM;LIBS" ${ARGN})
  if(WIN32)
    if(T_QT)
      return()
    endif()
    add_executable(${name} ${T_SOURCES})
    system_sources(${name} ${T_SYSTEM})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    if(platform_win32ui IN_LIST T_LIBS)
      test_program_settings(${name} win32)
    else()
      test_program_settings(${name} plain)
    endif()
    if(NOT T_WINE_SECONDS)
      set(T_WINE_SECONDS 0)
    endif()
    if(NOT T_WINE_PARTS)
      add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
      set_tests_properties(${name} PROPERTIES TIMEOUT 300 COST ${T_WINE_SECONDS})
      wine_test(${name})
      return()
    endif()
    math(EXPR seconds "${T_WINE_SECONDS} / ${T_WINE_PARTS}")
    foreach(part RANGE 1 ${T_WINE_PARTS})
      math(EXPR index "${part} - 1")
      add_test(NAME ${name}_part${part} COMMAND ${name} --gtest_color=no)
      set_tests_properties(${name}_part${part} PROPERTIES TIMEOUT 300 COST ${seconds}
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${T_WINE_PARTS};GTEST_SHARD_INDEX=${index}")
      wine_test(${name}_part${part})
    endforeach()
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  system_sources(${name} ${T_SYSTEM})
  if(T_QT)
    target_link_libraries(${name} PRIVATE ${T_LIBS} platform_qt_test_main GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  # A test that links the Qt face is compiled as Qt code (position
  # independent, with Qt's macros), so it shares the Qt tests' header. The
  # others are plain C++, labelled so: the clang build runs them under the
  # sanitizers (scripts/test.sh).
  if(T_QT OR platform_qtui IN_LIST T_LIBS)
    test_program_settings(${name} qt)
    set(labels qt)
    if(TOOLS_SANITIZERS)
      not_in_sanitized_build(${name} tests_qt_precompiled)
      return()
    endif()
  else()
    test_program_settings(${name} plain)
    set(labels plain)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${labels}
    DISCOVERY_TIMEOUT 60)
endfunction()

# not_in_sanitized_build(<target>...): a build with the sanitizers
# (TOOLS_SANITIZERS) runs the plain tests alone (scripts/test.sh), so there
# these targets, which only the Qt tests need, are left out of the default
# build (they stay buildable by name). Their code is compiled, with
# warnings, by the default build.
function(not_in_sanitized_build)
  if(TOOLS_SANITIZERS)
    set_target_properties(${ARGN} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  endif()
endfunction()

# tool_output_dir(<target> <folder name>): places a program in its own folder.
function(tool_output_dir target folder)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${TOOLS_OUTPUT_ROOT}/${folder})
endfunction()

# our_warnings(<folder>): the warning flags for every compiled target made
# in folder and below it, so that code from elsewhere (a GoogleTest built
# from source, say) keeps its own flags.
function(our_warnings folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      target_compile_options(${target} PRIVATE -Wall -Wextra)
    endif()
  endforeach()
  get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    our_warnings(${child})
  endforeach()
endfunction()

# add_start_tests(<tool> <starter script> [<starter args>...])
# Three tests of the real program: started from a fresh program folder that
# the starter script lays out, it shows its window with the tool's own icon;
# without a reachable display, or without a program folder it can find, it
# says so and ends.
function(add_start_tests tool starter)
  add_test(NAME ${tool}_window_appears
    COMMAND ${starter} $<TARGET_FILE:${tool}> ${ARGN}
            ${PROJECT_SOURCE_DIR}/platform/testing/window_appears.sh)
  add_test(NAME ${tool}_says_no_display
    COMMAND ${PROJECT_SOURCE_DIR}/platform/testing/says_no_display.sh $<TARGET_FILE:${tool}>)
  add_test(NAME ${tool}_says_no_program_folder
    COMMAND ${PROJECT_SOURCE_DIR}/platform/testing/says_no_program_folder.sh $<TARGET_FILE:${tool}>)
  set_tests_properties(${tool}_says_no_program_folder PROPERTIES SKIP_RETURN_CODE 77
    ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  set_tests_properties(${tool}_window_appears PROPERTIES
    ENVIRONMENT WINDOW_ICON=${CMAKE_BINARY_DIR}/icons/${tool}/32.png)
  set_tests_properties(${tool}_window_appears ${tool}_says_no_display
    ${tool}_says_no_program_folder PROPERTIES TIMEOUT 120)
endfunction()

# tool_icon(<program target>): on Windows the program's icon, resource 1
# (which the Win32 face gives its windows), made at build time from our
# drawing icons/<target>.svg by icons/make-ico.sh.
function(tool_icon target)
  set(svg ${PROJECT_SOURCE_DIR}/icons/${target}.svg)
  set(ico ${CMAKE_BINARY_DIR}/icons/${target}.ico)
  set(rc ${CMAKE_BINARY_DIR}/icons/${target}_icon.rc)
  add_custom_command(OUTPUT ${ico}
    COMMAND ${PROJECT_SOURCE_DIR}/icons/make-ico.sh ${svg} ${ico}
    DEPENDS ${svg} ${PROJECT_SOURCE_DIR}/icons/make-ico.sh
    COMMENT "Drawing the icon of ${target}"
    VERBATIM)
  file(CONFIGURE OUTPUT ${rc} CONTENT "// The icon of ${target}.exe, drawn from icons/${target}.svg.\n1 ICON \"${ico}\"\n")
  target_sources(${target} PRIVATE ${rc} ${ico})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
endfunction()

# tool_window_icon(<program target>): on Linux the program's window icon,
# carried inside the program as Qt resources :/program-icon/<size>.png (which
# the Qt face gives its windows), drawn at build time from icons/<target>.svg
# by icons/make-pngs.sh; so the icon is there in the build tree and wherever
# the program is installed.
function(tool_window_icon target)
  set(svg ${PROJECT_SOURCE_DIR}/icons/${target}.svg)
  set(folder ${CMAKE_BINARY_DIR}/icons/${target})
  set(sizes 16 24 32 48 64 128 256)
  set(pngs)
  foreach(size IN LISTS sizes)
    list(APPEND pngs ${folder}/${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${pngs}
    COMMAND ${PROJECT_SOURCE_DIR}/icons/make-pngs.sh ${svg} ${folder} ${sizes}
    DEPENDS ${svg} ${PROJECT_SOURCE_DIR}/icons/make-pngs.sh
    COMMENT "Drawing the window icon of ${target}"
    VERBATIM)
  qt_add_resources(${target} program_icon PREFIX /program-icon BASE ${folder} FILES ${pngs})
endfunction()

# tool_face(<program target>): the program shows its window on the face of
# the system: the Qt face on Linux; on Windows the Win32 face, as a GUI
# program (no console) with the manifest for common controls 6.
function(tool_face target)
  if(WIN32)
    target_sources(${target} PRIVATE ${PLATFORM_PROGRAM_MANIFEST_RC})
    tool_icon(${target})
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE TRUE)
    target_link_libraries(${target} PRIVATE platform_win32ui)
  else()
    tool_window_icon(${target})
    target_link_libraries(${target} PRIVATE platform_qtui)
  endif()
endfunction()
