/*
 * Saves a picture as PNG. PngBytes encodes it into memory through a QBuffer, and SavePicture
 * refuses a null picture and then passes the bytes to SaveBytes, which writes and commits them.
 */
#include "picturefile.h"

#include "pendingfile.h"
#include "picture.h"
#include "translations.h"

#include <QBuffer>
#include <QImageWriter>

namespace platform {

void SavePicture(const Picture& picture, const std::string& path)
{
    if (picture.IsNull())
        throw FileError(Tr("PictureFile", "There is no picture to save."));
    const QByteArray png = PngBytes(picture);
    SaveBytes(std::vector<std::uint8_t>(png.begin(), png.end()), path);
}

QByteArray PngBytes(const Picture& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture.image()))
        throw FileError(writer.errorString().toStdString());
    return png;
}

} // namespace platform
