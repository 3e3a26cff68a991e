#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names one object for good: no later object gets the same id. The default id names none.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    std::uint64_t Packed() const { return (std::uint64_t{generation} << 32) | slot; }
    bool operator==(const ObjectId&) const = default;
};

/// The base of what the scene owns: scene objects and components. Everyone else holds a Ref (Ref.h).
///
/// A destroyed object's memory stays until the frame has ended, so a plain pointer or reference, `this`
/// included, is safe within a frame and must never be kept beyond it. Main thread only.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& Name() const = 0;

    ObjectId Id() const { return id_; }
    bool IsDestroyed() const { return !Exists(id_); }

    /// Whether the id names an object that has not been destroyed.
    static bool Exists(ObjectId id) { return generations_[id.slot] == id.generation; }

protected:
    Object();

    /// Turns every Ref to this object false.
    void MarkDestroyed();

private:
    /// The generation that each slot is in now.
    static const std::uint32_t* generations_;

    ObjectId id_;
};

}  // namespace engine
