#include "support/Await.h"

#include <chrono>
#include <thread>

namespace test {

bool Await(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 1min;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(200us);  // Leaves the processor to whoever is being waited for.
    }
    return true;
}

}  // namespace test
