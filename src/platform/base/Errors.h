#pragma once

#include <stdexcept>

namespace engine {

/// The root of every error that the platform layer and the host raise. Two boundaries catch them: the frame
/// loop logs them and goes on, and the binding layer turns them into Lua errors.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something that is missing or destroyed was used.
class NullReferenceError : public Error {
public:
    using Error::Error;
};

/// The caller passed a value that the operation does not take.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// An index, a count or a key lies outside what exists.
class RangeError : public Error {
public:
    using Error::Error;
};

/// A value is not of the type that was asked for.
class CastError : public Error {
public:
    using Error::Error;
};

/// Text or bytes do not have the expected form.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A file, a device or a connection failed.
class IoError : public Error {
public:
    using Error::Error;
};

/// The object cannot do this in its present state, for example after it was closed.
class StateError : public Error {
public:
    using Error::Error;
};

class NotImplementedError : public Error {
public:
    using Error::Error;
};

}  // namespace engine
