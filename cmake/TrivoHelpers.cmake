# trivo_add_test(NAME SOURCES... LIBS... [SERIAL filter]): one GoogleTest
# executable registered with CTest, its cases discovered at test time. The
# cases SERIAL names (a GoogleTest filter, "Suite.*:Other.*") run with nothing
# else beside them (RUN_SERIAL): they drive real-time programs (a JACK
# server's clock, an X server and a live editor) whose deadlines a machine
# loaded with the rest of the suite would miss.
function(trivo_add_test name)
  cmake_parse_arguments(T "" "SERIAL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  if(T_SERIAL)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${T_SERIAL}"
      PROPERTIES LABELS "${TRIVO_ARCH}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${T_SERIAL}"
      PROPERTIES LABELS "${TRIVO_ARCH}" RUN_SERIAL TRUE)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS "${TRIVO_ARCH}")
  endif()
endfunction()

# trivo_expose_headers(TARGET SCOPE FOLDER [RECURSE] [EXCLUDE files...] [FILES files...]):
# TARGET exposes the headers of FOLDER (its subfolders too with RECURSE; only
# FILES, relative to the source tree, when given) and nothing else. Includes
# stay rooted at the source tree (#include "engine/primitives/fft.h"): each
# header is linked into the target's own include folder in the build tree
# under its source path, and that folder goes on the target's include path
# with SCOPE (PUBLIC, INTERFACE or PRIVATE). The headers are recorded for the
# include check (cmake/CheckIncludes.cmake).
function(trivo_expose_headers target scope folder)
  cmake_parse_arguments(E "RECURSE" "" "EXCLUDE;FILES" ${ARGN})
  if(E_FILES)
    list(TRANSFORM E_FILES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE headers)
  elseif(E_RECURSE)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  else()
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  endif()
  set(root ${PROJECT_BINARY_DIR}/exposed/${target})
  file(REMOVE_RECURSE ${root})  # links of removed headers go with it
  file(MAKE_DIRECTORY ${root})
  set(exposed "")
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
    if(relative IN_LIST E_EXCLUDE)
      continue()
    endif()
    get_filename_component(directory ${root}/${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${directory})
    file(CREATE_LINK ${header} ${root}/${relative} SYMBOLIC)
    list(APPEND exposed ${relative})
  endforeach()
  target_include_directories(${target} ${scope} ${root})
  # A target named after FILES only (the effect interface) builds no source
  # of its folder; the folder's other target does.
  if(E_FILES)
    trivo_register_layer_target(${target} ${folder} HEADERS_ONLY)
  else()
    trivo_register_layer_target(${target} ${folder})
  endif()
  set_property(TARGET ${target} APPEND PROPERTY TRIVO_EXPOSED_HEADERS ${exposed})
endfunction()

# trivo_register_layer_target(TARGET FOLDER [HEADERS_ONLY]): records the target
# and its folder for the include check; the first folder recorded stays.
function(trivo_register_layer_target target folder)
  get_property(known TARGET ${target} PROPERTY TRIVO_FOLDER SET)
  if(known)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY TRIVO_LAYER_TARGETS ${target})
  set_property(TARGET ${target} PROPERTY TRIVO_FOLDER ${folder})
  set(headers_only FALSE)
  if("HEADERS_ONLY" IN_LIST ARGN)
    set(headers_only TRUE)
  endif()
  set_property(TARGET ${target} PROPERTY TRIVO_HEADERS_ONLY ${headers_only})
endfunction()

