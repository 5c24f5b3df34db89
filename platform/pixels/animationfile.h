#pragma once

#include "surface.h"

#include <QRect>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// An animated GIF built up in memory, frame by frame, to be written whole (SaveAnimation). Every
// frame is a picture of the animation's size; the file keeps of it only the rectangle that changed
// since the frame before, with the pixels that stayed the same transparent, so that a frame of a
// few new dots takes a few bytes. The animation loops.
class AnimationFile {
public:
    // 1 <= width, height <= 65535 (a GIF's sizes are 16-bit numbers; a drawing area is smaller):
    // the size of every frame. Throws FileError, in words, when the encoder fails (memory runs out).
    AnimationFile(int width, int height);
    ~AnimationFile();
    AnimationFile(const AnimationFile&) = delete;
    AnimationFile& operator=(const AnimationFile&) = delete;

    // Adds the top-left width by height pixels of the surface, shown for `delay` hundredths of a
    // second (0 to 65535). Only the surface's changed tiles are looked at, and taken (TakeChanged):
    // the surface is drawn into between frames and shown nowhere else.
    void AddFrame(Surface& picture, int delay);
    int frameCount() const { return frames_; }
    // How many bytes the file has so far.
    std::size_t size() const { return bytes_.size(); }
    // The file, once Finish has run; the bytes are moved out, not copied.
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }
    // Ends the file; no frame can follow.
    void Finish();

private:
    struct Encoder;
    // The pixels in rect, which lies in region, whose numbers_ are those of colors[first, last); all
    // others transparent.
    void PutImage(const std::vector<std::uint32_t>& colors, std::size_t first, std::size_t last, const QRect& rect,
                  const QRect& region, int delay);
    int width_;
    int height_;
    int frames_ = 0;
    std::vector<std::uint32_t> shown_; // the picture as the frames so far leave it
    std::vector<std::uint32_t> numbers_; // the frame's changed region: each pixel's colour number, or none
    std::vector<std::uint8_t> bytes_;
    std::unique_ptr<Encoder> encoder_;
};

} // namespace platform
