#include "animationmaker.h"

#include "backgroundtask.h"
#include "runrecording.h"

#include <algorithm>

namespace mainwindow {

namespace {

// GIF counts time in hundredths of a second, and every interval is a whole number of them.
int Hundredths(std::int64_t ms) { return static_cast<int>(std::min<std::int64_t>(ms / 10, 0xFFFF)); }

} // namespace

AnimationMaker::AnimationMaker(const RunRecording& run, int maxFrames, std::size_t maxBytes) : run_(run), maxBytes_(maxBytes)
{
    plan(maxFrames);
}

AnimationMaker::~AnimationMaker() = default;

void AnimationMaker::plan(int frames)
{
    // The moments that frames can show: the kept cycles, the last cycle, and the cleared picture
    // when a Clear came after it. Frame j (0-based) shows kept moment chosen(j), from the first to
    // the last, evenly spaced.
    const std::vector<std::int64_t> moments = run_.pictures_.Moments();
    const auto count = static_cast<std::int64_t>(moments.size());
    frames_ = static_cast<int>(std::min<std::int64_t>(frames, count));
    next_ = 0;
    wanted_.assign(static_cast<std::size_t>(frames_), 0);
    delays_.assign(static_cast<std::size_t>(frames_), 0);
    if (frames_ == 0)
        return;
    const auto chosen = [&](std::int64_t j) { return frames_ == 1 ? count - 1 : j * (count - 1) / (frames_ - 1); };
    for (int j = 0; j < frames_; ++j)
        wanted_[static_cast<std::size_t>(j)] = static_cast<std::size_t>(chosen(j));

    // A frame lasts from its moment to the next frame's: the intervals of the cycles between, the
    // last one up to the next cycle that has not come yet.
    for (std::size_t j = 0; j < wanted_.size(); ++j) {
        const std::int64_t until = j + 1 < wanted_.size() ? moments[wanted_[j + 1]] : moments.back() + 1;
        delays_[j] = timeTo(until) - timeTo(moments[wanted_[j]]);
    }
    picture_ = std::make_unique<platform::Surface>();
    picture_->Resize(run_.width_, run_.height_, run_.background_);
    file_ = std::make_unique<platform::AnimationFile>(run_.width_, run_.height_);
}

std::int64_t AnimationMaker::timeTo(std::int64_t moment) const
{
    std::int64_t time = 0;
    const std::int64_t lastCycle = std::min(moment, run_.cycles_);
    for (const RunRecording::Entry& entry : run_.entries_) {
        const std::int64_t from = std::max<std::int64_t>(entry.firstCycle, 2);
        const std::int64_t to = std::min(entry.firstCycle + entry.count - 1, lastCycle);
        if (to >= from)
            time += (to - from + 1) * entry.interval;
    }
    return time + std::max<std::int64_t>(0, moment - run_.cycles_) * run_.lastInterval_;
}

bool AnimationMaker::Step(platform::TaskProgress& progress)
{
    if (next_ >= wanted_.size())
        return true;
    run_.pictures_.Draw(
        *picture_, wanted_,
        [&](std::size_t k) {
            file_->AddFrame(*picture_, Hundredths(delays_[k]));
            return false;
        },
        next_);
    ++next_;
    progress.Report(static_cast<double>(next_) / static_cast<double>(frames_));
    if (next_ == wanted_.size())
        file_->Finish();
    // A run too busy for the size kept: fewer frames, each standing for more cycles. Told as soon
    // as the file passes the size, so that it never grows much past it.
    if (file_->size() > maxBytes_ && frames_ > 1) {
        const double whole = static_cast<double>(file_->size()) * frames_ / static_cast<double>(next_);
        plan(std::max(1, std::min(frames_ - 1, static_cast<int>(frames_ * (static_cast<double>(maxBytes_) / whole) * 0.95))));
        return false;
    }
    if (next_ < wanted_.size())
        return false;
    bytes_ = file_->TakeBytes();
    file_.reset();
    return true;
}

} // namespace mainwindow
