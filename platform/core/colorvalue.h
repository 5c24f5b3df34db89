#pragma once

#include <QtCore/qsystemdetection.h>

#include <cstdint>

namespace platform {

// A 24-bit colour as 0x00BBGGRR: red in the low byte, then green, then blue.
using ColorValue = std::int32_t;

constexpr ColorValue RGB(int r, int g, int b)
{
    return static_cast<ColorValue>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(ColorValue c) { return c & 0xFF; }
constexpr int GreenOf(ColorValue c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(ColorValue c) { return (c >> 16) & 0xFF; }

// Pixels are kept as 32-bit words in the order of the screen's images, opaque: 0xFFRRGGBB (Qt's
// RGB32) on the desktops; 0xFFBBGGRR in the browser, whose canvas takes the bytes R, G, B, A (Qt's
// RGBX8888 on a little-endian machine). Each way converts between a colour and a pixel.
struct DesktopPixels {
    static constexpr std::uint32_t To(ColorValue c)
    {
        return 0xFF000000U | (static_cast<std::uint32_t>(RedOf(c)) << 16) | (static_cast<std::uint32_t>(GreenOf(c)) << 8)
            | static_cast<std::uint32_t>(BlueOf(c));
    }
    static constexpr ColorValue From(std::uint32_t p)
    {
        return RGB(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF));
    }
};
struct BrowserPixels {
    static constexpr std::uint32_t To(ColorValue c) { return 0xFF000000U | (static_cast<std::uint32_t>(c) & 0x00FFFFFFU); }
    static constexpr ColorValue From(std::uint32_t p) { return static_cast<ColorValue>(p & 0x00FFFFFFU); }
};
#ifdef Q_OS_WASM
using ScreenPixels = BrowserPixels;
#else
using ScreenPixels = DesktopPixels;
#endif
constexpr std::uint32_t ToPixel(ColorValue c) { return ScreenPixels::To(c); }
constexpr ColorValue FromPixel(std::uint32_t p) { return ScreenPixels::From(p); }

} // namespace platform
