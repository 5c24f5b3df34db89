#include "antworld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace sim {

namespace {

// Centre of n cells, counted from 1: n / 2 with an exact half going to the even neighbour. A field
// one cell across would put the ant on column (row) 0, outside the field, so it starts on 1.
std::int32_t CentreOf(std::int32_t n)
{
    std::int32_t half = n / 2;
    if (n % 2 != 0 && half % 2 != 0)
        ++half;
    return std::max(half, 1);
}

} // namespace

int GridCells(double scalePixels, int dotSize)
{
    const double cells = std::floor(scalePixels / static_cast<double>(std::max(dotSize, 1)));
    if (!(cells >= 1.0))
        return 1;
    if (cells >= MaxGridCells)
        return MaxGridCells;
    return static_cast<int>(cells);
}

void AntWorld::ResetWorld(float scaleWidth, float scaleHeight)
{
    heading_ = 0;
    gridWidth_ = GridCells(scaleWidth, dotSize_);
    gridHeight_ = GridCells(scaleHeight, dotSize_);
    stride_ = gridWidth_ + 1;
    cells_.assign(static_cast<std::size_t>(gridWidth_ + 1) * static_cast<std::size_t>(gridHeight_ + 1), 0);
    stepCount_ = 0;
    colorOneCount_ = 0;
    antX_ = CentreOf(gridWidth_);
    antY_ = CentreOf(gridHeight_);
}

namespace {

// The low bits of eight cell bytes, the first cell's lowest: the multiply gathers them into the top byte.
std::uint64_t EightStates(const std::uint8_t* cells)
{
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, cells, sizeof bytes);
    if constexpr (std::endian::native == std::endian::big)
        bytes = __builtin_bswap64(bytes);
    return ((bytes & 0x0101010101010101ULL) * 0x0102040810204080ULL) >> 56;
}

} // namespace

void AntWorld::PackStates(std::uint64_t* out) const
{
    std::uint64_t word = 0;
    int filled = 0; // bits of `word` in use
    // Appends `count` <= 64 bits.
    const auto put = [&](std::uint64_t bits, int count) {
        word |= bits << filled;
        filled += count;
        if (filled >= 64) {
            *out++ = word;
            filled -= 64;
            word = filled > 0 ? bits >> (count - filled) : 0;
        }
    };
    for (std::int32_t y = 1; y <= gridHeight_; ++y) {
        const std::uint8_t* row = &cells_[index(1, y)];
        std::int32_t x = 0;
        for (; x + 64 <= gridWidth_; x += 64) {
            std::uint64_t bits = 0;
            for (int k = 0; k < 8; ++k)
                bits |= EightStates(row + x + 8 * k) << (8 * k);
            put(bits, 64);
        }
        std::uint64_t bits = 0;
        int count = 0;
        for (; x + 8 <= gridWidth_; x += 8, count += 8)
            bits |= EightStates(row + x) << count;
        for (; x < gridWidth_; ++x, ++count)
            bits |= static_cast<std::uint64_t>(row[x] & StateBit) << count;
        if (count > 0)
            put(bits, count);
    }
    if (filled > 0)
        *out = word;
}

Shares SharesOf(std::int64_t ones, std::int64_t total)
{
    // floor(count / total * 100 + 1/2) = floor((200 * count + total) / (2 * total)), and both
    // are positive, where C++'s division is that floor.
    const auto share = [total](std::int64_t count) { return static_cast<int>((200 * count + total) / (2 * total)); };
    return {share(ones), share(total - ones)};
}

Shares AntWorld::ColorShares() const
{
    return SharesOf(colorOneCount_, static_cast<std::int64_t>(gridWidth_) * gridHeight_);
}

} // namespace sim