# trivo_write_layer_manifest(FILE): the include check's record of every
# registered target: its folder, the headers it exposes and the registered
# targets it links directly (a header-less interface library of ours, such as
# trivo_resources, stands for what it links).
function(trivo_write_layer_manifest file)
  get_property(targets GLOBAL PROPERTY TRIVO_LAYER_TARGETS)
  set(text "# Written by trivo_write_layer_manifest; read by cmake/CheckIncludes.cmake.\n")
  string(APPEND text "set(LAYER_TARGETS \"${targets}\")\n")
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} TRIVO_FOLDER)
    get_target_property(headers_only ${target} TRIVO_HEADERS_ONLY)
    get_property(headers TARGET ${target} PROPERTY TRIVO_EXPOSED_HEADERS)
    get_target_property(type ${target} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${target} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    set(deps "")
    while(links)
      list(POP_FRONT links link)
      if(NOT TARGET ${link} OR link STREQUAL target)
        continue()
      endif()
      if(link IN_LIST targets)
        list(APPEND deps ${link})
        continue()
      endif()
      get_target_property(link_type ${link} TYPE)
      get_target_property(imported ${link} IMPORTED)
      if(link_type STREQUAL "INTERFACE_LIBRARY" AND NOT imported)
        get_target_property(inner ${link} INTERFACE_LINK_LIBRARIES)
        if(inner)
          list(APPEND links ${inner})
        endif()
      endif()
    endwhile()
    list(REMOVE_DUPLICATES deps)
    string(APPEND text "set(LAYER_${target}_FOLDER \"${folder}\")\n")
    string(APPEND text "set(LAYER_${target}_HEADERS_ONLY ${headers_only})\n")
    string(APPEND text "set(LAYER_${target}_HEADERS \"${headers}\")\n")
    string(APPEND text "set(LAYER_${target}_DEPS \"${deps}\")\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

# trivo_folder_library(NAME [DEPS ...] [PUBLIC_LIBS ...] [EXCLUDE headers...]): the library of one source
# folder, made of every .cpp file directly in it (so no file list to keep in step),
# exposing the folder's headers (but those of EXCLUDE). DEPS names each library of ours whose headers
# it includes. A folder without sources yet is an interface library.
function(trivo_folder_library name)
  cmake_parse_arguments(L "" "" "DEPS;PUBLIC_LIBS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(sources)
    add_library(${name} STATIC ${sources})
    trivo_expose_headers(${name} PUBLIC ${folder} EXCLUDE ${L_EXCLUDE})
    target_link_libraries(${name} PUBLIC ${L_DEPS} ${L_PUBLIC_LIBS})
  else()
    add_library(${name} INTERFACE)
    trivo_expose_headers(${name} INTERFACE ${folder} EXCLUDE ${L_EXCLUDE})
    target_link_libraries(${name} INTERFACE ${L_DEPS} ${L_PUBLIC_LIBS})
  endif()
endfunction()

# trivo_folder_tests(NAME LIBS ... [SERIAL filter]): one test executable of
# every *_test.cpp in the current folder, registered with CTest (SERIAL as for
# trivo_add_test). Nothing happens while there are none.
function(trivo_folder_tests name)
  cmake_parse_arguments(T "" "SERIAL" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(sources)
    file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
    trivo_add_test(${name} SOURCES ${sources} ${support} LIBS ${T_LIBS} SERIAL "${T_SERIAL}")
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    trivo_register_layer_target(${name} ${folder})
  endif()
endfunction()

# trivo_relative_run_path(TARGET RUN_PATH [PLATFORM_LINK FOLDER]): TARGET, an
# installed program or library, carries RUN_PATH ($ORIGIN-relative) as
# linked, in the build tree and when installed alike. CMake's usual build
# run path ends in an empty element (room to rewrite it at install), which
# the loader reads as the current folder. PLATFORM_LINK puts a link to the
# built libplatform.so in FOLDER of the build tree, where RUN_PATH looks
# for it (the installed tree has the library itself there).
function(trivo_relative_run_path target run_path)
  cmake_parse_arguments(R "" "PLATFORM_LINK" "" ${ARGN})
  set_target_properties(${target} PROPERTIES BUILD_WITH_INSTALL_RPATH TRUE INSTALL_RPATH "${run_path}")
  if(R_PLATFORM_LINK)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${R_PLATFORM_LINK}
      COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:trivo_platform>
              ${R_PLATFORM_LINK}/$<TARGET_FILE_NAME:trivo_platform>
      VERBATIM)
  endif()
endfunction()

# trivo_built_binaries(DIR OUT): OUT lists every program and shared library
# defined in DIR and the folders below it.
function(trivo_built_binaries dir out)
  set(found "")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    trivo_built_binaries(${subdirectory} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# trivo_add_run_path_check(): the CTest test of every built program's and
# library's run path and of an install's (cmake/CheckRunPaths.cmake). Called
# once every folder is read.
function(trivo_add_run_path_check)
  trivo_built_binaries(${PROJECT_SOURCE_DIR} binaries)
  list(TRANSFORM binaries REPLACE "^(.+)$" "$<TARGET_FILE:\\1>")
  list(JOIN binaries "\n" listing)
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/built_binaries.txt CONTENT "${listing}\n")
  set(installed $<TARGET_FILE:orvane> $<TARGET_FILE:trivo4way>)
  if(TARGET trivo4way_lv2)
    list(APPEND installed $<TARGET_FILE:trivo4way_lv2> ${TRIVO_LV2_BUNDLE_DIR}/libtrivo4way.so
         ${TRIVO_LV2_BUNDLE_DIR}/libplatform.so)
  endif()
  list(JOIN installed "|" installed)
  add_test(NAME RunPaths.NoneRelativeToTheCurrentFolder
    COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
            -DBINARIES=${PROJECT_BINARY_DIR}/built_binaries.txt -DINSTALLED=${installed}
            -DPREFIX=${PROJECT_BINARY_DIR}/run-path-install
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckRunPaths.cmake)
  # cmake --install writes the build's install_manifest.txt: one at a time.
  set_tests_properties(RunPaths.NoneRelativeToTheCurrentFolder PROPERTIES
    LABELS "${TRIVO_ARCH}" RESOURCE_LOCK trivo_install)
endfunction()
