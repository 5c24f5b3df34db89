#pragma once

#include "antworld.h"
#include "colorvalue.h"
#include "dotqueue.h"
#include "surface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace mainwindow {

// A run's pictures at evenly spread cycles, kept as the run goes, so that saving the run as an
// animation only encodes them. A picture is kept cell by cell, each cell's colour as an index into
// the colours the run has drawn in (0 is the background). A picture holds either the cells that
// changed since the picture before, when few did, or every cell, packed to as few bits as the colours
// need (one bit while the run has two colours).
//
// Pictures are kept at cycles 1, 1 + stride, 1 + 2 stride, ... When they pass their number or their
// memory, every other one goes, its changes carried into the next, and the stride doubles: the
// kept pictures stay evenly spread, and the first cycle always has one.
class KeptPictures {
public:
    // At most maxPictures >= 2 pictures on the stride, and as many of them as fit into maxBytes bytes
    // (the first at least).
    KeptPictures(int maxPictures, std::size_t maxBytes);

    // A run on a grid of gridWidth by gridHeight cells, each a dot of dotSize pixels, on a picture
    // cleared to `background`.
    void Begin(int gridWidth, int gridHeight, int dotSize, platform::ColorValue background);
    // Cycle number `cycle` (1, 2, ... in turn) drew the cells `drawn` (as DotQueue hands them,
    // with their states) into `picture` in colour two and colour one; `world` is as the cycle
    // left it.
    void Cycle(std::int64_t cycle, platform::ColorValue colorTwo, platform::ColorValue colorOne, std::span<const std::uint32_t> drawn,
               const sim::AntWorld& world, const platform::Surface& picture);
    // Keeps the picture of the last cycle, as `world` and `picture` still show it: before anything
    // but a cycle changes them, and before the run is saved.
    void KeepLast(const sim::AntWorld& world, const platform::Surface& picture);
    // The picture is about to be cleared, after the last cycle; it is kept first.
    void RecordClear(const sim::AntWorld& world, const platform::Surface& picture);
    // Lets go of every kept picture and of what keeping more takes, memory and all; nothing can be
    // kept again before the next Begin.
    void Release();

    // The moments the kept pictures show, in order: the kept cycles, the last cycle once KeepLast
    // has kept it, and the cycle after the last for a Clear after it.
    std::vector<std::int64_t> Moments() const;
    // Draws the pictures of the `wanted` moments (places in Moments(), ascending) in turn into
    // `picture`, the area's size and cleared to the background, calling shown(k) after the k-th;
    // stops when it returns false. From first > 0 it goes on where an earlier call stopped: the
    // picture shows wanted[first - 1].
    void Draw(platform::Surface& picture, const std::vector<std::size_t>& wanted, const std::function<bool(std::size_t)>& shown,
              std::size_t first = 0) const;

    std::int64_t stride() const { return stride_; }
    // What the kept pictures take, in bytes.
    std::size_t bytes() const { return bytes_; }

private:
    // Changes drawn in one pair of colours: `count` of them, each in colors[its state].
    struct Block {
        std::uint32_t count;
        std::uint32_t colors[2];
    };
    struct Kept {
        std::int64_t cycle = 0;
        // 0: `changes` (cells as DotQueue hands them, with their states) in `blocks`, after a
        // Clear when `cleared`; else every cell's colour at `bits` bits in `cells`.
        int bits = 0;
        bool cleared = false;
        std::vector<std::uint32_t> changes;
        std::vector<Block> blocks;
        std::vector<std::uint64_t> cells;
        // A few changes in one block are kept in the picture itself: at a step or two a cycle, a
        // picture a cycle then costs one allocation.
        std::array<std::uint32_t, 4> few{};
        Block fewBlock{};
        std::uint32_t fewCount = 0;
        std::span<const std::uint32_t> Changes() const
        {
            return fewCount > 0 ? std::span<const std::uint32_t>(few.data(), fewCount) : std::span<const std::uint32_t>(changes);
        }
        std::span<const Block> Blocks() const { return fewCount > 0 ? std::span<const Block>(&fewBlock, 1) : std::span<const Block>(blocks); }
        // Hands each change in order to f(change, its colour).
        template <class F>
        void ForEachChange(F&& f) const
        {
            auto change = Changes().begin();
            for (const Block& block : Blocks())
                for (std::uint32_t n = 0; n < block.count; ++n, ++change)
                    f(*change, block.colors[DotQueue::State(*change)]);
        }
        std::size_t bytes() const
        {
            return sizeof(Kept) + changes.capacity() * sizeof(std::uint32_t) + blocks.capacity() * sizeof(Block)
                + cells.capacity() * sizeof(std::uint64_t);
        }
    };
    using KeptPtr = std::shared_ptr<const Kept>;

