#pragma once

#include <cstddef>

#include "platform/base/Bytes.h"

namespace engine {

/// Bytes in memory, with a position for reading and writing. It keeps its memory when it shrinks, so reusing
/// one allocates nothing. Once it is closed, everything else throws StateError.
class MemoryStream {
public:
    /// Growing beyond this is a RangeError.
    static constexpr std::size_t kMaxLength = 1 << 30;

    MemoryStream() = default;
    explicit MemoryStream(ByteView data) : bytes_(data.begin(), data.end()) {}

    /// All of it, whatever the position. The view lasts until the stream is changed.
    ByteView Data() const;
    std::size_t Length() const { return Data().size(); }

    /// New bytes are zero. A position beyond the new end moves to it.
    void SetLength(std::size_t length);

    std::size_t Position() const;

    /// Throws RangeError beyond the end.
    void SetPosition(std::size_t position);

    /// The next `count` bytes, or as many as are left. The view lasts until the stream is changed.
    ByteView Read(std::size_t count);

    /// Overwrites from the position on, growing as needed. `data` must not be a view of this stream.
    void Write(ByteView data);

    /// Makes `data` all that it holds.
    void Assign(ByteView data);

    void Close();

private:
    void RequireOpen() const;

    Bytes bytes_;
    std::size_t position_ = 0;
    bool isClosed_ = false;
};

}  // namespace engine
