/*
 * Holds the main program of the benchmarks and compares their results with goals. Ratio objects
 * register their goals before main runs, the reporter keeps the fastest time of each benchmark
 * while they run, and the ratios are printed at the end. Figures that are not times are recorded
 * by the benchmarks themselves and printed after the ratios.
 */
#include "support/Ratios.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/core.h>

#include "platform/base/NeverDestroyed.h"

namespace bench {
namespace {

struct Goal {
    std::string title;
    std::string subject;
    std::string baseline;
    double limit;
};

// Made on first use, because Ratio objects in other files call this during static initialization,
// whose order across files is not defined.
std::vector<Goal>& Goals() {
    return engine::NeverDestroyed<std::vector<Goal>>();
}

struct Figure {
    double value;
    double limit;
};

std::map<std::string, Figure>& Figures() {
    return engine::NeverDestroyed<std::map<std::string, Figure>>();
}

// A value equal to the limit still meets the goal: 2.00 passes a limit of 2, and 2.01 is marked as
// missed.
void Print(const std::string& title, Figure figure) {
    fmt::print("ratio: {}: {:.2f} (at most {}){}\n", title, figure.value, figure.limit,
               figure.value > figure.limit ? " MISSED" : "");
}

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            failed_ |= run.error_occurred;
            // Repetitions also report aggregates such as the mean and the median, which must not
            // compete for the fastest time.
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const auto& name = run.run_name;
            // The accumulated time covers all iterations: 6 seconds over 3 iterations count as 2.
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            // Leaves out suffixes such as "/iterations:3" that the library adds to the full name,
            // so that a goal can simply say "ReceiveIntoLua".
            const auto key = name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
            double& best = seconds_.try_emplace(key, seconds).first->second;
            best = std::min(best, seconds);
        }
    }

    void PrintRatios() const {
        for (const Goal& goal : Goals()) {
            // This happens, for example, when a filter on the command line leaves out one of the
            // two benchmarks.
            if (!seconds_.contains(goal.subject) || !seconds_.contains(goal.baseline)) {
                fmt::print("ratio: {}: not measured\n", goal.title);
                continue;
            }
            Print(goal.title, {seconds_.at(goal.subject) / seconds_.at(goal.baseline), goal.limit});
        }
        for (const auto& [title, figure] : Figures())
            Print(title, figure);
    }

    bool Failed() const { return failed_; }

private:
    std::map<std::string, double> seconds_;
    bool failed_ = false;
};

}  // namespace

Ratio::Ratio(std::string title, std::string subject, std::string baseline, double limit) {
    Goals().push_back({std::move(title), std::move(subject), std::move(baseline), limit});
}

void RecordFigure(const std::string& title, double value, double limit) {
    // The first call for a title sets its limit, and later calls can only raise the value: 3, 5
    // and 4 leave 5.
    Figure& figure = Figures().try_emplace(title, Figure{value, limit}).first->second;
    figure.value = std::max(figure.value, value);
}

}  // namespace bench

// A missed goal is reported but does not fail the run, since a busy machine can cause it. An error does.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return reporter.Failed() ? 1 : 0;
}
