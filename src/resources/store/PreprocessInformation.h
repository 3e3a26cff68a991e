#pragma once

#include "resources/store/AssetBundleManager.h"

namespace QXGAME::QXBoard {

/// How far one run of the pre-processing has come.
class AssetBundleManager::PreprocessInformation {
public:
    PreprocessStatus CurStatus = PreprocessStatus::None;
    float Progress = 0;  ///< Within the current step, out of Total.
    float Total = 1;
    bool NeedCopyAllConfig = false;

    /// From 0 to 1.
    float CurrentStateProgressPercent() const { return Total == 0 ? 0 : Progress / Total; }

    void UpdateProgress(float value, float total) {
        Progress = value;
        Total = total;
    }

    void UpdateStatatus(PreprocessStatus status) {
        CurStatus = status;
        UpdateProgress(0, 1);
    }
};

}  // namespace QXGAME::QXBoard
