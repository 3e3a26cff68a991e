/*
 * Runs programs through the shell, with files in the temporary folder carrying their input and
 * output.
 */
#include "support/Programs.h"

#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/Folders.h"

namespace test {

Outcome RunProgram(std::string_view name, std::string_view arguments, std::string_view environment) {
    // With exec the program takes the shell's place, so a signal that ends it shows in the status
    // as a signal, not as an exit code of the shell.
    const std::string command = fmt::format("cd '{}' && {} exec '{}' {} 2>log", TempPath(), environment,
                                            ProgramPath(name), arguments);
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(TempPath("log"))};
}

std::string Filter(std::string_view command, std::string_view input) {
    const std::string in = WriteText(TempPath("filter.in"), input);
    const std::string out = TempPath("filter.out");
    EXPECT_EQ(std::system(fmt::format("{} <'{}' >'{}'", command, in, out).c_str()), 0) << command;
    return ReadText(out);
}

}  // namespace test
