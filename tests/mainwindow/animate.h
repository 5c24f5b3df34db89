#pragma once

#include "animationmaker.h"
#include "backgroundtask.h"
#include "runrecording.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testing_animation {

// The run's animation as the window's save makes it, its maker stepped to the end in one go
// rather than in the task's slices, at other limits than the window's where a test asks.
inline std::vector<std::uint8_t> Animate(const mainwindow::RunRecording& run, int maxFrames, std::size_t maxBytes)
{
    platform::TaskProgress progress;
    mainwindow::AnimationMaker maker(run, maxFrames, maxBytes);
    while (!maker.Step(progress)) {
    }
    return maker.TakeBytes();
}

} // namespace testing_animation
