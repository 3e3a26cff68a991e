#include "ui/UiComponents.h"

#include "platform/scene/ComponentType.h"
#include "ui/chart/LineChart.h"
#include "ui/guide/GuideMask.h"
#include "ui/guide/QXGuideMask.h"
#include "ui/logviewer/LogViewer.h"
#include "ui/logviewer/ReporterGUI.h"

namespace QXGAME::QXBoard {

void RegisterUiComponents() {
    engine::RegisterComponents<Chart::ChartBase, Chart::LineChart>();
    engine::RegisterComponents<EventPenetrate, GuideMask, QXGuideMask>();
    engine::RegisterComponents<LogViewer, ReporterGUI>();
}

}  // namespace QXGAME::QXBoard
