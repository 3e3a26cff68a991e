/*
 * Runs an update as a small state machine that advances only when Drive is called. Initialize
 * stores the options, Start moves to Checking, and the next Drive gives the listener one answer,
 * which depends on whether a server is set. Either answer leaves Checking, so further calls of
 * Drive stay silent until Start or, after an error, Continue.
 */
#include "platform/sdk/offline/OfflineUpdate.h"

#include <optional>
#include <utility>

#include "platform/base/Errors.h"

namespace engine::sdk {
namespace {

class OfflineUpdate final : public UpdateManager {
public:
    OfflineUpdate(Ref<UpdateListener> listener, std::shared_ptr<UpdateDataSource> source)
        : listener_(std::move(listener)), source_(std::move(source)) {}

    void Initialize(const UpdateOptions& options, bool, bool chineseTexts) override {
        options_ = options;
        chineseTexts_ = chineseTexts;
    }

    void Start() override {
        if (!options_)
            throw StateError("the update has not been initialised");
        state_ = State::Checking;
    }

    void Drive() override {
        // The options need no check here: Checking is entered only by Start, which demands them,
        // or from Failed, which itself follows Checking.
        if (state_ != State::Checking || !listener_)
            return;
        if (options_->Server.empty())
            AnnounceNewest();
        else
            ReportError();
    }

    void Continue() override {
        // Only a failed check can be resumed; after Stop or a finished check this does nothing.
        if (state_ == State::Failed)
            state_ = State::Checking;
    }

    void Stop() override { state_ = State::Idle; }

    std::uint32_t GetDownloadSpeed() override { return 0; }

private:
    enum class State { Idle, Checking, Failed };

    void AnnounceNewest() {
        // The state changes before the listener is called, so a listener that calls Start from
        // inside the callback keeps its new Checking state.
        state_ = State::Idle;
        const bool program = options_->Type == UpdateType::ProgramOnly;
        listener_->OnNoticeNewVersionInfo({
            .IsCurrentNewest = true,
            .Type = options_->Type,
            .Version = program ? source_->GetCurrentProgramVersion() : source_->GetCurrentSourceVersion(),
        });
    }

    void ReportError() {
        state_ = State::Failed;
        listener_->OnUpdateMessageBoxInfo(
            chineseTexts_ ? "更新服务不可用" : "The update service is not available", MessageBoxType::Retry,
            true, OfflineUpdateFactory::kServerNotAvailable);
    }

    Ref<UpdateListener> listener_;
    std::shared_ptr<UpdateDataSource> source_;
    std::optional<UpdateOptions> options_;
    bool chineseTexts_ = false;
    State state_ = State::Idle;
};

}  // namespace

std::shared_ptr<UpdateManager> OfflineUpdateFactory::CreateManager(Ref<UpdateListener> listener,
                                                                   std::shared_ptr<UpdateDataSource> source) {
    // AnnounceNewest uses the source without a check, so a manager must not exist without one.
    if (!listener || !source)
        return nullptr;
    return std::make_shared<OfflineUpdate>(std::move(listener), std::move(source));
}

}  // namespace engine::sdk
