# trivo_embed_resources(TARGET MANIFEST file NAME function [BASE_DIR dir] [DEPENDS files...])
#
# Embeds the resources a manifest names (lines "id type file", see
# tools/embed_resources.cpp) into TARGET: a generated source holds the bytes
# and a table returned by trivo::<function>(), declared in the generated
# header "<function>.h" on TARGET's include path. The module registers the
# table with platform::RegisterModuleResources when it is loaded. Files are
# relative to BASE_DIR (default: the manifest's folder); DEPENDS names files
# made at build time that the manifest refers to.
function(trivo_embed_resources target)
  cmake_parse_arguments(E "" "MANIFEST;NAME;BASE_DIR" "DEPENDS" ${ARGN})
  if(NOT E_MANIFEST OR NOT E_NAME)
    message(FATAL_ERROR "trivo_embed_resources: MANIFEST and NAME are required")
  endif()
  get_filename_component(manifest "${E_MANIFEST}" ABSOLUTE)
  if(E_BASE_DIR)
    get_filename_component(base "${E_BASE_DIR}" ABSOLUTE)
  else()
    get_filename_component(base "${manifest}" DIRECTORY)
  endif()

  if(NOT TARGET trivo_embed_resources_tool)
    add_executable(trivo_embed_resources_tool ${PROJECT_SOURCE_DIR}/tools/embed_resources.cpp)
  endif()

  # Files the manifest names, so that the table is rebuilt when one changes.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${manifest}")
  file(STRINGS "${manifest}" lines)
  set(inputs "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    if(line MATCHES "^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+([^ \t]+)[ \t]*$")
      list(APPEND inputs "${base}/${CMAKE_MATCH_1}")
    endif()
  endforeach()

  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources")
  set(source "${out_dir}/${E_NAME}.cpp")
  set(header "${out_dir}/${E_NAME}.h")
  add_custom_command(
    OUTPUT "${source}" "${header}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
    COMMAND $<TARGET_FILE:trivo_embed_resources_tool> "${manifest}" "${base}" "${source}" "${header}" ${E_NAME}
    DEPENDS trivo_embed_resources_tool "${manifest}" ${inputs} ${E_DEPENDS}
    COMMENT "Embedding resources of ${target} from ${E_MANIFEST}"
    VERBATIM)
  target_sources(${target} PRIVATE "${source}" "${header}")
  target_include_directories(${target} PRIVATE "${out_dir}")
endfunction()
