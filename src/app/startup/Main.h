#pragma once

#include "platform/scene/Component.h"

/// Starts the host, once the splash has activated its object. The managers that it adds live on that object,
/// which is not kept across scenes unless a script sees to it.
class Main final : public engine::Component {
public:
    /// Adds the managers and launches the content store.
    engine::FrameTask AddGlobalComponent();

    /// Launches the content store. When that is ready, failed or not, the scripts run and the splash goes.
    static void DoCheckInternet();
    static void RunLua();

private:
    void Start() override { StartTask(AddGlobalComponent()); }
};
