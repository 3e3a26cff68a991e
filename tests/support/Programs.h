#pragma once

#include <string>
#include <string_view>

namespace test {

struct Outcome {
    int status;       ///< -1 when a signal ended it.
    std::string log;  ///< Standard error.
};

/// Runs a program of this build to its end, in the test's temporary folder. The shell reads the arguments,
/// and the environment's further variables, such as "A=1 B='two'".
Outcome RunProgram(std::string_view name, std::string_view arguments, std::string_view environment = {});

/// What a shell command, such as openssl or xz, makes of that input. The test fails if the command does.
std::string Filter(std::string_view command, std::string_view input);

}  // namespace test
