#include "animate.h"
#include "backgroundtask.h"
#include "gifreader.h"
#include "runcycle.h"
#include "runrecording.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <optional>
#include <vector>

using namespace testing_gif;
using platform::ColorValue;

namespace {

constexpr ColorValue Background = platform::RGB(255, 255, 255);
constexpr ColorValue Black = platform::RGB(0, 0, 0);

// What the window does in a cycle, or between two.
struct Cycle {
    int steps;
    int interval;
    ColorValue two = Background;
    ColorValue one = Black;
    bool clearBefore = false;
};

// A run on a width by height area at dot 3, cycle by cycle through the window's own path: kept in
// `recording` when there is one, else each cycle's picture kept whole, the reference.
class RunOf {
public:
    RunOf(int width, int height) : width_(width), height_(height)
    {
        world_.setDotSize(3);
        mainwindow::StartRun(world_, dots_, static_cast<float>(width), static_cast<float>(height));
        picture_.Resize(width, height, Background);
        for (platform::Surface& swatch : swatches_)
            swatch.Resize(3, 3, Background);
    }
    // afterCycle(n, world, picture) runs after the n-th cycle (from 1) is recorded.
    using AfterCycle = std::function<void(std::size_t, const sim::AntWorld&, const platform::Surface&)>;
    void Play(const std::vector<Cycle>& cycles, bool clearAtEnd, mainwindow::RunRecording* recording, const AfterCycle& afterCycle = {})
    {
        if (recording)
            recording->Begin(width_, height_, 3, Background);
        for (const Cycle& cycle : cycles) {
            if (cycle.clearBefore)
                Clear(recording);
            swatches_[0].Fill(cycle.two);
            swatches_[1].Fill(cycle.one);
            const platform::DeviceContext swatch[2] = {{&swatches_[0]}, {&swatches_[1]}};
            mainwindow::RunCycle(world_, dots_, {&picture_}, swatch, cycle.steps);
            if (recording)
                recording->Cycle(cycle.interval, cycle.two, cycle.one, dots_, world_, picture_);
            if (recording && afterCycle)
                afterCycle(static_cast<std::size_t>(&cycle - cycles.data()) + 1, world_, picture_);
            if (!recording)
                pictures.push_back(picture_.image().copy(0, 0, width_, height_));
        }
        if (clearAtEnd) {
            Clear(recording);
            pictures.push_back(picture_.image().copy(0, 0, width_, height_));
        }
        if (recording)
            recording->End(world_, picture_);
    }
    std::vector<QImage> pictures; // after each cycle, and after a Clear at the end

private:
    void Clear(mainwindow::RunRecording* recording)
    {
        if (recording)
            recording->RecordClear(world_, picture_);
        picture_.Fill(Background);
    }
    int width_, height_;
    sim::AntWorld world_;
    mainwindow::DotQueue dots_;
    platform::Surface picture_;
    platform::Surface swatches_[2];
};

QByteArray Animation(const mainwindow::RunRecording& recording, int frames = 100000)
{
    const std::vector<std::uint8_t> bytes = testing_animation::Animate(recording, frames, 50'000'000);
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// Every kept picture is the replay's picture of its cycle (or of the Clear after the last).
void ExpectThePicturesOf(const mainwindow::RunRecording& recording, const std::vector<QImage>& pictures)
{
    const std::vector<std::int64_t> moments = recording.pictures().Moments();
    std::vector<std::size_t> all(moments.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    platform::Surface picture;
    picture.Resize(recording.width(), recording.height(), Background);
    std::size_t drawn = 0;
    recording.pictures().Draw(picture, all, [&](std::size_t k) {
        EXPECT_TRUE(picture.image().copy(0, 0, recording.width(), recording.height()) == pictures[static_cast<std::size_t>(moments[k] - 1)])
            << "moment " << moments[k];
        return ++drawn > 0;
    });
    EXPECT_EQ(drawn, moments.size());
}

} // namespace

// Few cells and many, a colour one and a colour two changed, a Clear during the run and one
// after it: every picture kept, on the stride or for the end, is the replay's picture of its
// cycle, pixel for pixel, whether the number of frames or their memory thinned them.
TEST(KeptPicturesTest, EveryKeptPictureIsTheReplaysPictureOfItsCycle)
{
    constexpr ColorValue Red = platform::RGB(255, 0, 0), Blue = platform::RGB(0, 0, 255);
    std::vector<Cycle> cycles;
    for (int i = 1; i <= 150; ++i) {
        Cycle cycle{i <= 30 ? 1 + i % 4 : i <= 60 ? 2000 : i <= 100 ? 40 : 3, 20};
        cycle.one = i >= 45 ? Red : Black;
        cycle.two = i >= 80 && i < 120 ? Blue : Background;
        cycle.clearBefore = i == 20 || i == 70;
        cycles.push_back(cycle);
    }
    RunOf replay(61, 46); // 20 by 15 cells
    replay.Play(cycles, true, nullptr);

    for (const auto& [keptFrames, keptBytes] : {std::pair{11, std::size_t{1} << 20}, std::pair{1000, std::size_t{3000}}, std::pair{1000, std::size_t{1} << 20}}) {
        mainwindow::RunRecording recording(keptFrames, keptBytes);
        RunOf(61, 46).Play(cycles, true, &recording);
        const mainwindow::KeptPictures& kept = recording.pictures();
        EXPECT_LE(kept.bytes(), keptBytes);
        const std::vector<std::int64_t> moments = kept.Moments();
        ASSERT_GE(moments.size(), 4U);
        ASSERT_LE(moments.size(), static_cast<std::size_t>(keptFrames) + 2);
        EXPECT_EQ(moments[moments.size() - 2], 150);
        EXPECT_EQ(moments.back(), 151); // the Clear after the last cycle
        for (std::size_t i = 0; i + 2 < moments.size(); ++i)
            EXPECT_EQ(moments[i], 1 + static_cast<std::int64_t>(i) * kept.stride());

        ExpectThePicturesOf(recording, replay.pictures);
        EXPECT_EQ(Decode(Animation(recording)).images.size(), static_cast<qsizetype>(moments.size()));
        // Five frames of them, evenly chosen, drawn from the frames before each as needed.
        const QList<QImage> five = Decode(Animation(recording, 5)).images;
        ASSERT_EQ(five.size(), 5);
        for (std::size_t j = 0; j < 5; ++j) {
            const std::int64_t moment = moments[j * (moments.size() - 1) / 4];
            EXPECT_TRUE(five[static_cast<qsizetype>(j)] == replay.pictures[static_cast<std::size_t>(moment - 1)].convertToFormat(QImage::Format_RGB32))
                << "frame " << j << " of five, moment " << moment;
        }
    }
}

// At the limit every other frame goes and the stride doubles: the kept cycles stay evenly spread
// from the first, and each frame lasts as long as the cycles it stands for, across a new interval.
TEST(KeptPicturesTest, TheStrideDoublesAtTheLimitAndFramesLastTheirCycles)
{
    mainwindow::RunRecording recording(8, std::size_t{1} << 20);
    std::vector<Cycle> cycles;
    for (int i = 1; i <= 100; ++i)
        cycles.push_back({1, i <= 50 ? 20 : 100, Background, Black, i == 10 || i == 75});
    RunOf(61, 46).Play(cycles, false, &recording);
    RunOf replay(61, 46);
    replay.Play(cycles, false, nullptr);
    ExpectThePicturesOf(recording, replay.pictures);

    EXPECT_EQ(recording.pictures().stride(), 16);
    EXPECT_EQ(recording.pictures().Moments(), (std::vector<std::int64_t>{1, 17, 33, 49, 65, 81, 97, 100}));
    const QList<int> delays = Delays(Animation(recording));
    EXPECT_EQ(delays, (QList<int>{320, 320, 320, 1520, 1600, 1600, 300, 100}));
}

// A save's copy of the run, taken as the window takes it, stays the run up to its moment while
// the live run goes on, thins its pictures and changes its colours: the copy's animation is the
// same bytes before and after.
TEST(KeptPicturesTest, ASavesCopyStaysWholeWhileTheRunThins)
{
    mainwindow::RunRecording recording(8, std::size_t{1} << 20);
    std::vector<Cycle> cycles;
    for (int i = 1; i <= 100; ++i)
        cycles.push_back({i % 7 == 0 ? 300 : 2, 20, Background, i > 40 ? platform::RGB(255, 0, 0) : Black, i == 30});
    std::optional<mainwindow::RunRecording> copy;
    QByteArray atCopy;
    std::int64_t strideAtCopy = 0;
    RunOf(61, 46).Play(cycles, false, &recording, [&](std::size_t cycle, const sim::AntWorld& world, const platform::Surface& picture) {
        if (cycle != 12)
            return;
        copy = recording;
        copy->KeepLast(world, picture);
        copy->setLastInterval(20);
        atCopy = Animation(*copy);
        strideAtCopy = recording.pictures().stride();
    });
    ASSERT_TRUE(copy);
    EXPECT_GT(recording.pictures().stride(), strideAtCopy) << "the live run thinned after the copy";
    EXPECT_EQ(Animation(*copy), atCopy);
}

// A run of more colours than a byte tells apart, one new colour one a cycle, cleared once: its
// pictures, of every cell for the most part, are still those of the replay, thinned or not.
TEST(KeptPicturesTest, MoreColoursThanAByteHolds)
{
    std::vector<Cycle> cycles;
    for (int i = 1; i <= 300; ++i)
        cycles.push_back({40, 20, Background, platform::RGB(i % 256, i / 256, 7), i == 100});
    RunOf replay(61, 46);
    replay.Play(cycles, false, nullptr);
    for (const int keptFrames : {11, 1000}) {
        mainwindow::RunRecording recording(keptFrames, std::size_t{1} << 20);
        RunOf(61, 46).Play(cycles, false, &recording);
        ExpectThePicturesOf(recording, replay.pictures);
    }
}
