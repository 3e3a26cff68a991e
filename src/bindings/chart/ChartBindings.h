#pragma once

#include "platform/lua/State.h"

namespace bindings {

void BindChartBase(engine::lua::State& state);
void BindLineChart(engine::lua::State& state);

}  // namespace bindings
