#include "backgroundtask.h"
#include "form.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

using namespace platform;

namespace {

// Each way of running long work: on a thread, and in slices on the window's thread.
struct Task : ::testing::TestWithParam<bool> {
    Form form{"Task", 8520, 6105};
    BackgroundTask task{form};
    std::atomic<int> calls = 0;
    // Calls that began once the task was cancelled.
    std::atomic<int> callsAfterCancel = 0;
    // The window's event loop has run a timer since the task started.
    std::atomic<bool> windowWentOn = false;
    std::string result = "not done";

    void SetUp() override { BackgroundTask::RunInSlices(GetParam()); }
    void TearDown() override { BackgroundTask::RunInSlices(false); }
    // Work of at least `slices` calls of 2 ms that ends only once the window has gone on.
    void start(int slices, bool fails = false)
    {
        QTimer::singleShot(0, [this] { windowWentOn = true; });
        task.Start(
            "Working",
            [this, slices, fails](TaskProgress& progress) {
                callsAfterCancel += progress.Cancelled();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                progress.Report(std::min(1.0, static_cast<double>(++calls) / slices));
                if (fails && calls == slices)
                    throw std::runtime_error("the disk is full");
                return calls >= slices && windowWentOn;
            },
            [this](const std::string& error) { result = error; });
    }
};

TEST_P(Task, RunsWhileTheWindowGoesOnThenSaysDone)
{
    start(50);
    EXPECT_TRUE(task.Busy());
    task.Wait();
    EXPECT_FALSE(task.Busy());
    EXPECT_GE(calls, 50);
    EXPECT_EQ(result, "");
}

TEST_P(Task, AThrowIsTheFailureItsDoneIsTold)
{
    start(3, true);
    task.Wait();
    EXPECT_EQ(result, "the disk is full");
}

// No slice of the work begins after a Cancel: on a thread, but for the one that the Cancel may
// meet between the check and the call.
TEST_P(Task, CancelStopsTheWorkAndItsDone)
{
    start(100'000);
    QProgressDialog* bar = nullptr;
    while (!(bar = form.widget().findChild<QProgressDialog*>()) || calls < 3)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    bar->findChild<QPushButton*>()->click();
    task.Wait();
    EXPECT_LE(callsAfterCancel, GetParam() ? 0 : 1);
    EXPECT_EQ(result, "not done");
    start(2);
    task.Wait();
    EXPECT_EQ(result, "");
}

INSTANTIATE_TEST_SUITE_P(BackgroundTask, Task, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InSlices" : "OnAThread"; });

} // namespace
