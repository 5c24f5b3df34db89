/*
 * Builds Pictures from BMP bytes, from a width-by-height list of colours, or from a Qt image, and
 * always converts to the opaque screen format so that Pixel can read one 32-bit word per pixel.
 * Masked returns a copy in the format with alpha, in which the mask colour becomes fully
 * transparent.
 */
#include "picture.h"

#include "pixelformat.h"

namespace platform {

Picture Picture::FromBmp(std::span<const std::uint8_t> bytes)
{
    QImage image;
    if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP"))
        return {};
    return Picture(image.convertToFormat(OpaquePixels));
}

Picture Picture::FromPixels(int width, int height, const std::vector<ColorValue>& pixels)
{
    // A side that is not positive, or a list that is not exactly width * height long, gives a null
    // Picture; the product is taken in size_t, not int.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return {};
    QImage image(width, height, OpaquePixels);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = ToPixel(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]);
    }
    return Picture(std::move(image));
}

Picture Picture::FromImage(const QImage& image) { return Picture(image.convertToFormat(OpaquePixels)); }

ColorValue Picture::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return -1;
    return FromPixel(reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y))[x]);
}

Picture Picture::Masked(ColorValue maskColor) const
{
    QImage masked = image_.convertToFormat(PixelsWithAlpha);
    const std::uint32_t mask = ToPixel(maskColor);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] | 0xFF000000U) == mask)
                line[x] = 0;
    }
    return Picture(std::move(masked));
}

} // namespace platform
