#include "platform/base/MemoryStream.h"

#include <algorithm>

#include "platform/base/Errors.h"

namespace engine {

ByteView MemoryStream::Data() const {
    RequireOpen();
    return bytes_;
}

void MemoryStream::SetLength(std::size_t length) {
    RequireOpen();
    if (length > kMaxLength)
        throw RangeError("the stream is too long");
    bytes_.resize(length);
    position_ = std::min(position_, length);
}

std::size_t MemoryStream::Position() const {
    RequireOpen();
    return position_;
}

void MemoryStream::SetPosition(std::size_t position) {
    if (position > Length())
        throw RangeError("the position is beyond the end of the stream");
    position_ = position;
}

ByteView MemoryStream::Read(std::size_t count) {
    const ByteView read = Data().subspan(position_, std::min(count, Length() - position_));
    position_ += read.size();
    return read;
}

void MemoryStream::Write(ByteView data) {
    SetLength(std::max(Length(), position_ + data.size()));
    std::ranges::copy(data, bytes_.data() + position_);
    position_ += data.size();
}

void MemoryStream::Assign(ByteView data) {
    RequireOpen();
    bytes_.assign(data.begin(), data.end());
    position_ = data.size();
}

void MemoryStream::Close() {
    bytes_ = Bytes();
    isClosed_ = true;
}

void MemoryStream::RequireOpen() const {
    if (isClosed_)
        throw StateError("the stream is closed");
}

}  // namespace engine
