#include "animate.h"
#include "backgroundtask.h"
#include "failingallocation.h"
#include "form1fixture.h"
#include "gifreader.h"
#include "pendingfile.h"
#include "picturefile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>

using namespace testing_form1;
using namespace testing_gif;

namespace {

// The picture the simulation alone draws, step by step: every flip paints its cell's dot in the
// colour of the cell's new state, as the user has the colours at that step.
class ReferencePicture {
public:
    explicit ReferencePicture(const mainwindow::Form1& form)
        : image_(static_cast<int>(form.picDest.ScaleWidth()), static_cast<int>(form.picDest.ScaleHeight()), QImage::Format_RGB32)
        , background_(form.picDest.BackColor()), size_(form.dotSize())
    {
        world_.setDotSize(size_);
        world_.ResetWorld(form.picDest.ScaleWidth(), form.picDest.ScaleHeight());
        Clear();
    }
    void Clear() { image_.fill(platform::ToPixel(background_)); }
    void Steps(int steps, ColorValue colorTwo, ColorValue colorOne)
    {
        for (int i = 0; i < steps; ++i)
            world_.StepAnt([&](int x, int y, int state) {
                for (int py = 0; py < size_; ++py)
                    for (int px = 0; px < size_; ++px)
                        image_.setPixel((x - 1) * size_ + px, (y - 1) * size_ + py, platform::ToPixel(state ? colorOne : colorTwo));
            });
    }
    QImage image() const { return image_.copy(); }

private:
    sim::AntWorld world_;
    QImage image_;
    ColorValue background_;
    int size_;
};

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Bytes(const std::vector<std::uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

} // namespace

// A paused run, cycled by hand, with a colour change, a Clear, the window made smaller and larger
// again, and a new interval and step count along the way: the saved animation has a frame for
// each cycle, the picture exactly as drawn then, each lasting up to the next cycle, and its last
// frame is the picture that Copy Picture gives now.
// Sampled down to fewer frames, for a count or a size, each kept frame still lasts as long as the
// cycles it stands for.
TEST_F(Form1Test, TheSavedAnimationIsTheRunFrameByFrame)
{
    ResizeTo(400, 24 + 150); // wide enough for a click on the palette
    Pick(form.cboSteps, "100");
    // The command shows greyed until a run has a cycle to save.
    const auto saveCommand = [&] {
        for (const QAction* action : form.widget().actions())
            if (action->text() == "Save &Animation As...")
                return action->isEnabled();
        return true;
    };
    EXPECT_FALSE(saveCommand());
    Click(form.cmdStart);
    Click(form.chkPause); // the cycles below are the only ones
    ReferencePicture reference(form);
    QList<QImage> expected;
    const auto cycle = [&] {
        reference.Steps(form.stepsPerCycle(), form.picSrc(0).BackColor(), form.picSrc(1).BackColor());
        form.Timer_Timer();
        expected << reference.image();
    };
    EXPECT_FALSE(saveCommand());
    cycle();
    EXPECT_TRUE(saveCommand());
    cycle();
    QTest::mouseClick(window(), Qt::LeftButton, {}, PaletteCell(mainwindow::design::cpOne, 0, 0)); // red
    ASSERT_EQ(form.picSrc(1).BackColor(), RGB(255, 0, 0));
    cycle();
    Click(form.cmdClear);
    reference.Clear();
    cycle();
    ResizeTo(300, 24 + 100); // the run's area stays whole in its frames
    Pick(form.cboInterval, "100");
    cycle();
    ResizeTo(400, 24 + 150);
    Pick(form.cboSteps, "10");
    cycle();
    const QList<int> delays{20, 20, 20, 100, 100, 100};

    const QTemporaryDir folder;
    const QString path = folder.filePath("run.gif");
    {
        const DialogUser user(path);
        QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        form.saveTask().Wait();
        EXPECT_EQ(user.proposed().section('/', -1), "vemmick.gif");
    }
    const Frames frames = Decode(Read(path));
    ASSERT_EQ(frames.images.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(frames.images[i] == expected[i]) << "frame " << i + 1;
    EXPECT_EQ(frames.delays, delays);
    EXPECT_TRUE(frames.images.back() == form.picDest.Image().image().convertToFormat(QImage::Format_RGB32));
    // The cycle after the click draws in the new colour one, which the frame before has nowhere.
    const auto reds = [](const QImage& f) {
        return std::count(reinterpret_cast<const QRgb*>(f.constBits()), reinterpret_cast<const QRgb*>(f.constBits()) + f.width() * f.height(), qRgb(255, 0, 0));
    };
    EXPECT_TRUE(reds(frames.images[1]) == 0 && reds(frames.images[2]) > 0);

    const Frames three = Decode(Bytes(testing_animation::Animate(form.SnapshotRun(), 3, 50'000'000)));
    ASSERT_EQ(three.images.size(), 3);
    EXPECT_TRUE(three.images[0] == expected[0] && three.images[1] == expected[2] && three.images[2] == expected[5]);
    EXPECT_EQ(three.delays, (QList<int>{40, 220, 100}));

    // Kept to a size that the six frames overrun: fewer frames, the same time.
    const auto limit = static_cast<std::size_t>(Read(path).size() * 2 / 3);
    const QByteArray smallBytes = Bytes(testing_animation::Animate(form.SnapshotRun(), 1500, limit));
    EXPECT_LE(static_cast<std::size_t>(smallBytes.size()), limit);
    const QList<int> fewer = Delays(smallBytes);
    EXPECT_LT(fewer.size(), 6);
    EXPECT_EQ(std::accumulate(fewer.begin(), fewer.end(), 0), 360);
}

namespace {

// Holds the animation's file at its first block, on the thread that writes it, until released:
// a disk as slow as the test needs.
class SlowDisk {
public:
    SlowDisk()
    {
        platform::PendingFile::SetBlockHook([state = state_] {
            state->writer = std::this_thread::get_id();
            state->writing = true;
            while (!state->released)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
    ~SlowDisk()
    {
        Release();
        platform::PendingFile::SetBlockHook({});
    }
    // True once a block waits; the window's thread goes on meanwhile.
    bool Writing() { return QTest::qWaitFor([&] { return state_->writing.load(); }, 60'000); }
    std::thread::id writer() const { return state_->writer; }
    void Release() { state_->released = true; }

private:
    struct State {
        std::atomic<bool> writing{false}, released{false};
        std::thread::id writer;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

QStringList Files(const QTemporaryDir& folder) { return QDir(folder.path()).entryList(QDir::Files); }

} // namespace

// The file is written away from the window, and a Cancel holds whenever it comes, even while the
// last block is on its way to the disk: the file of that name stays as it was, and no part of the
// new one is left. Meanwhile the command says that a save is under way.
TEST_F(Form1Test, ACancelledSaveWritesNothingWhenever)
{
    StartByHand();
    form.Timer_Timer();
    const QTemporaryDir folder;
    QFile kept(folder.filePath("run.gif"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly) && kept.write("kept") == 4 && kept.flush());
    const DialogUser user(kept.fileName());
    SlowDisk disk;
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(form.saveTask().Busy()) << "the shortcut started no save";
    ASSERT_TRUE(disk.Writing());
    EXPECT_NE(disk.writer(), std::this_thread::get_id());
    auto* progress = form.widget().findChild<QProgressDialog*>();
    ASSERT_NE(progress, nullptr);
    progress->findChild<QPushButton*>()->click();
    form.mnuSaveAnimation.Click(); // chosen again at once
    disk.Release();
    form.saveTask().Wait();
    EXPECT_EQ(Read(kept.fileName()), "kept");
    EXPECT_EQ(Files(folder), QStringList{"run.gif"});
    EXPECT_EQ(user.messages().value(1), mainwindow::design::SaveUnderWay) << "after the question to replace the file";
}

// A window closed during a save stays open, the save's progress in view, until the file is
// written, and then closes.
TEST_F(Form1Test, ClosingTheWindowFinishesTheSaveFirst)
{
    StartByHand();
    form.Timer_Timer();
    const QTemporaryDir folder;
    const QString path = folder.filePath("run.gif");
    const DialogUser user(path);
    SlowDisk disk;
    QTest::keyClick(window(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(form.saveTask().Busy()) << "the shortcut started no save";
    ASSERT_TRUE(disk.Writing());
    EXPECT_FALSE(form.widget().close());
    EXPECT_TRUE(form.widget().isVisible());
    EXPECT_TRUE(form.widget().findChild<QProgressDialog*>()->isVisible());
    disk.Release();
    form.saveTask().Wait();
    EXPECT_FALSE(form.widget().isVisible());
    EXPECT_EQ(Decode(Read(path)).images.size(), 1);
}

// Memory that runs out as a cycle keeps its picture, or as a save copies the run, stops neither
// the run nor the program: the save says why in words, and writes nothing.
TEST_F(Form1Test, MemoryRunningOutLosesTheSaveNotTheRun)
{
    StartByHand();
    form.Timer_Timer();
    const QTemporaryDir folder;
    const QString path = folder.filePath("run.gif");
    const std::string noMemory = "There is not enough memory for it.";
    const auto save = [&](bool copyFails) {
        const DialogUser user(path);
        {
            const testing_memory::NextAllocationFails copying;
            if (copyFails)
                form.mnuSaveAnimation.Click();
            EXPECT_EQ(copying.failed(), copyFails);
        }
        if (!copyFails)
            form.mnuSaveAnimation.Click();
        form.saveTask().Wait();
        return user.messages().value(0).toStdString();
    };
    EXPECT_NE(save(true).find(noMemory), std::string::npos);
    EXPECT_TRUE(Files(folder).isEmpty());
    EXPECT_TRUE(save(false).empty()) << "the run's own pictures are whole";
    ASSERT_TRUE(QFile::remove(path));

    {
        const testing_memory::NextAllocationFails keeping; // the cycle's changes, kept
        form.Timer_Timer();
        EXPECT_TRUE(keeping.failed());
    }
    const std::string caption = form.Caption();
    form.Timer_Timer();
    EXPECT_NE(form.Caption(), caption) << "the run goes on";
    EXPECT_TRUE(form.Timer.Enabled());
    EXPECT_NE(save(false).find(noMemory), std::string::npos);
    EXPECT_TRUE(Files(folder).isEmpty());
    // The next run keeps its pictures again.
    Click(form.cmdStart);
    form.Timer_Timer();
    EXPECT_TRUE(save(false).empty());
    EXPECT_EQ(Decode(Read(path)).images.size(), 1);
}
