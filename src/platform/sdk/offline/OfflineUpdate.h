#pragma once

#include "platform/sdk/Update.h"

namespace engine::sdk {

/// Makes updates that download nothing and write no file. With no server set, one announces that the current
/// version is the newest. With a server, to which it cannot speak, it reports an error, and again after each
/// Continue.
class OfflineUpdateFactory final : public UpdateFactory {
public:
    /// The error code of the message box.
    static constexpr std::uint32_t kServerNotAvailable = 1;

    std::shared_ptr<UpdateManager> CreateManager(Ref<UpdateListener> listener,
                                                 std::shared_ptr<UpdateDataSource> source) override;
};

}  // namespace engine::sdk
