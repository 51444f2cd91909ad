/*
 * Checks folder listings on a temporary folder, the error for a missing one, and the rule that
 * decides whether a name stays inside its folder.
 */
#include "engine/base/Error.h"
#include "engine/io/FileSystem.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;
using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

namespace Engine
{

// Has to be in the namespace of FolderEntry, where the matchers find it by the type of its
// arguments.
bool operator==(const FolderEntry& a, const FolderEntry& b)
{
    return a.name == b.name && a.kind == b.kind;
}

} // namespace Engine

TEST(Listing, TellsFilesFromFoldersAndLinksFromBoth)
{
    const TempFolder folder;
    folder.Write("File.txt", "a");
    folder.Write("Folder/Inner.txt", "b");
    std::filesystem::create_symlink(folder / "File.txt", folder / "Link");

    EXPECT_THAT(FileSystem::Current().List(folder.Path()),
                UnorderedElementsAre(FolderEntry{"File.txt", FileKind::Regular},
                                     FolderEntry{"Folder", FileKind::Folder}, FolderEntry{"Link", FileKind::Other}));
    // Here the order matters, unlike above: paths are expected sorted, and a folder shows up only
    // within the paths of its files.
    EXPECT_THAT(ListFilesRecursively(folder.Path()), ElementsAre("File.txt", "Folder/Inner.txt", "Link"));
}

TEST(Listing, AMissingFolderIsAnIoErrorThatNamesIt)
{
    const TempFolder folder;
    try
    {
        FileSystem::Current().List(folder / "Missing");
        FAIL() << "A missing folder was listed.";
    }
    catch (const IoError& error)
    {
        EXPECT_THAT(error.what(), HasSubstr(folder / "Missing"));
    }
}

TEST(Paths, AContainedPathNamesOnlyPlainPartsBelowItsFolder)
{
    using namespace std::string_view_literals;
    // Dots are accepted unless one or two of them make up a whole part.
    for (const std::string_view name : {"a"sv, "a/b.c"sv, "a/..b/c."sv, "..."sv, ".a"sv})
        EXPECT_TRUE(IsContainedPath(name)) << name;
    // The sv suffix keeps the length, so the null byte in the last name is tested instead of
    // ending it.
    for (const std::string_view name :
         {""sv, "/a"sv, "a/"sv, "a//b"sv, "."sv, ".."sv, "a/./b"sv, "a/../b"sv, "../a"sv, "a\\b"sv, "a\0b"sv})
        EXPECT_FALSE(IsContainedPath(name)) << name;
}
