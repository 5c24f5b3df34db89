#include "webpage.h"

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
// A refusal that comes later (the page not allowed to write there) calls ClipboardRefused.
EM_JS(bool, OfferToClipboard, (const char* png, int size), {
    if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem === 'undefined')
        return false;
    const blob = new Blob([HEAPU8.slice(png, png + size)], {type: 'image/png'});
    navigator.clipboard.write([new ClipboardItem({'image/png': blob})]).catch(() => Module.vemmickClipboardRefused());
    return true;
});

// Qt is told the whole ratio, and the page's container for the program is zoomed by whole/ratio,
// so that each of its CSS pixels covers exactly `whole` device pixels. Within the container the
// browser measures (getBoundingClientRect) and places the pointer (offsetX, offsetY) in the page's
// pixels; Qt takes both in the container's own, so both are given to it that way.
// Nearest-neighbour sampling keeps the canvas's pixels from being smoothed where the browser
// would.
EM_JS(void, ScaleToWholePixels, (), {
    const container = Module.qtContainerElements && Module.qtContainerElements[0];
    if (!container)
        return;
    const owner = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ? window : Window.prototype;
    const browserRatio = Object.getOwnPropertyDescriptor(owner, 'devicePixelRatio').get.bind(window);
    const whole = () => Math.max(1, Math.round(browserRatio()));
    const scale = () => {
        const s = whole() / browserRatio();
        return Math.abs(s - 1) < 1e-6 ? 1 : s; // a whole ratio that comes with a rounding error
    };
    Object.defineProperty(window, 'devicePixelRatio', {configurable: true, get: whole});

    const fit = () => {
        const s = scale();
        container.style.zoom = s === 1 ? '' : s;
        container.style.imageRendering = s === 1 ? '' : 'pixelated';
    };
    // The browser's zoom changes the ratio and resizes the window; this comes before Qt's own
    // measuring at a resize.
    fit();
    window.addEventListener('resize', fit);

    const within = element => {
        for (let node = element; node; node = node.getRootNode().host)
            if (container.contains(node))
                return true;
        return false;
    };
    const measure = Element.prototype.getBoundingClientRect;
    Element.prototype.getBoundingClientRect = function() {
        const rect = measure.call(this);
        const s = scale();
        if (s === 1 || !within(this))
            return rect;
        const origin = measure.call(container);
        return new DOMRect(origin.x + (rect.x - origin.x) / s, origin.y + (rect.y - origin.y) / s,
                           rect.width / s, rect.height / s);
    };
    const toOwnPixels = event => {
        const s = scale();
        const target = event.composedPath()[0];
        if (s === 1 || !(target instanceof Element) || !within(target))
            return;
        const rect = measure.call(target);
        Object.defineProperty(event, 'offsetX', {value: (event.clientX - rect.left) / s});
        Object.defineProperty(event, 'offsetY', {value: (event.clientY - rect.top) / s});
    };
    for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'pointerenter',
                        'pointerleave', 'pointerover', 'pointerout', 'wheel'])
        window.addEventListener(type, toOwnPixels, {capture: true, passive: true});
});

// A closing popup (a menu, a list) takes the page's focus with it, and the keys would then go
// nowhere: the element of the program's that had the focus before gets it back.
EM_JS(void, KeepKeysInPage, (), {
    let focused = [];
    document.addEventListener('focusin', event => {
        const target = event.composedPath()[0];
        focused = focused.filter(element => element !== target && element.isConnected).concat([target]).slice(-8);
    }, true);
    document.addEventListener('focusout', () => setTimeout(() => {
        if (document.activeElement !== document.body || !document.hasFocus())
            return;
        const previous = focused.filter(element => element.isConnected).pop();
        if (previous)
            previous.focus();
    }), true);
});

// A page smaller than this scrolls rather than cut the window off.
EM_JS(void, KeepPageAtLeast, (int width, int height), {
    const container = Module.qtContainerElements && Module.qtContainerElements[0];
    if (container) {
        container.style.minWidth = width + 'px';
        container.style.minHeight = height + 'px';
    }
});

} // namespace

EMSCRIPTEN_BINDINGS(vemmick_webpage)
{
    emscripten::function("vemmickClipboardRefused", &ClipboardRefused);
    emscripten::function("vemmickSaveFailed", &SaveFailed);
}

void NameProgram(const std::string& title) { ProgramTitle() = title; }

void UseWholeDevicePixels() { ScaleToWholePixels(); }

void FillPage(QWidget& window)
{
    KeepPageAtLeast(window.width(), window.height());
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
