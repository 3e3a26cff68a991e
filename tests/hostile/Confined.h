#pragma once

#include <functional>

namespace test {

/// Runs the body in a child process that the kernel keeps from doing harm: it can change no file outside the
/// test's temporary folder, start no program and make no socket. Where the kernel cannot promise that, the
/// body is not run and the test is skipped. Call it before any thread is started.
///
/// The test fails if the body does, or if the child crashes, hangs or takes too much memory; the end of the
/// child's standard error is shown then. What the child logs is no failure.
void RunConfined(const std::function<void()>& body);

}  // namespace test
