/*
 * Records a run as it draws: Begin resets the counts, intervals and loss and starts the kept
 * pictures, then each Cycle counts itself, logs its interval and passes the flushed cells to the
 * kept pictures. Every picture step runs through keep, whose first failure frees the pictures. End
 * keeps the last picture, then stops recording.
 */
#include "runrecording.h"

#include "errors.h"

#include <utility>

namespace mainwindow {

RunRecording::RunRecording(int keptCount, std::size_t keptBytes)
    : pictures_(keptCount, keptBytes)
{
}

template <class Part>
void RunRecording::keep(Part&& part)
{
    // After a failure nothing more is kept until Begin clears lost_, so no later part works on
    // released pictures.
    if (!lost_.empty())
        return;
    lost_ = platform::Attempt(std::forward<Part>(part));
    if (!lost_.empty())
        pictures_.Release();
}

void RunRecording::Begin(int width, int height, std::int32_t dotSize, platform::ColorValue background)
{
    running_ = true;
    width_ = width;
    height_ = height;
    background_ = background;
    cycles_ = 0;
    lastInterval_ = 0;
    entries_.clear();
    lost_.clear();
    keep([&] { pictures_.Begin(sim::GridCells(width, dotSize), sim::GridCells(height, dotSize), dotSize, background); });
}

void RunRecording::Cycle(std::int32_t interval, platform::ColorValue colorTwo, platform::ColorValue colorOne, const DotQueue& dots,
                         const sim::AntWorld& world, const platform::Surface& picture)
{
    if (!running_)
        return;
    ++cycles_;
    lastInterval_ = interval;
    keep([&] {
        // Equal intervals share one entry: cycles at 40, 40, 40 and 20 ms make {1, 3, 40} and {4,
        // 1, 20}.
        if (!entries_.empty() && entries_.back().interval == interval)
            ++entries_.back().count;
        else
            entries_.push_back({cycles_, 1, interval});
        pictures_.Cycle(cycles_, colorTwo, colorOne, dots.flushed(), world, picture);
    });
}

void RunRecording::RecordClear(const sim::AntWorld& world, const platform::Surface& picture)
{
    if (running_)
        keep([&] { pictures_.RecordClear(world, picture); });
}

void RunRecording::End(const sim::AntWorld& world, const platform::Surface& picture)
{
    // KeepLast records only while running_, so it has to come before the flag drops.
    KeepLast(world, picture);
    running_ = false;
}

void RunRecording::KeepLast(const sim::AntWorld& world, const platform::Surface& picture)
{
    if (running_)
        keep([&] { pictures_.KeepLast(world, picture); });
}

} // namespace mainwindow
