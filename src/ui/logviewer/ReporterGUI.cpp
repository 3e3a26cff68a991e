/*
 * Switches the mask on and then lets the LogViewer beside it draw, on each OnGui. Awake prepares
 * the mask disabled; the viewer's Close switches it off through OnGuiClose.
 */
#include "ui/logviewer/ReporterGUI.h"

#include "platform/scene/SceneObject.h"
#include "platform/toolkit/events/GraphicRaycaster.h"
#include "ui/logviewer/LogViewer.h"

using namespace engine;

void ReporterGUI::MaskInit() {
    maskCav = Owner().GetComponent<Canvas>();
    // A second opening finds the canvas of the first, and so adds no second raycaster.
    if (!maskCav) {
        maskCav = Owner().AddComponent<Canvas>();
        Owner().AddComponent<GraphicRaycaster>();
    }
    maskCav->SetOverrideSorting(true);
    maskCav->SetSortingOrder(kSortingOrder);

    maskImg = Owner().GetOrAddComponent<Image>();
    maskImg->SetEnabled(false);
    // Alpha 0 hides the image, yet it still catches touches while enabled.
    maskImg->SetColor({0, 0, 0, 0});

    maskRtf = Transform();
    // Anchors at opposite corners with no offsets stretch it over its parent.
    maskRtf->SetAnchorMin(Vec2(0));
    maskRtf->SetAnchorMax(Vec2(1));
    maskRtf->SetOffsetMin(Vec2(0));
    maskRtf->SetOffsetMax(Vec2(0));
}

void ReporterGUI::OnGuiShow() {
    if (maskImg)
        maskImg->SetEnabled(true);
}

void ReporterGUI::OnGuiClose() {
    if (maskImg)
        maskImg->SetEnabled(false);
}

void ReporterGUI::OnGui() {
    if (!reporter)
        return;
    OnGuiShow();
    reporter->Draw();
}

void ReporterGUI::Awake() {
    reporter = Owner().GetComponent<LogViewer>();
    MaskInit();
}
