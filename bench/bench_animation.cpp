// Saving a run as an animation (Save Animation As...) after a minute, ten minutes and an hour of
// 20 ms cycles at the top setting of 100000 steps, and after a minute at the start-up 1000, at dot
// size 3 on the design-size drawing area: the cycles are run first, as the window runs them, without
// a window. Each reports the file's size, its frames and the memory the run kept for it. Beside
// them, a minute's cycles with and without what the run keeps for its animation, in the same run.
#include "animationmaker.h"
#include "backgroundtask.h"
#include "form1design.h"
#include "pendingfile.h"
#include "runcycle.h"
#include "runrecording.h"
#include "surface.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr int AreaWidth = 566; // the design-size drawing area inside its border
constexpr int AreaHeight = 381;
constexpr int CyclesPerMinute = 60 * 1000 / 20;

// Runs `cycles` cycles of `steps` steps, recording them when `recording` is given.
void Run(std::int64_t cycles, std::int32_t steps, mainwindow::RunRecording* recording)
{
    sim::AntWorld world;
    world.setDotSize(3);
    mainwindow::DotQueue dots;
    mainwindow::StartRun(world, dots, AreaWidth, AreaHeight);
    platform::Surface picture, swatches[2];
    picture.Resize(AreaWidth, AreaHeight, mainwindow::design::StartColorTwo);
    swatches[0].Resize(3, 3, mainwindow::design::StartColorTwo);
    swatches[1].Resize(3, 3, mainwindow::design::StartColorOne);
    const platform::DeviceContext swatch[2] = {{&swatches[0]}, {&swatches[1]}};
    if (recording)
        recording->Begin(AreaWidth, AreaHeight, 3, mainwindow::design::StartColorTwo);
    for (std::int64_t i = 0; i < cycles; ++i) {
        mainwindow::RunCycle(world, dots, {&picture}, swatch, steps);
        if (recording)
            recording->Cycle(20, mainwindow::design::StartColorTwo, mainwindow::design::StartColorOne, dots, world, picture);
    }
    if (recording)
        recording->End(world, picture);
    benchmark::DoNotOptimize(picture.bits());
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
BENCHMARK(BM_SaveAnimation)
    ->Args({1, 1000})
    ->Args({1, 100000})
    ->Args({10, 100000})
    ->Args({60, 100000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
