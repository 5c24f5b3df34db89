// Saving a run as an animation (Save Animation As...) after a minute, ten minutes and an hour of
// 20 ms cycles at the top setting of 100000 steps, and after a minute at the start-up 1000, at dot
// size 3 on the design-size drawing area: the cycles are run first, as the window runs them, without
// a window. Each reports the file's size, its frames and the memory the run kept for it. Beside
// them, a minute's cycles with and without what the run keeps for its animation, in the same run,
// and the same on a 4K screen at dot size 1 with a Clear and a colour change in the run: the cost
// on the window's thread of keeping pictures of eight million cells; and the memory an hour of
// that run takes to save.
#include "animationmaker.h"
#include "backgroundtask.h"
#include "form1design.h"
#include "pendingfile.h"
#include "runcycle.h"
#include "runrecording.h"
#include "surface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int AreaWidth = 566; // the design-size drawing area inside its border
constexpr int AreaHeight = 381;
constexpr int CyclesPerMinute = 60 * 1000 / 20;

// A run on a drawing area of width by height pixels at a dot size, cycled as the window cycles it.
class BenchRun {
public:
    BenchRun(int width, int height, int dotSize, mainwindow::RunRecording* recording)
        : recording_(recording)
    {
        world_.setDotSize(dotSize);
        mainwindow::StartRun(world_, dots_, static_cast<float>(width), static_cast<float>(height));
        picture_.Resize(width, height, mainwindow::design::StartColorTwo);
        swatches_[0].Resize(dotSize, dotSize, mainwindow::design::StartColorTwo);
        swatches_[1].Resize(dotSize, dotSize, one_);
        if (recording_)
            recording_->Begin(width, height, dotSize, mainwindow::design::StartColorTwo);
    }
    ~BenchRun()
    {
        if (recording_)
            recording_->End(world_, picture_);
        benchmark::DoNotOptimize(picture_.bits());
    }
    BenchRun(const BenchRun&) = delete;
    BenchRun& operator=(const BenchRun&) = delete;

    void Cycle(std::int32_t steps)
    {
        const platform::DeviceContext swatch[2] = {{&swatches_[0]}, {&swatches_[1]}};
        mainwindow::RunCycle(world_, dots_, {&picture_}, swatch, steps);
        if (recording_)
            recording_->Cycle(20, mainwindow::design::StartColorTwo, one_, dots_, world_, picture_);
    }
    void Clear()
    {
        if (recording_)
            recording_->RecordClear(world_, picture_);
        picture_.Fill(mainwindow::design::StartColorTwo);
    }
    void SetColorOne(platform::ColorValue color)
    {
        one_ = color;
        swatches_[1].Fill(color);
    }

private:
    mainwindow::RunRecording* recording_;
    platform::ColorValue one_ = mainwindow::design::StartColorOne;
    sim::AntWorld world_;
    mainwindow::DotQueue dots_;
    platform::Surface picture_, swatches_[2];
};

// Runs `cycles` cycles of `steps` steps on the design-size area, recording them when `recording`
// is given.
void Run(std::int64_t cycles, std::int32_t steps, mainwindow::RunRecording* recording)
{
    BenchRun run(AreaWidth, AreaHeight, 3, recording);
    for (std::int64_t i = 0; i < cycles; ++i)
        run.Cycle(steps);
}

// A minute's cycles; range(1) 1 with the recording, 0 without.
void BM_Cycles(benchmark::State& state)
{
    const auto steps = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        mainwindow::RunRecording recording;
        Run(CyclesPerMinute, steps, state.range(1) != 0 ? &recording : nullptr);
    }
}

// range(0) cycles of 100000 steps at dot size 1 on a 4K screen's drawing area, with a Clear after
// a fifth of them and colour one changed after two fifths, as the window runs them; range(1) 1
// with the recording, 0 without. Reports the cycles a second and the longest cycle.
void BM_BusyRunAt4K(benchmark::State& state)
{
    constexpr int width = 3840 - 2, height = 2160 - 26; // inside the border, below the row of controls
    const std::int64_t cycles = state.range(0);
    double longest = 0;
    for (auto _ : state) {
        mainwindow::RunRecording recording;
        BenchRun run(width, height, 1, state.range(1) != 0 ? &recording : nullptr);
        for (std::int64_t i = 0; i < cycles; ++i) {
            const auto start = std::chrono::steady_clock::now();
            if (i == cycles / 5)
                run.Clear();
            if (i == 2 * cycles / 5)
                run.SetColorOne(platform::RGB(255, 0, 0));
            run.Cycle(100000);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["cycles_per_s"] = benchmark::Counter(static_cast<double>(cycles), benchmark::Counter::kIsRate);
    state.counters["longest_ms"] = longest;
}

// The process's resident memory now, and the most it has had since the last ResetPeak, in MB
// (Linux's counts).
double ResidentMB(const char* field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::string(field).size())) / 1024;
    return 0;
}

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// range(0) minutes of the busy run at 4K above, then its save: the memory the process holds
// before the save and at its peak during it.
void BM_SaveAt4K(benchmark::State& state)
{
    constexpr int width = 3840 - 2, height = 2160 - 26;
    const std::int64_t cycles = state.range(0) * CyclesPerMinute;
    mainwindow::RunRecording recording;
    {
        BenchRun run(width, height, 1, &recording);
        for (std::int64_t i = 0; i < cycles; ++i) {
            if (i == cycles / 5)
                run.Clear();
            if (i == 2 * cycles / 5)
                run.SetColorOne(platform::RGB(255, 0, 0));
            run.Cycle(100000);
        }
    }
    double before = 0, peak = 0;
    std::size_t size = 0;
    for (auto _ : state) {
        ResetPeak();
        before = ResidentMB("VmRSS:");
        platform::TaskProgress progress;
        mainwindow::AnimationMaker maker(recording, mainwindow::design::MaxAnimationFrames, mainwindow::design::MaxAnimationBytes);
        while (!maker.Step(progress)) {
        }
        size = maker.TakeBytes().size();
        peak = ResidentMB("VmHWM:");
    }
    state.counters["kept_MB"] = static_cast<double>(recording.pictures().bytes()) / 1e6;
    state.counters["MB"] = static_cast<double>(size) / 1e6;
    state.counters["resident_MB"] = before;
    state.counters["peak_MB"] = peak;
}

// range(0) minutes of range(1) steps a cycle, then the save alone.
void BM_SaveAnimation(benchmark::State& state)
{
    mainwindow::RunRecording run;
    Run(state.range(0) * CyclesPerMinute, static_cast<std::int32_t>(state.range(1)), &run);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "bench_animation.gif";
    for (auto _ : state) {
        // As the window's save makes it, its slices run one after another.
        platform::TaskProgress progress;
        mainwindow::AnimationMaker maker(run, mainwindow::design::MaxAnimationFrames, mainwindow::design::MaxAnimationBytes);
        while (!maker.Step(progress)) {
        }
        platform::SaveBytes(maker.TakeBytes(), file.string());
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    state.counters["kept_MB"] = static_cast<double>(run.pictures().bytes()) / 1e6;
    state.counters["kept"] = static_cast<double>(run.pictures().Moments().size());
    std::filesystem::remove(file);
}

} // namespace

BENCHMARK(BM_Cycles)->Args({100000, 0})->Args({100000, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BusyRunAt4K)->Args({3000, 0})->Args({3000, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveAt4K)->Args({60})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveAnimation)
    ->Args({1, 1000})
    ->Args({1, 100000})
    ->Args({10, 100000})
    ->Args({60, 100000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
