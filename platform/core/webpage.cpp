#include "webpage.h"

#include "pagefocus.h"
#include "pagescale.h"
#include "translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>
#include <utility>

namespace platform::webpage {

namespace {

using emscripten::val;

// Writes the page's title at most every Gap, the last one always; the user's input and changes of
// size open the way for the next one at once.
class TitleWriter : public QObject {
public:
    static constexpr int Gap = 500;

    TitleWriter()
    {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &TitleWriter::write);
        qApp->installEventFilter(this);
    }

    void set(const QString& title, QObject& owner, std::function<void()> shown)
    {
        wanted_ = title;
        owner_ = &owner;
        shown_ = std::move(shown);
        if (timer_.isActive())
            return;
        if (open_ || !written_.isValid() || written_.elapsed() >= Gap)
            write();
        else
            timer_.start(static_cast<int>(Gap - written_.elapsed()));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchEnd:
        case QEvent::Resize:
            // What the window showed before the input is its title when the input is taken.
            if (timer_.isActive()) {
                timer_.stop();
                write();
            }
            open_ = true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void write()
    {
        val::global("document").set("title", wanted_.toStdString());
        written_.start();
        open_ = false;
        if (owner_ && shown_)
            shown_();
    }

    QTimer timer_;
    QElapsedTimer written_;
    QString wanted_;
    QPointer<QObject> owner_;
    std::function<void()> shown_;
    bool open_ = false;
};

// Qt hands the browser the whole window's pixels at every update, however little of it changed:
// at 50 cycles a second a good part of what a run costs the browser. The page is told what the
// window's widgets painted, and copies and puts only that: Qt copies its image into the canvas's
// image data (`set`) just before it puts that on the canvas (`putImageData`).
EM_JS(void, AddDamage, (int left, int top, int width, int height), {
    const ratio = window.devicePixelRatio;
    const damage = [Math.floor(left * ratio), Math.floor(top * ratio),
                    Math.ceil((left + width) * ratio), Math.ceil((top + height) * ratio)];
    const d = Module.vemmickDamage;
    Module.vemmickDamage = d ? [Math.min(d[0], damage[0]), Math.min(d[1], damage[1]),
                                Math.max(d[2], damage[2]), Math.max(d[3], damage[3])] : damage;
});

EM_JS(void, PutOnlyDamage, (), {
    const damaged = image => {
        const d = Module.vemmickDamage;
        return d && [Math.max(0, d[0]), Math.max(0, d[1]), Math.min(image.width, d[2]), Math.min(image.height, d[3])];
    };
    const copyOnlyDamage = image => {
        const data = image.data;
        const set = Uint8ClampedArray.prototype.set;
        const row = image.width * 4;
        data.set = (source, offset = 0) => {
            const d = damaged(image);
            if (!d || offset !== 0 || source.length !== data.length)
                return set.call(data, source, offset);
            for (let y = d[1]; y < d[3]; ++y)
                set.call(data, source.subarray(y * row + d[0] * 4, y * row + d[2] * 4), y * row + d[0] * 4);
        };
    };
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function(image, x, y, ...dirty) {
        const qtWindow = this.canvas.closest && this.canvas.closest('.qt-window');
        if (dirty.length || !qtWindow || !qtWindow.classList.contains('maximized'))
            return put.call(this, image, x, y, ...dirty);
        if (!Object.hasOwn(image.data, 'set'))
            copyOnlyDamage(image);
        const d = damaged(image);
        Module.vemmickDamage = null;
        if (!d)
            return put.call(this, image, x, y);
        return put.call(this, image, x, y, d[0], d[1], Math.max(0, d[2] - d[0]), Math.max(0, d[3] - d[1]));
    };
});

// Tells the page what each paint of the window's widgets covered.
class DamageReporter : public QObject {
public:
    explicit DamageReporter(QWidget& window)
        : window_(window)
    {
        PutOnlyDamage();
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window() == &window_) {
                const QRect painted = static_cast<QPaintEvent*>(event)->rect().translated(widget->mapTo(&window_, QPoint()));
                AddDamage(painted.x(), painted.y(), painted.width(), painted.height());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

std::string& ProgramTitle()
{
    static std::string title;
    return title;
}

// Hands the file to the browser: into its save dialog where it has one, else as a download. The
// dialog needs the user's click or key of the last moments: without one, the file goes as a
// download too. A cancelled dialog saves nothing, silently; a file the browser could not write
// calls SaveFailed.
EM_JS(void, SaveInBrowser, (const char* bytes, int size, const char* name, const char* type), {
    const file = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: UTF8ToString(type)});
    const fileName = UTF8ToString(name);
    const download = () => {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(file);
        link.download = fileName;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    };
    if (!window.showSaveFilePicker)
        return download();
    const extension = fileName.slice(fileName.lastIndexOf('.'));
    window.showSaveFilePicker({suggestedName: fileName, types: [{accept: {[file.type]: [extension]}}]}).then(
        async handle => {
            try {
                const writable = await handle.createWritable();
                await writable.write(file);
                await writable.close();
            } catch (error) {
                Module.vemmickSaveFailed(fileName, String(error && error.message || error));
            }
        },
        error => {
            if (!error || error.name !== 'AbortError')
                download();
        });
});

// Whether the browser's save dialog would refuse to open now: it opens only shortly after the
// user's click or key.
EM_JS(bool, SaveDialogNeedsInput, (), {
    return !!window.showSaveFilePicker && !!navigator.userActivation && !navigator.userActivation.isActive;
});

void SaveFailed(const std::string& name, const std::string& reason)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromStdString(ProgramTitle()),
                                QString::fromStdString(Fill(Tr("WebPage", "The file could not be saved as\n%1\n\n%2"), {name, reason})),
                                QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

std::function<void()>& PendingRefusal()
{
    static std::function<void()> refused;
    return refused;
}

// Called by the page when the browser turns down a picture for the clipboard.
void ClipboardRefused()
{
    if (auto refused = std::exchange(PendingRefusal(), nullptr))
        refused();
}

// Hands the PNG to the browser's clipboard; false where the browser has no clipboard for pictures.
// A refusal that comes later (the page not allowed to write there) calls ClipboardRefused. The
// write waits for the key that asked for it to end: a copy key's own copy in the browser, which Qt
// cancels only once it has handled the key, would have WebKit refuse the page's write beside it.
EM_JS(bool, OfferToClipboard, (const char* png, int size), {
    if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem === 'undefined')
        return false;
    const blob = new Blob([HEAPU8.slice(png, png + size)], {type: 'image/png'});
    setTimeout(() => navigator.clipboard.write([new ClipboardItem({'image/png': blob})]).catch(() => Module.vemmickClipboardRefused()));
    return true;
});

} // namespace

