#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "support/Folders.h"

namespace test {

/// What a shell command, such as openssl or xz, makes of that input.
inline std::string Filter(const std::string& command, std::string_view input) {
    const std::string in = WriteText(TempPath("filter.in"), input);
    const std::string out = TempPath("filter.out");
    EXPECT_EQ(std::system((command + " <'" + in + "' >'" + out + "'").c_str()), 0) << command;
    return ReadText(out);
}

}  // namespace test
