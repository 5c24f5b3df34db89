#pragma once

#include "animationfile.h"
#include "surface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class TaskProgress;
}

namespace mainwindow {

class RunRecording;

// Makes a run's animated GIF a frame at a time, so that whoever calls it chooses when the work
// runs: all at once on a thread of its own, or in slices between the window's events where there
// is no second thread. At most maxFrames frames and about maxBytes bytes: a frame for each kept
// picture, or for kept pictures sampled evenly, each lasting as long as the cycles it stands for;
// a Clear after the last cycle gives a last frame of the cleared picture. A file that passes
// maxBytes while it is made starts again with fewer frames, each standing for more cycles: what
// it holds never passes maxBytes by more than a frame.
class AnimationMaker {
public:
    // The run must outlive the maker and not change meanwhile.
    AnimationMaker(const RunRecording& run, int maxFrames, std::size_t maxBytes);
    ~AnimationMaker();
    AnimationMaker(const AnimationMaker&) = delete;
    AnimationMaker& operator=(const AnimationMaker&) = delete;

    // Adds the next frame, reporting the share done; true once the file is whole (or the run has
    // nothing to show). Throws platform::FileError, in words, when the file cannot be made.
    bool Step(platform::TaskProgress& progress);
    // The file, once Step has returned true; empty when the run has nothing to show.
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

private:
    // Starts the file over with `frames` frames: which kept pictures they show, and for how long.
    void plan(int frames);
    // The time from cycle 1 to `moment`, in ms: the intervals of the cycles after the first up to
    // it, and the last interval for each moment after the last cycle.
    std::int64_t timeTo(std::int64_t moment) const;

    const RunRecording& run_;
    std::size_t maxBytes_;
    int frames_ = 0;
    std::vector<std::size_t> wanted_;  // frame k shows kept moment wanted_[k]
    std::vector<std::int64_t> delays_; // in ms
    std::size_t next_ = 0;             // the next frame to add
    std::unique_ptr<platform::Surface> picture_;
    std::unique_ptr<platform::AnimationFile> file_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace mainwindow
