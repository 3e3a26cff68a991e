#pragma once

#include <functional>
#include <stop_token>

namespace engine {

/// Runs a job that blocks on the network, on a pool that grows so that no job waits for another. Any thread.
///
/// The job's token is stopped through the returned source, and at exit, which waits for the job to return.
/// What the job throws is logged.
std::stop_source RunOnTransferPool(std::function<void(std::stop_token)> job);

}  // namespace engine
