#pragma once

namespace engine {

/// The one T of the process, made on first use and never destructed, so that it is still there for whatever
/// runs during exit. T is normally a struct that is private to one source file.
template <class T>
T& NeverDestroyed() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace engine
