// Starting, stopping and reporting a run.

#include "resources/download/Updater.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/assets/MainManifest.h"
#include "platform/base/ScopeExit.h"
#include "resources/download/AssetBundleDownloader.h"
#include "resources/download/DownloadCache.h"
#include "resources/download/FileDownloader.h"
#include "resources/download/UrlVerifier.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/ErrorText.h"
#include "resources/store/UpgradeMark.h"

namespace QXGAME::QXBoard {

using engine::FrameTask;

// Leaves downloadUrls alone, because RestartUpdate passes that list on after calling this.
void Updater::Reset() {
    ResetResult();
    state_ = State::NONE;
    progress_ = 0;
    currentUrl = "";
}

bool Updater::StartUpdate(const std::string& url) {
    return StartUpdate(std::make_shared<Names>(1, url));
}

bool Updater::StartUpdate(SharedList urls) {
    if (!IsStoreReady() || !(IsDone() || state_ == State::NONE))
        return false;
    // What an earlier run fetched must not be recorded under the hashes of this one.
    StopTransfers(State::ABORT);
    // StopTransfers stops this downloader but leaves the pointer set.
    abDownloader.reset();
    Reset();
    downloadUrls = urls ? std::move(urls) : std::make_shared<Names>();
    currentUrl.reset();
    StartRun(Updating());
    return true;
}

bool Updater::RestartUpdate() {
    if (!IsDone())
        return false;
    // Puts state_ back to NONE, which StartUpdate accepts as free to start.
    Reset();
    return StartUpdate(downloadUrls);
}

FrameTask Updater::Updating() {
    static constexpr std::pair<State, FrameTask (Updater::*)()> kStages[] = {
        {State::INIT, &Updater::MakeInit},     {State::VERIFY, &Updater::MakeVerify},
        {State::CONFIG, &Updater::MakeConfig}, {State::UPDATE, &Updater::MakeUpdate},
        {State::COPY, &Updater::MakeCopy},     {State::DISPOSE, &Updater::MakeDispose}};
    // However the run ends, also when it is stopped, a store that it left of two versions is the next
    // start's to mend.
    const engine::ScopeExit release([] { UpgradeMark::EndServerUpdate(false); });
    // After a failure the remaining states are still announced, but of their stages only
    // MakeDispose runs, which then saves the record of fetched bundles. A failure in CONFIG, for
    // example, skips MakeUpdate and MakeCopy, so the installed configuration files stay as they
    // were.
    for (const auto& [state, stage] : kStages) {
        co_await UpdateState(state);
        if (!IsFailed() || state == State::DISPOSE)
            co_await (this->*stage)();
    }
    co_await UpdateState(IsFailed() ? State::FAILED : State::COMPLETED);
    Done();
}

void Updater::SaveDownloadCacheData() {
    // Relies on the order of the enum. A failed run reaches DISPOSE even if MakeUpdate was
    // skipped, and then it is the null abDownloader that ends the call.
    if (state_ < State::UPDATE || !abDownloader)
        return;
    // The staged manifest, not the installed one, has the hashes of the version being fetched.
    const auto manifest = AssetBundleCommon::LoadMainManifestByPath(
        AssetBundleCommon::GetUpdaterCacheFileFullName(AssetBundleCommon::MAIN_MANIFEST_FILE_NAME));
    if (!manifest)
        return;
    DownloadCache cache;
    // Loaded before anything is added, so that saving keeps the entries of earlier runs. A name
    // that is already there gets the new hash.
    cache.Load(AssetBundleCommon::DOWNLOADCACHE_FILE_PATH());
    for (const std::string& name : abDownloader->CompleteDownloadList()) {
        const std::string hash = manifest->Hash(name);
        if (hash.empty())
            continue;
        if (!cache.IsExist(name))
            engine::LogInfo(fmt::format("{} - Cache Add:{}", cache.Data.AssetBundles.size(), name));
        cache.Data.AssetBundles[name] = {name, hash};
    }
    if (cache.HasData())
        cache.Save(AssetBundleCommon::DOWNLOADCACHE_FILE_PATH());
}

void Updater::Stop(State state) {
    StopRun([&] {
        // In this order, so that the record has a bundle that finishes at the last moment.
        StopTransfers(state);
        SaveDownloadCacheData();
        abDownloader.reset();
        // Set only after the record is saved, because SaveDownloadCacheData tests the state in
        // which the run was stopped; CANCEL and ABORT both come after UPDATE and would pass that
        // test.
        state_ = state;
        OnUpdateEvent();
    });
}

void Updater::StopTransfers(State state) {
    if (const auto probe = std::exchange(verifier, nullptr))
        probe->Abort();
    if (const auto file = std::exchange(fileDownloader, nullptr))
        state == State::CANCEL ? file->Cancel() : file->Abort();
    // Unlike the two above, this one stays set, because Stop still needs its list of complete
    // bundles.
    if (abDownloader)
        state == State::CANCEL ? abDownloader->Cancel() : abDownloader->Abort();
}

FrameTask Updater::UpdateState(State state) {
    state_ = state;
    return Announce();
}

FrameTask Updater::UpdateCompleteValue(std::size_t current, std::size_t total) {
    // The table has rows only up to ABORT, so state_ must not be OTHERS here. In UPDATE, 3 of 4
    // gives 0.75 * 0.85 + 0.1 = 0.7375. A total of 0 gives the start of the state's range instead
    // of a division by zero, and a count above the total is taken as the total.
    const auto [scale, offset] = UPDATE_STATE_PROGRESS[static_cast<int>(state_)];
    const float share =
        total == 0 ? 0 : static_cast<float>(std::min(current, total)) / static_cast<float>(total);
    progress_ = std::min(share * scale + offset, 1.0f);
    return Announce();
}

void Updater::Error(ErrorCode ec, const std::string& message) {
    SetErrorCode(ec);
    engine::LogError("UpdateManager : " + ErrorText(ec, "\n", message));
}

// Callers may pass a result unchecked and test IsFailed afterwards, as ApplyChanges does, since
// SUCCEED changes nothing. FAILED becomes WRITE_ERROR, and any other code MEMORY_NOT_ENOUGH.
void Updater::ErrorWriteFile(IOCode resultCode, const std::string& message) {
    if (resultCode == IOCode::SUCCEED)
        return;
    const ErrorCode code =
        resultCode == IOCode::FAILED ? ErrorCode::WRITE_ERROR : ErrorCode::MEMORY_NOT_ENOUGH;
    Error(code, ErrorText(code, " : ", message));
}

}  // namespace QXGAME::QXBoard
