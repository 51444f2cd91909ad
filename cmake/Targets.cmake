# Sets `result` to the sources in `folder`. Under ZULMAR_MERGE_SOURCES that is one generated file which includes
# them all, so the names that a file keeps to itself must still be unique within its folder.
function(zulmar_folder_sources result folder)
    file(GLOB sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(ZULMAR_MERGE_SOURCES AND sources)
        file(RELATIVE_PATH name "${PROJECT_SOURCE_DIR}" "${folder}")
        string(REPLACE "/" "_" name "${name}")
        set(content "")
        foreach(source IN LISTS sources)
            file(RELATIVE_PATH source "${PROJECT_BINARY_DIR}/merged" "${source}")
            string(APPEND content "#include \"${source}\"\n")
        endforeach()
        set(sources "${PROJECT_BINARY_DIR}/merged/${name}.cpp")
        file(CONFIGURE OUTPUT "${sources}" CONTENT "${content}")
    endif()
    set(${result} "${sources}" PARENT_SCOPE)
endfunction()

# Sets `result` to the folders below the current one that hold a file matching `pattern`.
function(zulmar_folders_with result pattern)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${pattern}")
    list(TRANSFORM files REPLACE "/[^/]+$" "")
    list(REMOVE_DUPLICATES files)
    set(${result} "${files}" PARENT_SCOPE)
endfunction()

# Makes the shared library zulmar_<layer> of every source below the current folder. The layers are shared so that
# a hot-update module and the player see one copy of their state.
function(zulmar_add_layer layer)
    add_library(zulmar_${layer} SHARED)
    zulmar_folders_with(folders "*.cpp")
    foreach(folder IN LISTS folders)
        zulmar_folder_sources(sources "${folder}")
        target_sources(zulmar_${layer} PRIVATE ${sources})
    endforeach()
    target_include_directories(zulmar_${layer} PUBLIC "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>")
    target_compile_features(zulmar_${layer} PUBLIC cxx_std_20)
    add_dependencies(zulmar_${layer} check_layers)
endfunction()

# Links whole layers to a program. Types register themselves when their library loads, so the linker may not drop
# a layer merely because the program names nothing in it.
function(zulmar_link_layers target)
    target_link_libraries(${target} PRIVATE ${ARGN})
    target_link_options(${target} PRIVATE LINKER:--no-as-needed)
endfunction()

# Compiles `proto`, a path below `root`, into `target`. Its header is included by the same path, ending in ".pb.h".
function(zulmar_add_messages target root proto)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/generated")
    cmake_path(REMOVE_EXTENSION proto OUTPUT_VARIABLE stem)
    file(MAKE_DIRECTORY "${out}")
    add_custom_command(
        OUTPUT "${out}/${stem}.pb.cc" "${out}/${stem}.pb.h"
        COMMAND protobuf::protoc "--proto_path=${root}" "--cpp_out=${out}" "${proto}"
        DEPENDS "${root}/${proto}"
        COMMENT "Generating the messages of ${proto}")
    target_sources(${target} PRIVATE "${out}/${stem}.pb.cc")
    target_include_directories(${target} SYSTEM PUBLIC "$<BUILD_INTERFACE:${out}>")
    target_link_libraries(${target} PUBLIC protobuf::libprotobuf-lite)
endfunction()
