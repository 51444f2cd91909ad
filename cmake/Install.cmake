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

# The project to start from is the sample's without its module, its pages and what only they show: the packaged
# start-up with its texts, the Java side, and the shaders of the shell's guidance widgets. The game's own string
# tables start empty.
set(sample "${PROJECT_BINARY_DIR}/sample/project")
set(resources Assets/GameMain/GMResources)
set(tables "${PROJECT_BINARY_DIR}/starter/Localization")
foreach(language IN ITEMS en ja ko zhs zht)
    file(WRITE "${tables}/local_${language}.json" "{}\n")
endforeach()
install(FILES "${sample}/Manifest.json" "${sample}/classes.jar" DESTINATION share/zulmar/project)
install(DIRECTORY "${sample}/Packaged" DESTINATION share/zulmar/project)
install(DIRECTORY "${tables}" "${sample}/${resources}/Materials" "${sample}/${resources}/Shaders"
        DESTINATION share/zulmar/project/${resources})

write_basic_package_version_file(ZulmarConfigVersion.cmake COMPATIBILITY ExactVersion)
install(EXPORT ZulmarTargets DESTINATION ${package})
install(FILES cmake/ZulmarConfig.cmake cmake/AddModule.cmake "${PROJECT_BINARY_DIR}/ZulmarConfigVersion.cmake"
              "${ZULMAR_INTERFACE_DIGEST}"
        DESTINATION ${package})
