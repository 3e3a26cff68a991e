#pragma once

#include "platform/render/gui/GuiComponent.h"
#include "platform/toolkit/graphics/Image.h"

class LogViewer;

/// Draws the log viewer on its object. The immediate-mode GUI lets touches through, so meanwhile it keeps a
/// transparent image in front of the game's canvases.
class ReporterGUI final : public engine::GuiComponent {
public:
    static constexpr int kSortingOrder = 8000;

    /// Finds or adds the canvas and the image, which stay on the object for the next time.
    void MaskInit();

    void OnGuiShow();
    void OnGuiClose();
    void OnGui() override;

private:
    void Awake() override;

    engine::Ref<LogViewer> reporter;
    engine::Ref<engine::RectTransform> maskRtf;
    engine::Ref<engine::Image> maskImg;
    engine::Ref<engine::Canvas> maskCav;
};
