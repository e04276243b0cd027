# The run-path check: cmake -DBUILD=<build folder> -DBINARIES=<list file>
#   -DINSTALLED="<file>|<file>..." -DPREFIX=<scratch folder> -P CheckRunPaths.cmake
#
# The loader reads an empty run-path element, or one starting with neither
# "/" nor $ORIGIN, relative to the current folder: a library planted there
# would be loaded. Fails when:
#   - a program or library the build makes (BINARIES lists them, a line
#     each) has such an element;
#   - one of the INSTALLED files (what cmake --install copies, as built), or
#     a file installed into PREFIX, has an element into the build folder or
#     misses a library it needs;
#   - an installed file finds libplatform.so anywhere but inside PREFIX.
cmake_minimum_required(VERSION 3.25)

function(fail text)
  set_property(GLOBAL APPEND PROPERTY run_path_failures "${text}")
endfunction()

# Every element present, absolute or $ORIGIN-relative; with NO_BUILD_DIR
# none into the build folder either.
function(check_run_path file)
  execute_process(COMMAND readelf -d ${file} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    fail("${file}: readelf -d failed: ${status}")
    return()
  endif()
  if(NOT dynamic MATCHES "Library (runpath|rpath): \\[([^]]*)\\]")
    return()
  endif()
  set(path "${CMAKE_MATCH_2}")
  if(path STREQUAL "" OR path MATCHES "^:|::|:$")
    fail("${file}: empty run-path element in [${path}]")
    return()
  endif()
  string(REPLACE ":" ";" elements "${path}")
  foreach(element IN LISTS elements)
    string(FIND "${element}/" "${BUILD}/" in_build)
    if(NOT element MATCHES "^(/|\\$ORIGIN(/|$)|\\$\\{ORIGIN\\}(/|$))")
      fail("${file}: run-path element '${element}' is relative to the current folder")
    elseif("NO_BUILD_DIR" IN_LIST ARGN AND in_build EQUAL 0)
      fail("${file}: run-path element '${element}' is in the build folder")
    endif()
  endforeach()
endfunction()

# No needed library missing; with IN_PREFIX libplatform.so found inside it.
function(check_libraries_found file)
  execute_process(COMMAND ldd ${file} OUTPUT_VARIABLE linked ERROR_VARIABLE linked RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR linked MATCHES "not found")
    fail("${file}: ldd: ${linked}")
  elseif("IN_PREFIX" IN_LIST ARGN AND linked MATCHES "libplatform\\.so => ([^ ]+)")
    string(FIND "${CMAKE_MATCH_1}" "${PREFIX}/" in_prefix)
    if(NOT in_prefix EQUAL 0)
      fail("${file}: libplatform.so found at ${CMAKE_MATCH_1}")
    endif()
  endif()
endfunction()

file(STRINGS ${BINARIES} built)
list(LENGTH built built_count)
foreach(file IN LISTS built)
  check_run_path(${file})
endforeach()

string(REPLACE "|" ";" installed "${INSTALLED}")
foreach(file IN LISTS installed)
  if(EXISTS ${file})
    check_run_path(${file} NO_BUILD_DIR)
    check_libraries_found(${file})
  else()
    fail("${file}: not built")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/InstallForTests.cmake)
file(GLOB_RECURSE copied LIST_DIRECTORIES false ${PREFIX}/*)
set(copied_elf 0)
foreach(file IN LISTS copied)
  file(READ ${file} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    math(EXPR copied_elf "${copied_elf} + 1")
    check_run_path(${file} NO_BUILD_DIR)
    check_libraries_found(${file} IN_PREFIX)
  endif()
endforeach()
if(NOT EXISTS ${PREFIX}/bin/orvane)
  fail("${PREFIX}/bin/orvane: not installed")
endif()
file(REMOVE_RECURSE ${PREFIX})

get_property(failures GLOBAL PROPERTY run_path_failures)
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "run paths:\n  ${text}")
endif()
message(STATUS "run paths: ${built_count} built and ${copied_elf} installed programs and libraries checked")
