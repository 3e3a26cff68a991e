#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "support/Folders.h"

using namespace engine;

TEST(Files, AWriteThatFailsHalfwayLeavesTheOldFileAndNothingElse) {
    const std::string path = test::TempPath("new/folder/file");
    WriteFileAtomically(path, AsBytes("old"));

    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1 << 20, 1 << 20};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_THROW(WriteFileAtomically(path, Bytes(2 << 20)), IoError);

    EXPECT_EQ(test::ReadText(path), "old");
    EXPECT_FALSE(FileExists(path + std::string(kUnfinishedFileSuffix)));
}

TEST(Files, RefusesWhatIsNoFile) {
    const std::string cut = test::WriteText(test::TempPath("file"), "x") + '\0' + ".png";
    EXPECT_FALSE(FileExists(cut));
    EXPECT_THROW(ReadFile(cut), ArgumentError);
    EXPECT_THROW(ReadFile(test::TempPath()), IoError);
    EXPECT_THROW(ReadFile("/dev/zero"), IoError);
}
