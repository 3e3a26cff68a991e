/*
 * Raises the channel's events and makes its first error final.
 */
#include "net/transport/ChannelBase.h"

#include <utility>

#include "platform/base/Log.h"

namespace QXGAME::QXBoard {

ChannelBase::ChannelBase(std::shared_ptr<ServiceBase> service, QXBoard::ChannelType channelType)
    : service_(std::move(service)), channelType_(channelType) {}

void ChannelBase::OnConnect(int code) {
    engine::LogInfo("connect success");
    ConnectCallback.Raise(*this, code);
}

void ChannelBase::OnError(int e) {
    // Set before the event is raised, so a listener that causes another error while it runs gets
    // no second report.
    if (std::exchange(hasFailed_, true))
        return;
    Error = e;
    engine::RunLoggingErrors([&] { ErrorCallback.Raise(*this, e); });
    ConnectCallback.Clear();
    ErrorCallback.Clear();
    ReadCallback.Clear();
}

}  // namespace QXGAME::QXBoard
