#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/sdk/UpdateRecords.h"

// The update module. Main thread only.

namespace engine::sdk {

/// Where an update keeps its files, and what is installed now.
class UpdateDataSource {
public:
    virtual ~UpdateDataSource() = default;

    virtual std::string GetUpdateTempPath() = 0;
    virtual std::string GetUpdateSourceSavePath() = 0;
    virtual std::string GetUserDateString() = 0;
    virtual std::string GetCurrentSourceVersion() = 0;
    virtual std::string GetCurrentProgramVersion() = 0;

    /// The module's own working folder.
    virtual std::string GetUpdateWorkPath() = 0;
};

/// Hears an update's notices. It is a component, so that a manager which outlives it can tell.
class UpdateListener : public Component {
public:
    virtual void OnNoticeNewVersionInfo(const NewVersionInfo& info) = 0;
    virtual void OnUpdateProgressInfo(UpdateStage stage, const std::string& message, std::uint64_t doneSize,
                                      std::uint64_t totalSize, bool isDownloading) = 0;
    virtual void OnUpdateMessageBoxInfo(const std::string& message, MessageBoxType type, bool isError,
                                        std::uint32_t errorCode) = 0;
    virtual void OnNoticeInstallApk(const std::string& path) = 0;
    virtual void OnNoticeUpdateSuccess() = 0;
    virtual void OnNoticeChangeSourceVersion(const std::string& version) = 0;
    virtual void OnNoticeFirstExtractSuccess() = 0;
    virtual void OnNoticeServerCfgInfo(const std::string& config) = 0;

    /// These two answer whether the update may go on.
    virtual bool OnNoticeSourceExtract() = 0;
    virtual bool OnNoticeNextAction(int actionType) = 0;

    virtual void OnActionMsgArrive(const std::string& message) = 0;
};

/// One run of an update.
class UpdateManager {
public:
    virtual ~UpdateManager() = default;

    virtual void Initialize(const UpdateOptions& options, bool firstExtract, bool chineseTexts) = 0;
    virtual void Start() = 0;

    /// Once per frame. The notices are raised inside this call, and may call any member of the manager.
    virtual void Drive() = 0;

    /// Goes on after new-version information or an error.
    virtual void Continue() = 0;

    /// May be repeated.
    virtual void Stop() = 0;

    /// In bytes per second.
    virtual std::uint32_t GetDownloadSpeed() = 0;
};

class UpdateFactory {
public:
    virtual ~UpdateFactory() = default;

    /// Null when no update can be run.
    virtual std::shared_ptr<UpdateManager> CreateManager(Ref<UpdateListener> listener,
                                                         std::shared_ptr<UpdateDataSource> source) = 0;
};

}  // namespace engine::sdk
