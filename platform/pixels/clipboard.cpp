#include "clipboard.h"

#include "picture.h"

#include <QClipboard>
#include <QGuiApplication>

#ifdef Q_OS_WASM
#include "picturefile.h"
#include "translations.h"
#include "webpage.h"
#endif

namespace platform {

void Clipboard::SetData(const Picture& picture, std::function<void(const std::string&)> refused)
{
    if (picture.IsNull())
        return;
#ifdef Q_OS_WASM
    // Qt's clipboard in the browser takes text; a picture goes to the browser's own, as PNG.
    const auto refuse = [refused = std::move(refused)] {
        if (refused)
            refused(Tr("Clipboard", "The browser did not let the picture be put on the clipboard. Save it as a file instead."));
    };
    QByteArray png;
    try {
        png = PngBytes(picture);
    } catch (const FileError&) {
        return refuse();
    }
    webpage::CopyPicture(png, refuse);
#else
    static_cast<void>(refused);
    QGuiApplication::clipboard()->setImage(picture.image());
#endif
}

} // namespace platform
