# cmake --install: orvane into bin/, the effect library and the windowing
# layer into lib/, and (x86_64) the LV2 bundle into lib/lv2/trivo4way.lv2
# with its own copies of both. Everything finds what it needs through
# relative run paths, nothing through the build folder: each carries the
# run path it was linked with (trivo_relative_run_path), unchanged here.
include(GNUInstallDirs)
set(CMAKE_INSTALL_LIBDIR lib)

install(TARGETS orvane RUNTIME DESTINATION bin)
install(TARGETS trivo4way trivo_platform LIBRARY DESTINATION lib)

if(TARGET trivo4way_lv2)
  set(trivo_bundle_destination lib/lv2/trivo4way.lv2)
  install(TARGETS trivo4way_lv2 trivo4way trivo_platform LIBRARY DESTINATION ${trivo_bundle_destination})
  install(FILES ${TRIVO_LV2_BUNDLE_DIR}/manifest.ttl ${TRIVO_LV2_BUNDLE_DIR}/trivo4way.ttl
          DESTINATION ${trivo_bundle_destination})
endif()