    // The place of a change's cell among all cells, row by row.
    std::size_t CellIndex(std::uint32_t change) const
    {
        return static_cast<std::size_t>(DotQueue::Row(change) - 1) * static_cast<std::size_t>(gridWidth_)
            + static_cast<std::size_t>(DotQueue::Column(change) - 1);
    }
    std::uint32_t ColorIndex(std::uint32_t pixel);
    // The picture of `cycle` from what is pending; `consume` when it is kept on the stride.
    KeptPtr Take(std::int64_t cycle, const sim::AntWorld& world, const platform::Surface& picture, bool consume);
    KeptPtr Snapshot(std::int64_t cycle, const sim::AntWorld& world, const platform::Surface& picture);
    template <class Index>
    KeptPtr Pack(std::int64_t cycle, std::span<const Index> colors) const;
    // Forgets what is pending, as after a kept picture.
    void ClearPending();
    // Too many changes to list: the next picture kept is one of every cell.
    void Overflow();
    void Keep(KeptPtr frame);
    void Thin();
    // Thinning, with the pictures carried forward a cell to an Index.
    template <class Index>
    void ThinWith();
    // The later picture alone, where it stands alone, or the two as one list of changes; null
    // where that takes the whole picture.
    KeptPtr MergeChanges(const Kept& earlier, const KeptPtr& later);
    // Leaves the last change of each cell only.
    void KeepLastOfEach(std::vector<std::uint32_t>& changes, std::vector<Block>& blocks);
    template <class Index>
    void Apply(const Kept& frame, std::vector<Index>& colors) const;

    int maxKept_;
    std::size_t maxBytes_;
    int gridWidth_ = 0;
    int gridHeight_ = 0;
    int dotSize_ = 1;
    std::size_t cells_ = 0;
    std::size_t sparseLimit_ = 0; // the most changes a picture keeps as a list
    std::vector<std::uint32_t> palette_; // pixels, the background first
    std::unordered_map<std::uint32_t, std::uint32_t> paletteIndex_;
    // While the run has drawn in colour two on the background and one colour one, and nothing
    // cleared it, a cell's colour is its state, which the world packs fastest.
    bool plain_ = true;
    // Each cell's colour in the picture of the moment, once the run is no longer plain and while
    // its colours fit a byte (ShownColors): a picture of every cell is packed from it rather than
    // read from the picture's dots.
    static constexpr std::size_t ShownColors = 256;
    std::vector<std::uint8_t> shown_;
    platform::ColorValue background_ = 0;

    std::vector<KeptPtr> kept_;
    std::size_t bytes_ = 0;
    std::int64_t stride_ = 1;
    std::int64_t next_ = 1; // the next cycle kept
    std::int64_t lastCycle_ = 0;
    // The changes since the last kept picture, until there are too many to list.
    std::vector<std::uint32_t> pending_;
    std::vector<Block> pendingBlocks_;
    std::vector<std::uint64_t> seen_; // a bit for each cell, clear between uses
    int pendingCycles_ = 0;
    bool pendingCleared_ = false;
    bool overflowed_ = false;
    KeptPtr last_; // the last cycle's picture, once KeepLast keeps it off the stride
    bool lastKept_ = false;
    bool clearedAfter_ = false;
};

} // namespace mainwindow
