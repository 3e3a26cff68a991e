/*
 * Registers the user interface's components with the engine in a single place, grouped by purpose.
 */
#include "ui/UiComponents.h"

#include "platform/scene/ComponentType.h"
#include "ui/adaptation/CanvasAdapter.h"
#include "ui/adaptation/PanelAdapter.h"
#include "ui/chart/LineChart.h"
#include "ui/guide/GuideMask.h"
#include "ui/guide/QXGuideMask.h"
#include "ui/lists/QXGameCircleScrollView.h"
#include "ui/lists/ScrollLoopVertical.h"
#include "ui/lists/ScrollRectExpand.h"
#include "ui/logviewer/LogViewer.h"
#include "ui/logviewer/ReporterGUI.h"
#include "ui/panels/FaceManager.h"
#include "ui/panels/LuaFaceManager.h"
#include "ui/pointer/ButtonOnClick.h"
#include "ui/pointer/PointerHandler.h"
#include "ui/pointer/UIPointerOtherAreaCall.h"
#include "ui/pools/GameObjectPoolManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/storage/StorageGame.h"
#include "ui/text/FontGradient.h"
#include "ui/text/HrefTextEx.h"
#include "ui/text/TextOutline.h"

namespace QXGAME::QXBoard {

// A new component that templates or scripts are to find by name has to be added here, along with
// its header above. The grouping into calls serves the reader; base classes such as FaceBase and
// ChartBase are listed beside the more specific ones.
void RegisterUiComponents() {
    engine::RegisterComponents<FaceBase, LuaFaceBase, FaceManager, LuaFaceManager>();
    engine::RegisterComponents<CanvasAdapter, PanelAdapter>();
    engine::RegisterComponents<GameObjectPoolManager, SoundManager>();
    // Chart is a top-level namespace outside QXGAME::QXBoard, hence the qualified names.
    engine::RegisterComponents<Chart::ChartBase, Chart::LineChart>();
    engine::RegisterComponents<EventPenetrate, GuideMask, QXGuideMask>();
    engine::RegisterComponents<LogViewer, ReporterGUI>();
    engine::RegisterComponents<QXGameCircleScrollView, ScrollLoopVertical, ScrollRectExpand>();
    engine::RegisterComponents<ButtonOnClick, PointerHandler, UIPointerOtherAreaCall>();
    // The storage components are the exception: StorageGame keeps their list itself, so additions
    // to it belong there.
    StorageGame::RegisterStorageComponents();
    engine::RegisterComponents<HrefTextEx, TextOutline, FontGradient>();
}

}  // namespace QXGAME::QXBoard
