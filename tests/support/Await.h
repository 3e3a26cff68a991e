#pragma once

#include <functional>

namespace test {

/// Waits for other threads or processes, without frames. False if the condition still fails after a minute.
[[nodiscard]] bool Await(const std::function<bool()>& condition);

}  // namespace test
