# The installed package: find_package(Zulmar) gives the function zulmar_add_module.
include(CMakeFindDependencyMacro)
find_dependency(Threads)
find_dependency(glm)
find_dependency(nlohmann_json)
find_dependency(Protobuf)

set(ZULMAR_INTERFACE_DIGEST "${CMAKE_CURRENT_LIST_DIR}/interface.digest")
include("${CMAKE_CURRENT_LIST_DIR}/ZulmarTargets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/AddModule.cmake")
