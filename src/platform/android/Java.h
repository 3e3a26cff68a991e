#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Errors.h"

// Calls into Java, by name. Main thread only. An unknown name and a Java exception are both thrown as errors.

namespace engine::android {

class Handle;

/// `monostate` is what a method without a result gives. Java's null is an empty pointer.
using Value = std::variant<std::monostate, std::int32_t, float, std::string, std::shared_ptr<Handle>>;
using Arguments = std::vector<Value>;

/// A Java class or object, which is released with the last pointer to it.
class Handle {
public:
    virtual ~Handle() = default;

    virtual Value Call(const std::string& method, const Arguments& arguments) = 0;
    virtual Value CallStatic(const std::string& method, const Arguments& arguments) = 0;
    virtual Value GetStatic(const std::string& field) = 0;
};

/// Neither operation returns null.
class Runtime {
public:
    virtual ~Runtime() = default;

    virtual std::shared_ptr<Handle> OpenClass(const std::string& name) = 0;

    /// Through the constructor without arguments.
    virtual std::shared_ptr<Handle> NewObject(const std::string& className) = 0;
};

/// Before the first scene loads.
void Install(std::shared_ptr<Runtime> runtime);

/// Throws StateError when there is none.
Runtime& Installed();

/// Null when there is none.
std::shared_ptr<Handle> CurrentActivity();

/// The value that the named method or field gave. Throws CastError when it is no T.
template <class T>
T Expect(Value value, const std::string& member) {
    if (T* found = std::get_if<T>(&value))
        return std::move(*found);
    throw CastError("the Java member \"" + member + "\" does not give a value of the expected type");
}

}  // namespace engine::android
