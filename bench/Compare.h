#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace Bench
{

/// Seconds that `work` takes.
inline double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A round that calls `work` this many times, and answers the seconds of one call.
inline std::function<double()> PerCall(int calls, std::function<void()> work)
{
    return [calls, work]
    {
        const auto all = [&]
        {
            for (int i = 0; i < calls; ++i)
                work();
        };
        return Seconds(all) / calls;
    };
}

/// One side of a comparison. `run` does one round and answers the seconds that count, so it may set up untimed.
struct Side
{
    const char* label;
    std::function<double()> run;
};

/// Runs both sides in turn, so that a change of load meets them alike. Prints their medians and answers the ratio.
inline double Compare(const Side& ours, const Side& baseline, int rounds)
{
    std::vector<double> times[2];
    for (int round = 0; round < rounds; ++round)
    {
        times[0].push_back(ours.run());
        times[1].push_back(baseline.run());
    }
    const auto report = [](const Side& side, std::vector<double>& seconds)
    {
        std::ranges::sort(seconds);
        const double median = seconds[seconds.size() / 2];
        std::printf("  %-60s %12.4f ms\n", side.label, median * 1e3);
        return median;
    };
    const double ourMedian = report(ours, times[0]);
    return ourMedian / report(baseline, times[1]);
}

/// Prints the line that ends every benchmark.
inline void ReportRatio(const char* name, double ratio)
{
    std::printf("%s: ratio %.*f\n", name, ratio < 0.1 ? 3 : 2, ratio);
}

} // namespace Bench
