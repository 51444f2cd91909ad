# What `cmake --install` gives a module's author: the headers, the libraries, the programs, a project to start from,
# and the CMake package "Zulmar".
include(CMakePackageConfigHelpers)

set(package lib/cmake/Zulmar)
set(layers zulmar_engine zulmar_framework zulmar_shell)
get_directory_property(programs DIRECTORY apps BUILDSYSTEM_TARGETS)
list(FILTER programs INCLUDE REGEX "^zulmar(-|$)")

set_target_properties(${layers} zulmar_codecs ${programs} PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
install(TARGETS ${layers} EXPORT ZulmarTargets LIBRARY DESTINATION lib INCLUDES DESTINATION include/zulmar)
install(TARGETS zulmar_codecs ${programs} LIBRARY DESTINATION lib RUNTIME DESTINATION bin)
install(DIRECTORY src/ "${PROJECT_BINARY_DIR}/src/shell/generated/" DESTINATION include/zulmar
        FILES_MATCHING PATTERN *.h)
install(DIRECTORY "${PROJECT_BINARY_DIR}/sample/project" DESTINATION share/zulmar
        PATTERN HotfixDLL EXCLUDE PATTERN Templates EXCLUDE)

write_basic_package_version_file(ZulmarConfigVersion.cmake COMPATIBILITY ExactVersion)
install(EXPORT ZulmarTargets DESTINATION ${package})
install(FILES cmake/ZulmarConfig.cmake cmake/AddModule.cmake "${PROJECT_BINARY_DIR}/ZulmarConfigVersion.cmake"
              "${ZULMAR_INTERFACE_DIGEST}"
        DESTINATION ${package})
