# The installed package: find_package(Zulmar) gives the function zulmar_add_module.
include(CMakeFindDependencyMacro)
find_dependency(Threads)
find_dependency(glm)
find_dependency(nlohmann_json)
find_dependency(Protobuf)

set(ZULMAR_INTERFACE_DIGEST "${CMAKE_CURRENT_LIST_DIR}/interface.digest")
include("${CMAKE_CURRENT_LIST_DIR}/ZulmarTargets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/AddModule.cmake")

# Installed headers keep their dates, which may lie before a module's last build. With the digest on the command
# line, a module is compiled afresh whenever it is to carry another.
file(READ "${ZULMAR_INTERFACE_DIGEST}" zulmar_digest)
set_property(TARGET zulmar_shell APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS "ZULMAR_INTERFACE=${zulmar_digest}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ZULMAR_INTERFACE_DIGEST}")
