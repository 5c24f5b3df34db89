#pragma once

#include "antworld.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace mainwindow {

// The cells flipped during one timer cycle, each once. Colours cannot change within a cycle, so
// the picture after it depends only on each flipped cell's final state: drawing every cell once
// at the end gives the same picture as drawing every flip, at a fraction of the cost. Whether a
// cell is new in the cycle is kept by the caller (the world's cell mark).
class DotQueue {
public:
    // The largest column and row it holds: those of the largest grid.
    static constexpr std::int32_t MaxCoordinate = sim::MaxGridCells;
    static_assert(MaxCoordinate <= 0x7FFF, "a column, a row and a state share one 32-bit slot");

    // A flushed cell's parts: its column and row (as added) and its final state.
    static constexpr std::int32_t Column(std::uint32_t cell) { return static_cast<std::int32_t>(cell & 0xFFFFU); }
    static constexpr std::int32_t Row(std::uint32_t cell) { return static_cast<std::int32_t>((cell >> 16) & 0x7FFFU); }
    static constexpr std::uint32_t State(std::uint32_t cell) { return cell >> StateShift; }

    // Makes room for a world of `cells` cells; forgets what was queued.
    void reset(std::size_t cells);

    // Queues cell (x, y), 0 <= x, y <= MaxCoordinate, when isNew is 1; nothing when it is 0.
    // Written without a branch: whether a cell is new is as unpredictable as the ant.
    void add(std::int32_t x, std::int32_t y, std::uint32_t isNew)
    {
        order_[count_] = (static_cast<std::uint32_t>(y) << 16) | static_cast<std::uint32_t>(x);
        count_ += isNew;
    }

    // Hands every queued cell to draw(x, y) in the order queued, which returns the cell's final
    // state, 0 or 1; then empties the queue.
    template <class Draw>
    void flush(Draw&& draw)
    {
        // Locals, so that the stores of states and dots do not make the loop read its bounds again.
        std::uint32_t* const order = order_.data();
        const std::size_t count = count_;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t cell = order[i];
            order[i] = cell | draw(Column(cell), Row(cell)) << StateShift;
        }
        flushed_ = count_;
        count_ = 0;
    }

    std::size_t size() const { return count_; }
    // The cells of the last flush, each state << 31 | y << 16 | x, until the next add.
    std::span<const std::uint32_t> flushed() const { return {order_.data(), flushed_}; }

private:
    static constexpr int StateShift = 31;
    std::vector<std::uint32_t> order_; // y and x in 16 bits each; a slot per cell and a spare, so add never checks
    std::size_t count_ = 0;
    std::size_t flushed_ = 0;
};

} // namespace mainwindow
