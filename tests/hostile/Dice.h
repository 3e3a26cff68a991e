#pragma once

#include <cstdlib>
#include <iterator>
#include <random>

// Every run of these tests is the same, unless the environment asks for another or a longer one:
//
//     QX_HOSTILE_SEED=7 QX_HOSTILE_ROUNDS=20 ctest --test-dir build/asan -R '^hostile\.'

namespace test {

inline int NumberInEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : 1;
}

inline int Seed() {
    return NumberInEnvironment("QX_HOSTILE_SEED");
}

/// How many times the usual work to do.
inline int Rounds() {
    return NumberInEnvironment("QX_HOSTILE_ROUNDS");
}

class Dice {
public:
    explicit Dice(int stream = 0) : engine_(Seed() * 1000 + stream) {}

    std::size_t Below(std::size_t count) { return engine_() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    template <class List>
    const auto& Pick(const List& list) {
        return list[Below(std::size(list))];
    }

private:
    std::mt19937 engine_;
};

}  // namespace test
