#pragma once

#include <QImage>

namespace platform {

// The formats of the program's images, whose 32-bit words are ToPixel's: those of the screen's own
// images, so that drawing them on the screen is a plain copy. The browser's canvas takes the bytes
// R, G, B, A, read as a little-endian word.
#ifdef Q_OS_WASM
inline constexpr QImage::Format OpaquePixels = QImage::Format_RGBX8888;
inline constexpr QImage::Format PixelsWithAlpha = QImage::Format_RGBA8888;
#else
inline constexpr QImage::Format OpaquePixels = QImage::Format_RGB32;
inline constexpr QImage::Format PixelsWithAlpha = QImage::Format_ARGB32;
#endif

} // namespace platform
