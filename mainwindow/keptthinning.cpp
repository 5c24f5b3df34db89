// Thinning the kept pictures: every other one goes, its changes carried into the next, so that
// those left stay evenly spread. A merge that needs the whole picture at its cycle takes it from
// a picture carried forward through the kept ones, each applied at most once a thinning.
#include "keptpictures.h"

#include "packedcells.h"

#include <algorithm>

namespace mainwindow {

void KeptPictures::Thin()
{
    // A byte a cell while the run's colours fit one.
    if (palette_.size() <= ShownColors)
        ThinWith<std::uint8_t>();
    else
        ThinWith<std::uint32_t>();
}

template <class Index>
void KeptPictures::ThinWith()
{
    std::vector<KeptPtr> kept;
    kept.reserve(kept_.size() / 2 + 1);
    // The picture at kept_[at], once a merge has needed it: from the last kept picture that stands
    // alone (one of every cell, or one after a Clear) up to it.
    std::vector<Index> colors;
    std::size_t at = 0;
    const auto pictureAt = [&](std::size_t i) -> const std::vector<Index>& {
        if (colors.empty()) {
            at = i;
            while (at > 0 && kept_[at]->bits == 0 && !kept_[at]->cleared)
                --at;
            colors.assign(cells_, 0);
            Apply(*kept_[at], colors);
        }
        while (at < i)
            Apply(*kept_[++at], colors);
        return colors;
    };
    for (std::size_t i = 0; i < kept_.size(); i += 2) {
        KeptPtr merged = i == 0 ? kept_[0] : MergeChanges(*kept_[i - 1], kept_[i]);
        kept.push_back(merged ? std::move(merged) : Pack(kept_[i]->cycle, std::span<const Index>(pictureAt(i))));
    }
    if (kept_.size() % 2 == 0) {
        // The last picture goes too: what it changed is pending again, for the next picture kept.
        const Kept& dropped = *kept_.back();
        if (!overflowed_ && !pendingCleared_) {
            // One that stands alone makes the next picture kept one of every cell.
            if (dropped.bits != 0 || dropped.cleared || dropped.Changes().size() + pending_.size() > sparseLimit_) {
                Overflow();
            } else {
                pending_.insert(pending_.begin(), dropped.Changes().begin(), dropped.Changes().end());
                pendingBlocks_.insert(pendingBlocks_.begin(), dropped.Blocks().begin(), dropped.Blocks().end());
                pendingCycles_ += 2; // it may repeat a cell of the pending ones
            }
        }
    }
    kept_ = std::move(kept);
    bytes_ = 0;
    for (const KeptPtr& frame : kept_)
        bytes_ += frame->bytes();
    stride_ *= 2;
}

KeptPictures::KeptPtr KeptPictures::MergeChanges(const Kept& earlier, const KeptPtr& laterFrame)
{
    const Kept& later = *laterFrame;
    if (later.bits != 0 || later.cleared)
        return laterFrame; // it does not depend on the picture before it
    if (earlier.bits != 0)
        return nullptr;
    auto merged = std::make_shared<Kept>();
    merged->cycle = later.cycle;
    merged->cleared = earlier.cleared;
    merged->changes.assign(earlier.Changes().begin(), earlier.Changes().end());
    merged->changes.insert(merged->changes.end(), later.Changes().begin(), later.Changes().end());
    merged->blocks.assign(earlier.Blocks().begin(), earlier.Blocks().end());
    merged->blocks.insert(merged->blocks.end(), later.Blocks().begin(), later.Blocks().end());
    KeepLastOfEach(merged->changes, merged->blocks);
    if (merged->changes.size() > sparseLimit_)
        return nullptr;
    merged->changes.shrink_to_fit();
    merged->blocks.shrink_to_fit();
    return merged;
}

template <class Index>
KeptPictures::KeptPtr KeptPictures::Pack(std::int64_t cycle, std::span<const Index> colors) const
{
    auto frame = std::make_shared<Kept>();
    frame->cycle = cycle;
    frame->bits = packed::BitsFor(palette_.size());
    frame->cells = packed::Pack(colors, frame->bits);
    return frame;
}

template <class Index>
void KeptPictures::Apply(const Kept& frame, std::vector<Index>& colors) const
{
    if (frame.bits != 0) {
        packed::Unpack(frame.cells, frame.bits, std::span<Index>(colors));
        return;
    }
    if (frame.cleared)
        std::fill(colors.begin(), colors.end(), Index{0});
    frame.ForEachChange([&](std::uint32_t change, std::uint32_t color) { colors[CellIndex(change)] = static_cast<Index>(color); });
}

void KeptPictures::KeepLastOfEach(std::vector<std::uint32_t>& changes, std::vector<Block>& blocks)
{
    // From the last change back, keeping those of cells not seen yet, in their order.
    std::size_t kept = changes.size();
    std::size_t i = changes.size();
    for (std::size_t b = blocks.size(); b-- > 0;) {
        const std::uint32_t count = blocks[b].count;
        for (std::uint32_t n = 0; n < count; ++n) {
            const std::uint32_t change = changes[--i];
            const std::size_t cell = CellIndex(change);
            std::uint64_t& word = seen_[cell / 64];
            const std::uint64_t bit = std::uint64_t{1} << (cell % 64);
            if (word & bit) {
                --blocks[b].count;
                continue;
            }
            word |= bit;
            changes[--kept] = change;
        }
    }
    changes.erase(changes.begin(), changes.begin() + static_cast<std::ptrdiff_t>(kept));
    for (const std::uint32_t change : changes) {
        const std::size_t cell = CellIndex(change);
        seen_[cell / 64] &= ~(std::uint64_t{1} << (cell % 64));
    }
    blocks.erase(std::remove_if(blocks.begin(), blocks.end(), [](const Block& block) { return block.count == 0; }), blocks.end());
}

} // namespace mainwindow
