#pragma once

#include "platform/scene/World.h"
#include "support/Frames.h"
#include "support/board/BoardTest.h"

namespace test {

/// A host whose panel manager is the Lua global `faces`. `register(name, options)` describes a panel that is
/// a white button over the whole layer, and records its steps; `options` may replace those by functions.
class PanelTest : public BoardTest {
protected:
    void SetUp() override {
        project
            .File("Assets/GameRes/Ui/Page.prefab", R"({"name": "Page", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                {"type": "Image"}, {"type": "Button"}]})")
            .File("Assets/GameRes/Ui/Dialog.prefab", R"({"name": "Dialog", "components": [
                {"type": "RectTransform", "sizeDelta": [800, 500]},
                {"type": "Image", "color": [0, 0, 1, 1]}, {"type": "Button"}], "children": [
                {"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [700, 300]},
                    {"type": "Text", "text": "确定要退出吗？", "fontSize": 90, "color": [1, 1, 0, 1]}]}]})");
        Start();
        Run(R"(
            faces, steps = QXFaceManager.Instance, {}
            faces:Init()
            function register(name, options)
                local o = options or {}
                local data = LuaFaceData(name, "Assets/GameRes/Ui/" .. (o.template or "Page") .. ".prefab",
                                         o.popup or PopupType.None, o.level or LevelType.Panel,
                                         o.lose or false, o.dim or false, false)
                for step, field in pairs {make = "OnMakeFace", display = "OnDisplay", dismiss = "OnDismiss",
                                          lose = "OnLoseFace"} do
                    data[field] = function()
                        steps[#steps + 1] = name .. "." .. step
                        if o["on_" .. step] then o["on_" .. step]() end
                    end
                end
                return faces:Register(data)
            end
            function display(name)
                local face = faces:Display(name)
                face.name = name
                return face
            end)");
        StepFrames();
    }

    /// The steps since the last call, after running the chunk.
    std::string StepsOf(const std::string& chunk) {
        Run(chunk);
        return Eval<std::string>("(function(all) steps = {} return table.concat(all, ' ') end)(steps)");
    }

    /// The names of a layer's active children, bottom to top.
    static std::string Shown(const std::string& layer) {
        std::string names;
        for (const auto* child : engine::World::Find(layer)->Transform().Children()) {
            if (child->Owner().IsActive())
                names += (names.empty() ? "" : " ") + child->Name();
        }
        return names;
    }
};

}  // namespace test
