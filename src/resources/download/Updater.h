#pragma once

#include <cstdint>
#include <optional>

#include "core/files/IOCode.h"
#include "resources/download/DownloadRunner.h"

namespace QXGAME::QXBoard {

class AssetBundleDownloader;
class FileDownloader;
class UrlVerifier;

/// Brings the device store up to the version on a resource server, and relaunches the store and with it the
/// scripts. Bundles are replaced in place and the configuration files last; a run that ends early records
/// what it has fetched, so that the next run in this process fetches only the rest. Until a run completes,
/// the store is marked as of two versions, and the next start installs the packaged copy afresh.
class Updater final : public DownloadRunner<Updater> {
public:
    enum class State : std::int32_t {
        NONE,
        INIT,
        VERIFY,
        CONFIG,
        UPDATE,
        COPY,
        DISPOSE,
        COMPLETED,
        FAILED,
        CANCEL,
        ABORT,
        OTHERS,
    };

    /// For each state up to ABORT: its share of the whole progress, and where that begins.
    static constexpr float UPDATE_STATE_PROGRESS[11][2] = {
        {0, 0},           {0.025f, 0}, {0.025f, 0.025f}, {0.025f, 0.05f}, {0.85f, 0.1f}, {0.025f, 0.95f},
        {0.025f, 0.975f}, {0, 1},      {0, 1},           {0, 1},          {0, 1}};

    void Reset();

    /// False while the store is not ready or a run is in progress. Of several base addresses, the first that
    /// answers is used.
    bool StartUpdate(const std::string& url);
    bool StartUpdate(SharedList urls);

    /// Starts with the same addresses again. False unless a run has ended.
    bool RestartUpdate();

    void CancelUpdate() { Stop(State::CANCEL); }
    void AbortUpdate() { Stop(State::ABORT); }

    State CurrentState() const { return state_; }

    /// From 0 to 1.
    float CurrentProgress() const { return progress_; }

    /// Adds the bundles that this run has fetched to the record in the staging folder.
    void SaveDownloadCacheData();

private:
    using Names = std::vector<std::string>;

    void Awake() override { Reset(); }
    void OnDestroy() override { AbortUpdate(); }

    // The stages (UpdaterStages.cpp).
    engine::FrameTask MakeInit();
    engine::FrameTask MakeVerify();
    engine::FrameTask MakeConfig();
    engine::FrameTask MakeUpdate();
    engine::FrameTask MakeCopy();
    engine::FrameTask MakeDispose();
    engine::FrameTask ApplyChanges(Names fetches, Names deletions,
                                   std::shared_ptr<const engine::MainManifest> newMain,
                                   std::shared_ptr<const ResourceManifest> newResources);
    void CommitConfigFiles();

    engine::FrameTask Updating();
    engine::FrameTask UpdateState(State state);
    engine::FrameTask UpdateCompleteValue(std::size_t current, std::size_t total);
    void Error(ErrorCode ec, const std::string& message = {});
    void ErrorWriteFile(IOCode resultCode, const std::string& message = {});
    void Stop(State state);
    void StopTransfers(State state);

    State state_ = State::NONE;
    float progress_ = 0;
    SharedList downloadUrls;
    std::optional<std::string> currentUrl;
    std::shared_ptr<UrlVerifier> verifier;
    std::shared_ptr<FileDownloader> fileDownloader;
    std::shared_ptr<AssetBundleDownloader> abDownloader;
};

}  // namespace QXGAME::QXBoard
