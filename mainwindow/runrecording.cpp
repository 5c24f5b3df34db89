#include "runrecording.h"

#include "animationfile.h"
#include "backgroundtask.h"
#include "surface.h"

#include <algorithm>

namespace mainwindow {

RunRecording::RunRecording(int keptFrames, std::size_t keptBytes)
    : frames_(keptFrames, keptBytes)
{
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
    frames_.Begin(sim::GridCells(width, dotSize), sim::GridCells(height, dotSize), dotSize, background);
}

void RunRecording::Cycle(std::int32_t interval, platform::ColorValue colorTwo, platform::ColorValue colorOne, const DotQueue& dots,
                         const sim::AntWorld& world, const platform::Surface& picture)
{
    if (!running_)
        return;
    ++cycles_;
    lastInterval_ = interval;
    if (!entries_.empty() && entries_.back().interval == interval)
        ++entries_.back().count;
    else
        entries_.push_back({cycles_, 1, interval});
    frames_.Cycle(cycles_, colorTwo, colorOne, dots.flushed(), world, picture);
}

void RunRecording::Clear(const sim::AntWorld& world, const platform::Surface& picture)
{
    if (running_)
        frames_.Clear(world, picture);
}

void RunRecording::End(const sim::AntWorld& world, const platform::Surface& picture)
{
    KeepLast(world, picture);
    running_ = false;
}

void RunRecording::KeepLast(const sim::AntWorld& world, const platform::Surface& picture)
{
    if (running_)
        frames_.KeepLast(world, picture);
}

namespace {

// GIF counts time in hundredths of a second, and every interval is a whole number of them.
int Hundredths(std::int64_t ms) { return static_cast<int>(std::min<std::int64_t>(ms / 10, 0xFFFF)); }

} // namespace

std::vector<std::uint8_t> RunRecording::Encode(platform::TaskProgress& progress, int frames) const
{
    // The moments that frames can show: the kept cycles, the last cycle, and the cleared picture
    // when a Clear came after it. Frame j (0-based) shows kept moment chosen(j), from the first to
    // the last, evenly spaced.
    const std::vector<std::int64_t> moments = frames_.Moments();
    if (moments.empty())
        return {};
    const auto count = static_cast<std::int64_t>(moments.size());
    frames = static_cast<int>(std::min<std::int64_t>(frames, count));
    const auto chosen = [&](std::int64_t j) { return frames == 1 ? count - 1 : j * (count - 1) / (frames - 1); };

    // A frame lasts from its moment to the next frame's: the intervals of the cycles between, the
    // last one up to the next cycle that has not come yet.
    std::vector<std::int64_t> delays(static_cast<std::size_t>(frames), 0);
    {
        std::int64_t frame = -1;
        auto entry = entries_.begin();
        for (std::int64_t moment = moments[static_cast<std::size_t>(chosen(0))]; moment <= moments.back(); ++moment) {
            if (frame + 1 < frames && moments[static_cast<std::size_t>(chosen(frame + 1))] == moment)
                ++frame;
            std::int64_t toNext = lastInterval_;
            if (moment < cycles_) {
                while (entry->firstCycle + entry->count <= moment + 1)
                    ++entry;
                toNext = entry->interval;
            }
            delays[static_cast<std::size_t>(frame)] += toNext;
        }
    }

    std::vector<std::size_t> wanted(static_cast<std::size_t>(frames));
    for (int j = 0; j < frames; ++j)
        wanted[static_cast<std::size_t>(j)] = static_cast<std::size_t>(chosen(j));
    platform::Surface picture;
    picture.Resize(width_, height_, background_);
    platform::AnimationFile file(width_, height_);
    frames_.Draw(picture, wanted, [&](std::size_t k) {
        file.AddFrame(picture, Hundredths(delays[k]));
        progress.Report(static_cast<double>(k + 1) / static_cast<double>(frames));
        return !progress.Cancelled();
    });
    if (progress.Cancelled())
        return {};
    file.Finish();
    return file.bytes();
}

std::vector<std::uint8_t> RunRecording::MakeAnimation(platform::TaskProgress& progress, int maxFrames, std::size_t maxBytes) const
{
    int frames = maxFrames;
    std::vector<std::uint8_t> bytes = Encode(progress, frames);
    // A run too busy for the size kept: fewer frames, each standing for more cycles.
    while (!progress.Cancelled() && bytes.size() > maxBytes && frames > 1) {
        const double share = static_cast<double>(maxBytes) / static_cast<double>(bytes.size());
        frames = std::max(1, std::min(frames - 1, static_cast<int>(frames * share * 0.95)));
        bytes = Encode(progress, frames);
    }
    if (progress.Cancelled())
        return {};
    return bytes;
}

} // namespace mainwindow
