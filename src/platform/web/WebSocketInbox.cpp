#include "platform/web/WebSocketInbox.h"

#include <utility>

namespace engine {
namespace {

// The first bounds the memory that a peer can take, the second the work that it can put into one frame.
constexpr std::size_t kMaxWaitingBytes = 16 << 20;
constexpr std::size_t kMaxWaitingMessages = 8192;

}  // namespace

WebSocketInbox::Receipt WebSocketInbox::Add(ByteView message) {
    const std::lock_guard lock(mutex_);
    const bool isFirst = IsEmpty();
    batch_.data.insert(batch_.data.end(), message.begin(), message.end());
    batch_.sizes.push_back(message.size());
    batch_.isFull = batch_.data.size() + WebSocket::kMaxMessageSize > kMaxWaitingBytes ||
                    batch_.sizes.size() >= kMaxWaitingMessages;
    return {isFirst, batch_.isFull};
}

WebSocketInbox::Receipt WebSocketInbox::Add(End end) {
    const std::lock_guard lock(mutex_);
    const bool isFirst = IsEmpty();
    batch_.end = std::move(end);
    return {isFirst, batch_.isFull};
}

WebSocketInbox::Batch WebSocketInbox::Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(batch_, {});
}

}  // namespace engine
