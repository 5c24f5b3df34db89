#pragma once

#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class QObject;
class QProgressDialog;
class QTimer;

namespace platform {

class Form;

// What a task tells, and is told by, the window that started it.
class TaskProgress {
public:
    // 0 <= done <= 1: the share of the work done so far.
    void Report(double done) { done_.store(done, std::memory_order_relaxed); }
    // The user asked to stop: the work should end soon, its result unused.
    bool Cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

private:
    friend class BackgroundTask;
    std::atomic<double> done_{0};
    std::atomic<bool> cancelled_{false};
};

// Work that would hold up the window, done while the window goes on: on a thread of its own, or
// in the browser, which gives a program one thread, in slices between the window's events. When
// it takes longer than half a second, a progress bar shows in a window of its own with Cancel.
// One task at a time. A window closed meanwhile stays open, with the progress bar in view, until
// the task has ended and its done has run, and then closes: nothing the user asked for is dropped
// unsaid.
class BackgroundTask {
public:
    explicit BackgroundTask(Form& owner);
    // A task still running is cancelled and waited for.
    ~BackgroundTask();
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // Calls work(progress), a slice of the work each time, until it returns true (each slice
    // short, a frame of an animation, so that the window stays quick where it shares their
    // thread: in the browser, slices follow one another for up to 15 ms between the window's
    // events, and a slice that takes longer, a frame of every cell of a large area, holds the
    // window up that long);
    // then done(error) in the window's thread, error empty on success and otherwise what work
    // threw as its reason; nothing when the user cancelled, at any moment up to done: what done
    // would keep is not kept then. label: what the progress bar says.
    void Start(const std::string& label, std::function<bool(TaskProgress&)> work, std::function<void(const std::string&)> done);
    bool Busy() const { return busy_; }
    // For tests: waits until the task has ended and its done has run.
    void Wait();
    // For tests: the browser's way (slices on the window's thread) or a thread of its own, for
    // the tasks started from now on. Where threads run, a thread is the default.
    static void RunInSlices(bool slices) { slices_ = slices; }

private:
    // Runs part of the work; keeps what it threw as the task's failure. False after a throw.
    bool attempt(const std::function<void()>& part);
    // Runs work to its end, or to a Cancel.
    void runAll(const std::function<bool(TaskProgress&)>& work);
    // In the browser: the slices that fit in one turn of the window's events.
    void runSlices();
    void finish();
    // The window asked to close: it closes once the task has ended.
    void closeAfterwards();
    class CloseGuard;
#ifdef Q_OS_WASM
    static inline bool slices_ = true;
#else
    static inline bool slices_ = false;
#endif
    Form& owner_;
    bool busy_ = false;
    std::thread thread_;
    std::function<bool(TaskProgress&)> work_; // in the browser, for the next slices
    std::shared_ptr<TaskProgress> progress_;
    QPointer<QProgressDialog> dialog_; // belongs to the owner's window
    QTimer* poll_ = nullptr;           // belongs to dialog_
    std::unique_ptr<QObject> closeGuard_;
    bool closeWhenDone_ = false;

    std::function<void(const std::string&)> done_;
    std::string error_;
    std::atomic<bool> ended_{false};
};

} // namespace platform
