# zulmar_add_module(<target> NAME <name> PROJECT <folder> SOURCES <file>...)
#
# Builds a hot-update module of C++ and .proto files, and places it in the project <folder> as two assets: the
# stripped code <name>.dll and its debug symbols <name>.pdb. <name> is the package configuration's HotfixModule.
#
# <target> is the shared object, for target_link_libraries and the like; <target>_assets places the assets.
function(zulmar_add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;PROJECT" "SOURCES")
    if(NOT arg_NAME OR NOT arg_PROJECT OR NOT arg_SOURCES OR arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "Usage: zulmar_add_module(<target> NAME <name> PROJECT <folder> SOURCES <file>...)")
    endif()

    add_library(${target} MODULE)
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/${target}.generated")
    foreach(source IN LISTS arg_SOURCES)
        if(source MATCHES "([^/]+)\\.proto$")
            set(stem "${generated}/${CMAKE_MATCH_1}")
            cmake_path(ABSOLUTE_PATH source)
            cmake_path(GET source PARENT_PATH folder)
            # The full protobuf run time aborts when it meets a message file again, as it would after a restart.
            add_custom_command(
                OUTPUT "${stem}.pb.h" "${stem}.pb.cc"
                COMMAND "${CMAKE_COMMAND}" -E make_directory "${generated}"
                COMMAND protobuf::protoc "--proto_path=${folder}" "--cpp_out=lite:${generated}" "${source}"
                DEPENDS "${source}"
                VERBATIM)
            set(source "${stem}.pb.cc")
            target_include_directories(${target} SYSTEM PRIVATE "${generated}")
        endif()
        target_sources(${target} PRIVATE "${source}")
    endforeach()

    # Nothing is exported, so each load of a module has its own code and statics. The libraries that it needs are
    # already in the process, so it needs no search path.
    set_target_properties(${target} PROPERTIES
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON SKIP_BUILD_RPATH ON
        LIBRARY_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique> -ffp-contract=off)
    target_link_libraries(${target} PRIVATE zulmar_shell protobuf::libprotobuf-lite)
    target_link_options(${target} PRIVATE LINKER:--build-id LINKER:--as-needed)
    if(NOT ZULMAR_SANITIZE)
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()

    # Not CMAKE_OBJCOPY: under clang that is llvm-objcopy, which overwrites the build id in the symbols.
    find_program(ZULMAR_OBJCOPY objcopy REQUIRED)
    cmake_path(ABSOLUTE_PATH arg_PROJECT)
    set(folder "${arg_PROJECT}/Assets/GameMain/GMResources/HotfixDLL")
    set(code "${folder}/${arg_NAME}.dll.bytes")
    set(symbols "${folder}/${arg_NAME}.pdb.bytes")
    add_custom_command(
        OUTPUT "${code}" "${symbols}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
        COMMAND "${ZULMAR_OBJCOPY}" --only-keep-debug --compress-debug-sections $<TARGET_FILE:${target}> "${symbols}"
        COMMAND "${ZULMAR_OBJCOPY}" --strip-all "--add-gnu-debuglink=${symbols}"
                --add-section ".zulmar.interface=${ZULMAR_INTERFACE_DIGEST}" $<TARGET_FILE:${target}> "${code}"
        DEPENDS ${target} "${ZULMAR_INTERFACE_DIGEST}"
        COMMENT "Placing the module ${arg_NAME} in ${arg_PROJECT}"
        VERBATIM)
    add_custom_target(${target}_assets ALL DEPENDS "${code}" "${symbols}")
endfunction()
