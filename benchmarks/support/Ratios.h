#pragma once

#include <string>

#include <benchmark/benchmark.h>

namespace bench {

/// A speed goal: the benchmark `subject` takes at most `limit` times as long as `baseline` in the same run.
/// Define one at namespace scope; the program prints each ratio when its benchmarks have run. Benchmarks go
/// by function name and arguments ("Tick/100"); of several repetitions, the fastest counts.
struct Ratio {
    Ratio(std::string title, std::string subject, std::string baseline, double limit);
};

/// A goal that is not a time: `value` is at most `limit`. Call it from the benchmark that measures the value,
/// which is then printed with the ratios; of several repetitions, the largest counts.
void RecordFigure(const std::string& title, double value, double limit);

}  // namespace bench
