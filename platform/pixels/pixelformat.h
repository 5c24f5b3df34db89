#pragma once

#include "colorvalue.h"

#include <QImage>

namespace platform {

// The formats of the program's images, whose 32-bit words are ToPixel's: those of the screen's own
// images, so that drawing them on the screen is a plain copy. The browser's canvas takes the bytes
// R, G, B, A, read as a little-endian word.
template <class Pixels>
struct PixelFormats;
template <>
struct PixelFormats<DesktopPixels> {
    static constexpr QImage::Format Opaque = QImage::Format_RGB32;
    static constexpr QImage::Format WithAlpha = QImage::Format_ARGB32;
};
template <>
struct PixelFormats<BrowserPixels> {
    static constexpr QImage::Format Opaque = QImage::Format_RGBX8888;
    static constexpr QImage::Format WithAlpha = QImage::Format_RGBA8888;
};
inline constexpr QImage::Format OpaquePixels = PixelFormats<ScreenPixels>::Opaque;
inline constexpr QImage::Format PixelsWithAlpha = PixelFormats<ScreenPixels>::WithAlpha;

} // namespace platform
