# trivo_add_test(NAME SOURCES... LIBS...): one GoogleTest executable registered
# with CTest, its cases discovered at test time.
function(trivo_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${TRIVO_ARCH}")
endfunction()

# trivo_folder_library(NAME [DEPS ...] [PUBLIC_LIBS ...]): the library of one source
# folder, made of every .cpp file directly in it (so no file list to keep in step).
# A folder without sources yet is an interface library. Includes are rooted at
# the source tree: #include "engine/primitives/fft.h".
function(trivo_folder_library name)
  cmake_parse_arguments(L "" "" "DEPS;PUBLIC_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_DEPS} ${L_PUBLIC_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPS} ${L_PUBLIC_LIBS})
  endif()
endfunction()

# trivo_folder_tests(NAME LIBS ...): one test executable of every *_test.cpp in
# the current folder, registered with CTest. Nothing happens while there are none.
function(trivo_folder_tests name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(sources)
    file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
    trivo_add_test(${name} SOURCES ${sources} ${support} LIBS ${T_LIBS})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
endfunction()
