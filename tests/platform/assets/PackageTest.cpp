/*
 * Packs one small project as a folder and as a zip, then checks that both give the same bytes and
 * settings, even to several threads at once. A second test hands over sources that are absent, of
 * the wrong kind or changed by one bit, and expects an exception.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/assets/BuiltInContent.h"
#include "platform/assets/Package.h"
#include "platform/base/Errors.h"
#include "support/Folders.h"
#include "support/content/TestProject.h"

namespace engine {
namespace {

TEST(Package, AFolderAndAZipReadAlikeFromSeveralThreads) {
    test::TestProject project;
    project.File("settings.json", R"({"gameId": 12})").File("Resources/Large.txt", std::string(700'000, 'x'));
    // This file really exists beside the package, so "../secret" must fail for leaving the
    // package, not for being absent.
    test::WriteText(test::TempPath("secret"), "outside");
    const Package folder(project.Pack("package"));
    const Package zip(project.Pack("package.zip"));
    const Bytes expected = folder.Read(Package::kBuiltInFile).value();

    // Declared last and thus destroyed first: the threads are joined while the packages and the
    // bytes they refer to still live.
    std::vector<std::jthread> readers;
    for (const Package* package : {&folder, &zip, &zip, &zip}) {
        readers.emplace_back([&expected, package] {
            EXPECT_TRUE(package->Read(Package::kBuiltInFile) == expected);
            EXPECT_EQ(package->ReadSettings().gameId, 12);
            for (const char* name : {"assets", "assets/", "missing", "../secret", ""})
                EXPECT_FALSE(package->Read(name)) << name;
        });
    }
}

TEST(Package, RefusesWhatIsNoneOrIsDamaged) {
    EXPECT_THROW(Package(test::TempPath("missing")), IoError);
    EXPECT_THROW(Package(test::WriteText(test::TempPath("text.zip"), "text")), IoError);
    EXPECT_THROW(MountBuiltInContent(Package(test::TempPath())), FormatError);

    const std::string path = test::TestProject().Pack("package.zip");
    std::string zip = test::ReadText(path);
    // A zip entry's name comes before its data, so the flipped bit is aimed at the content behind
    // the name.
    zip[zip.find(Package::kBuiltInFile) + Package::kBuiltInFile.size() + 30] ^= 1;
    EXPECT_THROW(Package(test::WriteText(path, zip)).Read(Package::kBuiltInFile), IoError);
}

}  // namespace
}  // namespace engine
