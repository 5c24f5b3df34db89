#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Every cell's colour, as an index into a run's colours, packed into 64-bit words at 1, 2, 4, 8,
// 16 or 32 bits a cell: a power of two, so that no colour spans two words.
namespace mainwindow::packed {

// The fewest bits, 1, 2, 4, 8, 16 or 32, that tell `count` colours apart.
inline int BitsFor(std::size_t count)
{
    int bits = 1;
    while (bits < 32 && (std::size_t{1} << bits) < count)
        bits *= 2;
    return bits;
}

// Cell i's colour.
inline std::uint32_t ColorAt(const std::vector<std::uint64_t>& cells, int bits, std::size_t i)
{
    const std::size_t bit = i * static_cast<std::size_t>(bits);
    return static_cast<std::uint32_t>((cells[bit / 64] >> (bit % 64)) & ((std::uint64_t{1} << bits) - 1));
}

// Sets cell i's colour, 0 until now.
inline void PutColor(std::vector<std::uint64_t>& cells, int bits, std::size_t i, std::uint32_t color)
{
    const std::size_t bit = i * static_cast<std::size_t>(bits);
    cells[bit / 64] |= static_cast<std::uint64_t>(color) << (bit % 64);
}

// Every cell's colour, each below 2 to the `bits`, packed a word at a time.
template <class Index>
std::vector<std::uint64_t> Pack(std::span<const Index> colors, int bits)
{
    const std::size_t perWord = 64 / static_cast<std::size_t>(bits);
    std::vector<std::uint64_t> cells((colors.size() * static_cast<std::size_t>(bits) + 63) / 64, 0);
    for (std::size_t w = 0, i = 0; w < cells.size(); ++w) {
        std::uint64_t word = 0;
        const std::size_t end = std::min(colors.size(), i + perWord);
        for (int shift = 0; i < end; ++i, shift += bits)
            word |= static_cast<std::uint64_t>(colors[i]) << shift;
        cells[w] = word;
    }
    return cells;
}

// The colours of cells packed at `bits` bits into `colors`, one for each cell, a word at a time;
// Index holds every colour there.
template <class Index>
void Unpack(const std::vector<std::uint64_t>& cells, int bits, std::span<Index> colors)
{
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    const std::size_t perWord = 64 / static_cast<std::size_t>(bits);
    for (std::size_t w = 0, i = 0; i < colors.size(); ++w) {
        std::uint64_t word = cells[w];
        const std::size_t end = std::min(colors.size(), i + perWord);
        for (; i < end; ++i, word >>= bits)
            colors[i] = static_cast<Index>(word & mask);
    }
}

} // namespace mainwindow::packed
