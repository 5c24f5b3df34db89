#include "pendingfile.h"

#include "picturefile.h"

#include <QCoreApplication>
#include <QSaveFile>

#ifdef Q_OS_WASM
#include "webpage.h"
#endif

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <utility>

namespace platform {

namespace {

// Small enough that a Cancel is taken up soon on a slow disk, large enough to cost nothing.
constexpr std::size_t BlockBytes = std::size_t{1} << 20;

struct Hook {
    std::function<void()> copy()
    {
        const std::lock_guard lock(mutex);
        return run;
    }
    std::mutex mutex;
    std::function<void()> run;
};

Hook& BlockHook()
{
    static Hook hook;
    return hook;
}

// Waits until what was written to the file is on the disk. Throws FileError.
void Sync(QSaveFile& file)
{
    if (!file.flush())
        throw FileError(file.errorString().toStdString());
#ifdef Q_OS_WIN
    const bool synced = _commit(file.handle()) == 0;
#else
    const bool synced = fsync(file.handle()) == 0;
#endif
    if (!synced)
        throw FileError(qt_error_string(errno).toStdString());
}

} // namespace

PendingFile::PendingFile(const std::string& path) : path_(path) {}

PendingFile::~PendingFile() = default;

void PendingFile::SetBlockHook(std::function<void()> hook)
{
    const std::lock_guard lock(BlockHook().mutex);
    BlockHook().run = std::move(hook);
}

void PendingFile::Write(std::vector<std::uint8_t> bytes, const std::function<bool()>& stop)
{
    written_ = false;
#ifdef Q_OS_WASM
    if (stop && stop())
        return;
    kept_ = std::move(bytes); // a large file is copied once, not again here
#else
    // Made, written and, but for a whole file, destroyed on this thread; a whole one belongs to
    // the application's thread from then on, where Commit puts it in place.
    auto file = std::make_unique<QSaveFile>(QString::fromStdString(path_));
    if (!file->open(QIODevice::WriteOnly))
        throw FileError(file->errorString().toStdString());
    for (std::size_t at = 0;; at += BlockBytes) {
        if (stop && stop())
            return; // the part written goes with the file
        if (at >= bytes.size())
            break;
        if (const std::function<void()> hook = BlockHook().copy())
            hook();
        const auto size = static_cast<qint64>(std::min(BlockBytes, bytes.size() - at));
        if (file->write(reinterpret_cast<const char*>(bytes.data() + at), size) != size)
            throw FileError(file->errorString().toStdString());
    }
    // A failure to reach the disk is one of the file's too: commit would take it for success.
    Sync(*file);
    if (const QCoreApplication* application = QCoreApplication::instance())
        file->moveToThread(application->thread());
    file_ = std::move(file);
#endif
    written_ = true;
}

void PendingFile::Commit()
{
    if (!written_)
        throw FileError("the file was not written");
    written_ = false;
#ifdef Q_OS_WASM
    webpage::OfferFile(std::exchange(kept_, {}), path_);
#else
    const std::unique_ptr<QSaveFile> file = std::move(file_);
    if (!file->commit())
        throw FileError(file->errorString().toStdString());
#endif
}

void SaveBytes(std::vector<std::uint8_t> bytes, const std::string& path)
{
    PendingFile file(path);
    file.Write(std::move(bytes));
    file.Commit();
}

} // namespace platform