EMSCRIPTEN_BINDINGS(vemmick_webpage)
{
    emscripten::function("vemmickClipboardRefused", &ClipboardRefused);
    emscripten::function("vemmickSaveFailed", &SaveFailed);
}

void NameProgram(const std::string& title) { ProgramTitle() = title; }

void FillPage(QWidget& window)
{
    FitPageTo(window.width(), window.height());
    KeepKeysInPage();
    static DamageReporter damage(window);
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.showMaximized();
}

void SetTitle(const std::string& title, QObject& owner, std::function<void()> shown)
{
    static TitleWriter writer;
    writer.set(QString::fromStdString(title), owner, std::move(shown));
}

void OfferFile(std::vector<std::uint8_t> bytes, const std::string& name)
{
    const std::string fileName = QFileInfo(QString::fromStdString(name)).fileName().toStdString();
    const std::string type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(fileName), QMimeDatabase::MatchExtension).name().toStdString();
    const auto file = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    const auto save = [file, fileName, type] {
        SaveInBrowser(reinterpret_cast<const char*>(file->data()), static_cast<int>(file->size()), fileName.c_str(), type.c_str());
    };
    if (!SaveDialogNeedsInput())
        return save();
    // A file made long after the user asked for it (a long animation): the browser's dialog opens
    // from the click or key that answers this.
    auto* box = new QMessageBox(QMessageBox::Information, QString::fromStdString(ProgramTitle()),
                                QString::fromStdString(Fill(Tr("WebPage", "%1 is ready to be saved."), {fileName})),
                                QMessageBox::Save | QMessageBox::Cancel, QApplication::activeWindow());
    box->setDefaultButton(QMessageBox::Save);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::buttonClicked, box, [box, save](QAbstractButton* button) {
        if (box->standardButton(button) == QMessageBox::Save)
            save();
    });
    box->open();
    box->button(QMessageBox::Save)->setFocus(); // Return answers it, as Space does
}

void CopyPicture(const QByteArray& png, std::function<void()> refused)
{
    PendingRefusal() = std::move(refused);
    if (!OfferToClipboard(png.constData(), static_cast<int>(png.size())))
        ClipboardRefused();
}

} // namespace platform::webpage
