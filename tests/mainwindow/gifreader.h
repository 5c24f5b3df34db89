#pragma once

// Reads back the animations the program writes: each frame as a whole picture, and its time.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QList>

namespace testing_gif {

struct Frames {
    QList<QImage> images;
    QList<int> delays;
};

// Each image's delay in ms, from the file's own blocks: Qt's reader reports some of them against
// the wrong frame.
inline QList<int> Delays(const QByteArray& gif)
{
    const auto byte = [&](qsizetype i) { return i < gif.size() ? static_cast<unsigned char>(gif[i]) : 0; };
    const auto skipBlocks = [&](qsizetype i) {
        while (byte(i) != 0 && i < gif.size())
            i += byte(i) + 1;
        return i + 1;
    };
    const auto table = [&](unsigned char flags) { return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0; };
    QList<int> delays;
    int delay = 0;
    for (qsizetype i = 13 + table(byte(10)); i < gif.size() && byte(i) != 0x3B;) {
        if (byte(i) == 0x21) {
            if (byte(i + 1) == 0xF9)
                delay = 10 * (byte(i + 4) | byte(i + 5) << 8);
            i = skipBlocks(i + 2);
        } else {
            delays << delay;
            i = skipBlocks(i + 10 + table(byte(i + 9)) + 1);
        }
    }
    return delays;
}

inline Frames Decode(const QByteArray& gif)
{
    QBuffer buffer;
    buffer.setData(gif);
    QImageReader reader(&buffer, "gif");
    Frames frames;
    for (QImage image; reader.read(&image);)
        frames.images << image.convertToFormat(QImage::Format_RGB32);
    frames.delays = Delays(gif);
    return frames;
}

} // namespace testing_gif
