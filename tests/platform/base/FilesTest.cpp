/*
 * Exercises file access against the real system, using a size limit, a symbolic link, a pipe, file
 * rights and a device. Writes must either complete or leave the old content, and reads must refuse
 * what is not a regular file.
 */
#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/FileStreams.h"
#include "platform/base/Files.h"
#include "support/Folders.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(Files, AWriteThatFailsHalfwayLeavesTheOldFileAndNothingElse) {
    const std::string path = test::TempPath("new/folder/file");
    WriteFileAtomically(path, AsBytes("old"));

    // By default this signal ends the process when the limit is passed; ignored, it lets the write
    // fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1 << 20, 1 << 20};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    // Two MiB against a limit of one, so the failure comes after part of the data.
    EXPECT_THROW(WriteFileAtomically(path, Bytes(2 << 20)), IoError);

    EXPECT_EQ(test::ReadText(path), "old");
    EXPECT_FALSE(FileExists(path + std::string(kUnfinishedFileSuffix)));
}

TEST(Files, AWriteRespectsLinksPipesAndRights) {
    const std::string secret = test::WriteText(test::TempPath("secret"), "old");
    const std::string link = test::TempPath("link");
    fs::permissions(secret, fs::perms(0600));
    fs::create_symlink(secret, link);
    WriteFileAtomically(link, AsBytes("new"));
    EXPECT_EQ(test::ReadText(secret), "new");
    EXPECT_EQ(fs::status(secret).permissions(), fs::perms(0600));

    const std::string pipe = test::TempPath("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for writing waits for a reader, so the reader comes first, and without
    // blocking.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    WriteFileAtomically(pipe, AsBytes("abc"));
    char received[4] = "";
    EXPECT_EQ(read(reader, received, 3), 3);

    // Root may write anything, so it tries as another user, in a folder that is open to all.
    fs::permissions(test::TempPath(), fs::perms::all);
    fs::permissions(secret, fs::perms(0444));
    // The saved user id stays 0, which allows the return to root below.
    const bool root = setresuid(65534, 65534, 0) == 0;
    EXPECT_THROW(WriteFileAtomically(secret, AsBytes("x")), AccessError);
    ASSERT_TRUE(!root || setresuid(0, 0, 0) == 0);
}

TEST(Files, RefusesWhatIsNoFile) {
    // A call that takes a C string would stop at the null byte and find "file", which exists.
    const std::string cut = test::WriteText(test::TempPath("file"), "x") + '\0' + ".png";
    EXPECT_FALSE(FileExists(cut));
    EXPECT_THROW(ReadFile(cut), ArgumentError);
    EXPECT_THROW(ReadFile(test::TempPath()), IoError);
    // This device has no end, so reading until the end would not return.
    EXPECT_THROW(ReadFile("/dev/zero"), IoError);
}
