#pragma once

#include "colorvalue.h"
#include "dotqueue.h"
#include "form1design.h"
#include "keptpictures.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mainwindow {

// What a run drew, from its Start: its pictures at evenly spread cycles (KeptPictures) and how long
// each cycle stayed on the screen, so that saving it as an animation only encodes.
class RunRecording {
public:
    // The kept pictures: four times as many as an animation shows, so that a save picks its frames
    // nearly evenly from them, whatever the stride; at most KeptBytes of them, counted with what
    // their lists hold in reserve, so that a larger area keeps fewer rather than more memory.
    static constexpr int KeptCount = 4 * design::MaxAnimationFrames;
    static constexpr std::size_t KeptBytes = 64 << 20;

    // Keeps at most keptCount pictures on the stride, within keptBytes.
    explicit RunRecording(int keptCount = KeptCount, std::size_t keptBytes = KeptBytes);

    // A run starts on a drawing area of width by height pixels cleared to `background`.
    void Begin(int width, int height, std::int32_t dotSize, platform::ColorValue background);
    // A cycle drew the cells that `dots` flushed last into `picture`, in colour two and colour one,
    // `interval` ms after the one before (or after Start); `world` is as it left it.
    void Cycle(std::int32_t interval, platform::ColorValue colorTwo, platform::ColorValue colorOne, const DotQueue& dots,
               const sim::AntWorld& world, const platform::Surface& picture);
    // The picture is about to be cleared after the last cycle.
    void RecordClear(const sim::AntWorld& world, const platform::Surface& picture);
    // The run ended, with `world` and `picture` as its last cycle left them: nothing more is
    // recorded until the next Begin.
    void End(const sim::AntWorld& world, const platform::Surface& picture);
    // Keeps the picture of the last cycle before a save; End and Clear do so themselves.
    void KeepLast(const sim::AntWorld& world, const platform::Surface& picture);
    // The time the last cycle stays on the screen, in ms: up to the next cycle.
    void setLastInterval(std::int32_t interval) { lastInterval_ = interval; }

    bool running() const { return running_; }
    // Why the run's pictures are lost (memory ran out while keeping them), in words; empty while
    // they are kept. The run goes on, and nothing more is kept until the next Begin.
    const std::string& lost() const { return lost_; }
    std::int64_t cycleCount() const { return cycles_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const KeptPictures& pictures() const { return pictures_; }

private:
    friend class AnimationMaker;
    // Runs part of the keeping; a failure loses the pictures, and their memory with them.
    template <class Part>
    void keep(Part&& part);
    struct Entry {
        std::int64_t firstCycle; // 1-based
        std::int64_t count;
        std::int32_t interval;
    };
    bool running_ = false;
    int width_ = 0;
    int height_ = 0;
    platform::ColorValue background_ = 0;
    std::int64_t cycles_ = 0;
    std::int32_t lastInterval_ = 0;
    std::vector<Entry> entries_; // the cycles' intervals, runs of one interval as one entry
    KeptPictures pictures_;
    std::string lost_;
};

} // namespace mainwindow
