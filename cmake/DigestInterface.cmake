# Writes one digest of every header and message file under SOURCE_DIR into the current folder: interface.digest goes
# into each module, and InterfaceDigest.cpp into the engine, which compares the two. Run with `cmake -P`.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE files "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.proto")
set(digests "")
foreach(file IN LISTS files)
    file(SHA256 "${file}" digest)
    string(APPEND digests "${digest}")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING "${digest}" 0 16 digest)

# Each is touched only when it changes. The first has no line end, which file(CONFIGURE) would add.
file(WRITE interface.digest.new "${digest}")
file(COPY_FILE interface.digest.new interface.digest ONLY_IF_DIFFERENT)
file(CONFIGURE OUTPUT InterfaceDigest.cpp CONTENT [[
#include "engine/module/CodeModule.h"

std::string_view Engine::CodeModule::InterfaceDigest()
{
    return "@digest@";
}
]])
