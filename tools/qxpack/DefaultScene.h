#pragma once

#include <string_view>

namespace qxpack {

/// The first scene of a project that has none of its own. Its log viewer has no lock picture, so that the
/// project need not carry one: the lock button shows a word.
inline constexpr std::string_view kDefaultStartScene = R"({"objects": [
    {"name": "GameLoading", "components": [{"type": "GameLoading"}]},
    {"name": "Main", "active": false, "components": [{"type": "Main"}]},
    {"name": "NoticeBoxPanel", "active": false,
     "components": [{"type": "NoticeBoxPanel", "Content": "Content"}],
     "children": [{"name": "Content", "components": [{"type": "Text"}]},
                  {"name": "BtnCancel", "components": [{"type": "Button"}]},
                  {"name": "BtnConfirm", "components": [{"type": "Button"}]}]},
    {"name": "FaceRoot",
     "components": [{"type": "Canvas"},
                    {"type": "CanvasScaler", "scaleMode": 1, "referenceResolution": [1080, 1920]},
                    {"type": "GraphicRaycaster"}]},
    {"name": "LogViewer", "components": [{"type": "LogViewer"}]}
]})";

}  // namespace qxpack
