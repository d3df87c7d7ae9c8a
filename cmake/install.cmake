# `cmake --install` gives bin/, config/, include/, lib/ and a package for find_package(GfxVelisto).

include(CMakePackageConfigHelpers)

set(package_folder lib/cmake/GfxVelisto)

# The library looks for config/ beside its own folder, so the shared libraries go to bin/ on every system.
install(TARGETS GfxVelisto Cordane Morrintrace Zandelbasics Zandelresources PellamToolkit Os Host Headers PlatformHeaders
        EXPORT GfxVelisto LIBRARY DESTINATION bin RUNTIME DESTINATION bin ARCHIVE DESTINATION lib
        INCLUDES DESTINATION include)
install(DIRECTORY config DESTINATION .)

install(DIRECTORY include/gfxvelisto platform/ host DESTINATION include FILES_MATCHING PATTERN *.h
        REGEX "/(block|records|widetext)\\.h$" EXCLUDE)
# What a caller of the two faceplate conversions needs.
set(entity_headers faceplateproperties.h entity.h enumeration.h enumerations.h)
list(TRANSFORM entity_headers PREPEND src/shared/gfx/gfxvelisto/rdf/entity/)
install(FILES ${entity_headers} DESTINATION include/rdf/entity)

install(EXPORT GfxVelisto NAMESPACE GfxVelisto:: FILE GfxVelistoConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(GfxVelistoConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/GfxVelistoConfigVersion.cmake DESTINATION ${package_folder})
