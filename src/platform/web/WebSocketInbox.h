#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/WebSocket.h"

namespace engine {

/// What a WebSocket has received and its owner has not yet taken. Messages cross between the two threads in
/// batches, so a burst costs one hand-over rather than a frame or an allocation for each message.
class WebSocketInbox {
public:
    struct End {
        WebSocket::Ending ending;
        std::string cause;
    };

    struct Batch {
        Bytes data;                      ///< The messages, one behind the other.
        std::vector<std::size_t> sizes;  ///< The length of each.
        std::optional<End> end;
        bool isFull = false;  ///< The reader has paused, and waits to be told that the batch was taken.
    };

    struct Receipt {
        bool isFirst;  ///< Nothing else was waiting, so the owner has to be told.
        bool isFull;
    };

    Receipt Add(ByteView message);
    Receipt Add(End end);

    /// Empties the inbox.
    Batch Take();

private:
    bool IsEmpty() const { return batch_.sizes.empty() && !batch_.end; }

    std::mutex mutex_;
    Batch batch_;
};

}  // namespace engine
