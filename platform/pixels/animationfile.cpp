#include "animationfile.h"

#include "picturefile.h"
#include "translations.h"

#include <gif_lib.h>

#include <algorithm>
#include <new>
#include <string>

namespace platform {

namespace {

constexpr std::uint32_t ColorMask = 0x00FFFFFFU; // a surface pixel less its alpha

// GIF's colour tables have a power of two entries, 256 at the most: one stays for transparency.
constexpr std::size_t MaxColors = 255;

constexpr std::uint32_t Unchanged = 0xFFFFFFFFU;

int OnePowerAbove(std::size_t n)
{
    int size = 2;
    while (static_cast<std::size_t>(size) < n)
        size *= 2;
    return size;
}

} // namespace

struct AnimationFile::Encoder {
    GifFileType* gif = nullptr;
    ~Encoder()
    {
        if (gif)
            EGifCloseFile(gif, nullptr);
    }
};

namespace {

// No exception may pass through the encoder's C code: a failure here is reported to it as a write
// that failed.
int Append(GifFileType* gif, const GifByteType* data, int length)
{
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    try {
        bytes.insert(bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return length;
}

// The encoder writes into memory only, through Append: it fails where memory runs out.
[[noreturn]] void Fail(int error)
{
    if (error == E_GIF_ERR_NOT_ENOUGH_MEM || error == E_GIF_ERR_WRITE_FAILED)
        throw FileError(Tr("AnimationFile", "There is not enough memory to make the animation."));
    // giflib's own words, in English: a failure that memory cannot explain is a fault of ours.
    const char* reason = GifErrorString(error);
    throw FileError(Fill(Tr("AnimationFile", "The GIF encoder failed: %1."), {reason ? reason : std::to_string(error)}));
}

void Check(GifFileType* gif, int result)
{
    if (result != GIF_OK)
        Fail(gif->Error);
}

} // namespace

AnimationFile::AnimationFile(int width, int height)
    : width_(width), height_(height), shown_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0)
    , encoder_(std::make_unique<Encoder>())
{
    int error = 0;
    encoder_->gif = EGifOpen(&bytes_, Append, &error);
    if (!encoder_->gif)
        Fail(error);
    EGifSetGifVersion(encoder_->gif, true);
    Check(encoder_->gif, EGifPutScreenDesc(encoder_->gif, width, height, 8, 0, nullptr));
    // Loops for ever.
    static const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loop[] = {1, 0, 0};
    Check(encoder_->gif, EGifPutExtensionLeader(encoder_->gif, APPLICATION_EXT_FUNC_CODE));
    Check(encoder_->gif, EGifPutExtensionBlock(encoder_->gif, sizeof netscape, netscape));
    Check(encoder_->gif, EGifPutExtensionBlock(encoder_->gif, sizeof loop, loop));
    Check(encoder_->gif, EGifPutExtensionTrailer(encoder_->gif));
}

AnimationFile::~AnimationFile() = default;

void AnimationFile::AddFrame(Surface& picture, int delay)
{
    // Only what was drawn since the frame before can differ from it; the first frame is drawn whole.
    QRect region = picture.TakeChanged().boundingRect().intersected(QRect(0, 0, width_, height_));
    if (frames_ == 0)
        region = QRect(0, 0, width_, height_);
    const std::uint32_t* bits = picture.bits();
    const std::ptrdiff_t stride = picture.stride();
    const int regionWidth = std::max(region.width(), 0);
    numbers_.resize(static_cast<std::size_t>(regionWidth) * static_cast<std::size_t>(std::max(region.height(), 0)));
    // One look at each pixel of the region: a changed one gets its colour's number, in the order
    // the colours first appear (a run draws in a few, so a new one is rare), the others Unchanged.
    std::vector<std::uint32_t> colors;
    std::uint32_t recent[2] = {0, 0}; // the last two colours seen, with their numbers: dots of two colours alternate
    std::uint32_t recentNumber[2] = {Unchanged, Unchanged};
    const auto numberOf = [&](std::uint32_t color) {
        if (recentNumber[0] != Unchanged && recent[0] == color)
            return recentNumber[0];
        if (recentNumber[1] != Unchanged && recent[1] == color) {
            std::swap(recent[0], recent[1]);
            std::swap(recentNumber[0], recentNumber[1]);
            return recentNumber[0];
        }
        auto found = std::find(colors.begin(), colors.end(), color);
        if (found == colors.end())
            found = colors.insert(colors.end(), color);
        recent[1] = recent[0];
        recentNumber[1] = recentNumber[0];
        recent[0] = color;
        recentNumber[0] = static_cast<std::uint32_t>(found - colors.begin());
        return recentNumber[0];
    };
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const std::uint32_t* row = bits + y * stride;
        const std::uint32_t* was = shown_.data() + static_cast<std::ptrdiff_t>(y) * width_;
        std::uint32_t* numbers = numbers_.data() + static_cast<std::ptrdiff_t>(y - region.top()) * regionWidth;
        int first = -1, last = -1;
        for (int x = region.left(); x <= region.right(); ++x) {
            const std::uint32_t color = row[x] & ColorMask;
            if (frames_ != 0 && color == was[x]) {
                numbers[x - region.left()] = Unchanged;
                continue;
            }
            numbers[x - region.left()] = numberOf(color);
            if (first < 0)
                first = x;
            last = x;
        }
        if (first >= 0) {
            left = std::min(left, first);
            right = std::max(right, last);
            top = std::min(top, y);
            bottom = y;
        }
    }
    QRect rect(left, top, right - left + 1, bottom - top + 1);
    if (right < 0) {
        // Nothing changed: one transparent pixel holds the frame's time.
        rect = QRect(0, 0, 1, 1);
        numbers_.assign(1, Unchanged);
        region = rect;
    }
    // A frame of more colours than a table holds is laid down in parts, each of a table's
    // colours, shown at once: all but the last last no time.
    for (std::size_t first = 0; first < std::max<std::size_t>(colors.size(), 1); first += MaxColors) {
        const std::size_t last = std::min(colors.size(), first + MaxColors);
        PutImage(colors, first, last, rect, region, last == colors.size() ? delay : 0);
    }
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            shown_[static_cast<std::size_t>(y) * width_ + x] = bits[y * stride + x] & ColorMask;
    ++frames_;
}

void AnimationFile::PutImage(const std::vector<std::uint32_t>& colors, std::size_t first, std::size_t last, const QRect& rect,
                             const QRect& region, int delay)
{
    const auto count = static_cast<std::uint32_t>(last - first);
    const auto transparent = static_cast<GifPixelType>(count);
    std::vector<GifColorType> table(static_cast<std::size_t>(OnePowerAbove(count + 1)), GifColorType{0, 0, 0});
    for (std::size_t i = first; i < last; ++i) {
        const ColorValue color = FromPixel(colors[i]);
        table[i - first] = GifColorType{static_cast<GifByteType>(RedOf(color)), static_cast<GifByteType>(GreenOf(color)),
                                        static_cast<GifByteType>(BlueOf(color))};
    }
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT; // what a frame leaves transparent shows the frame before
    control.DelayTime = delay;
    control.TransparentColor = transparent;
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    Check(encoder_->gif, EGifPutExtension(encoder_->gif, GRAPHICS_EXT_FUNC_CODE, length, extension));
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(table.size()), table.data());
    if (!map)
        Fail(E_GIF_ERR_NOT_ENOUGH_MEM);
    const int described = EGifPutImageDesc(encoder_->gif, rect.x(), rect.y(), rect.width(), rect.height(), false, map);
    GifFreeMapObject(map);
    Check(encoder_->gif, described);
    std::vector<GifPixelType> line(static_cast<std::size_t>(rect.width()));
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const std::uint32_t* numbers = numbers_.data() + static_cast<std::ptrdiff_t>(y - region.top()) * region.width() + (rect.left() - region.left());
        // An unchanged pixel, or one of another part's colours, is transparent here.
        for (std::size_t x = 0; x < line.size(); ++x) {
            const std::uint32_t number = numbers[x] - static_cast<std::uint32_t>(first);
            line[x] = number < count ? static_cast<GifPixelType>(number) : transparent;
        }
        Check(encoder_->gif, EGifPutLine(encoder_->gif, line.data(), rect.width()));
    }
}

void AnimationFile::Finish()
{
    int error = 0;
    GifFileType* gif = encoder_->gif;
    encoder_->gif = nullptr;
    if (EGifCloseFile(gif, &error) != GIF_OK)
        Fail(error);
}

} // namespace platform
