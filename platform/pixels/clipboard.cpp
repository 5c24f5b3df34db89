#include "clipboard.h"

#include "picture.h"

#include <QClipboard>
#include <QGuiApplication>

#ifdef Q_OS_WASM
#include "picturefile.h"
#include "webpage.h"
#endif

namespace platform {

void Clipboard::SetData(const Picture& picture, std::function<void()> refused)
{
    if (picture.IsNull())
        return;
#ifdef Q_OS_WASM
    // Qt's clipboard in the browser takes text; a picture goes to the browser's own, as PNG.
    QByteArray png;
    try {
        png = PngBytes(picture);
    } catch (const FileError&) {
        if (refused)
            refused();
        return;
    }
    webpage::CopyPicture(png, std::move(refused));
#else
    static_cast<void>(refused);
    QGuiApplication::clipboard()->setImage(picture.image());
#endif
}

} // namespace platform
