#include "backgroundtask.h"

#include "errors.h"
#include "form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressDialog>
#include <QTimer>

#include <chrono>
#include <utility>

namespace platform {

namespace {
constexpr int ShowAfterMs = 500;
constexpr int PollMs = 50;
constexpr int Steps = 1000;
// In the browser, the window's one thread gives the work this long before it paints and takes input.
constexpr std::chrono::milliseconds SliceTime{15};
} // namespace

// Holds back the owner window's close while the task runs.
class BackgroundTask::CloseGuard : public QObject {
public:
    explicit CloseGuard(BackgroundTask& task) : task_(task) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !task_.Busy())
            return QObject::eventFilter(watched, event);
        event->ignore();
        task_.closeAfterwards();
        return true;
    }

private:
    BackgroundTask& task_;
};

BackgroundTask::BackgroundTask(Form& owner) : owner_(owner), closeGuard_(std::make_unique<CloseGuard>(*this))
{
    owner_.widget().installEventFilter(closeGuard_.get());
}

BackgroundTask::~BackgroundTask()
{
    if (progress_)
        progress_->cancelled_ = true;
    if (thread_.joinable())
        thread_.join();
    delete dialog_.data(); // with its poll timer: neither may call on this object any more
}

void BackgroundTask::Start(const std::string& label, std::function<bool(TaskProgress&)> work,
                           std::function<void(const std::string&)> done)
{
    if (Busy())
        return;
    busy_ = true;
    progress_ = std::make_shared<TaskProgress>();
    done_ = std::move(done);
    error_.clear();
    ended_ = false;
    closeWhenDone_ = false;
    // The window owns the progress bar and the bar its poll timer, until finish lets them go.
    dialog_ = new QProgressDialog(&owner_.widget());
    QProgressDialog& dialog = *dialog_;
    dialog.setWindowTitle(QString::fromStdString(label));
    dialog.setLabelText(QString::fromStdString(label));
    dialog.setRange(0, Steps);
    dialog.setMinimumDuration(ShowAfterMs);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setValue(0);
    QObject::connect(&dialog, &QProgressDialog::canceled, [progress = progress_] { progress->cancelled_ = true; });
    // The window's thread looks in on the task: the progress bar follows, and the end is taken up
    // there, so that done runs between the window's own handlers.
    poll_ = new QTimer(dialog_);
    QObject::connect(poll_, &QTimer::timeout, dialog_, [this] {
        if (work_)
            runSlices();
        if (ended_)
            finish();
        else
            dialog_->setValue(static_cast<int>(progress_->done_.load() * (Steps - 1)));
    });
    if (slices_) {
        work_ = std::move(work);
        poll_->start(0);
    } else {
        poll_->start(PollMs);
        thread_ = std::thread([this, work = std::move(work)] { runAll(work); });
    }
}

bool BackgroundTask::attempt(const std::function<void()>& part)
{
    error_ = Attempt(part);
    return error_.empty();
}

void BackgroundTask::runAll(const std::function<bool(TaskProgress&)>& work)
{
    attempt([&] {
        while (!work(*progress_) && !progress_->Cancelled()) {
        }
    });
    ended_ = true;
}

void BackgroundTask::runSlices()
{
    const auto until = std::chrono::steady_clock::now() + SliceTime;
    bool more = true;
    if (!attempt([&] {
            while (more && !progress_->Cancelled() && std::chrono::steady_clock::now() < until)
                more = !work_(*progress_);
        }))
        more = false;
    if (!more || progress_->Cancelled()) {
        work_ = nullptr;
        ended_ = true;
    }
}

void BackgroundTask::finish()
{
    if (thread_.joinable())
        thread_.join();
    busy_ = false;
    // The user's last word: a Cancel comes only through this thread, and none can come after it.
    const bool cancelled = progress_->Cancelled();
    // Called from the poll timer's own signal: the timer and the progress bar go once it has returned.
    poll_->stop();
    dialog_->hide();
    dialog_->deleteLater();
    dialog_ = nullptr;
    poll_ = nullptr;
    auto done = std::move(done_);
    if (!cancelled && done)
        done(error_);
    if (std::exchange(closeWhenDone_, false))
        owner_.widget().close();
}

void BackgroundTask::closeAfterwards()
{
    closeWhenDone_ = true;
    // What the window waits for, at once rather than after the usual delay.
    if (dialog_)
        dialog_->show();
}

void BackgroundTask::Wait()
{
    while (Busy())
        QCoreApplication::processEvents(QEventLoop::AllEvents, PollMs);
}

} // namespace platform
