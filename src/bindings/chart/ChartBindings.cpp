#include "bindings/chart/ChartBindings.h"

#include "bindings/Bind.h"
#include "ui/chart/LineChart.h"

namespace bindings {

using Chart::ChartBase;
using Chart::LineChart;

void BindChartBase(lua::State& state) {
    lua::Class<ChartBase>(state, "Chart.ChartBase")
        .Method("AddSeries", &ChartBase::AddSeries)
        .Defaults(engine::Color{})
        .Method("RemoveSeries", &ChartBase::RemoveSeries)
        .Method("AddPoint", &ChartBase::AddPoint)
        .Method("ClearPoints", &ChartBase::ClearPoints)
        .Method("PointCount", &ChartBase::PointCount)
        .ReadOnly("seriesCount", &ChartBase::SeriesCount);
}

void BindLineChart(lua::State& state) {
    lua::Class<LineChart>(state, "Chart.LineChart")
        .Property("lineWidth", &LineChart::LineWidth, &LineChart::SetLineWidth);
}

}  // namespace bindings
