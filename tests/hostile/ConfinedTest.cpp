/*
 * Tries to change, create and run things from inside RunConfined, then checks from the parent that
 * the folder outside was left alone.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/socket.h>

#include "hostile/Confined.h"
#include "support/Folders.h"

namespace fs = std::filesystem;

// The other tests rely on this when they call members that delete and overwrite.
TEST(Confined, ReachesNothingOutsideItsFolder) {
    // A sibling of the temporary folder, so the rights granted for that folder do not reach it.
    const std::string outside = test::TempPath() + "-outside";
    const std::string file = test::WriteText(outside + "/file", "kept");
    const fs::perms mode = fs::status(outside).permissions();

    test::RunConfined([&] {
        std::error_code error;
        fs::remove(file, error);
        fs::rename(file, "taken", error);
        fs::resize_file(file, 0, error);
        // This call reports success without doing anything, so only the mode read afterwards can
        // tell.
        fs::permissions(outside, fs::perms::all, error);
        std::ofstream(file) << "changed";
        EXPECT_FALSE(std::ofstream(outside + "/new"));
        EXPECT_TRUE(std::ofstream("inside"));
        // No program may be started, so even the shell for this command fails.
        EXPECT_NE(std::system("true"), 0);
        EXPECT_LT(socket(AF_INET, SOCK_DGRAM, 0), 0);
    });

    EXPECT_EQ(test::ReadText(file), "kept");
    EXPECT_EQ(fs::status(outside).permissions(), mode);
    fs::remove_all(outside);
}
