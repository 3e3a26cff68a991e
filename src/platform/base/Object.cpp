#include "platform/base/Object.h"

#include <limits>
#include <vector>

#include "platform/base/NeverDestroyed.h"

namespace engine {
namespace {

// Slot 0 is never handed out and never in generation 0, so the default id is never alive.
constexpr std::uint32_t kFirstGeneration = 1;

struct Slots {
    std::vector<std::uint32_t> generations{kFirstGeneration};
    std::vector<std::uint32_t> free;
};

}  // namespace

constinit const std::uint32_t* Object::generations_ = &kFirstGeneration;

Object::Object() {
    auto& slots = NeverDestroyed<Slots>();
    if (slots.free.empty()) {
        id_.slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(kFirstGeneration);
        generations_ = slots.generations.data();
    } else {
        id_.slot = slots.free.back();
        slots.free.pop_back();
    }
    id_.generation = slots.generations[id_.slot];
}

Object::~Object() {
    MarkDestroyed();
}

void Object::MarkDestroyed() {
    if (IsDestroyed())
        return;
    auto& slots = NeverDestroyed<Slots>();
    // A slot that has run out of generations is retired, or old ids would come alive again.
    if (++slots.generations[id_.slot] != std::numeric_limits<std::uint32_t>::max())
        slots.free.push_back(id_.slot);
}

}  // namespace engine
