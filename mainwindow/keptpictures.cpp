#include "keptpictures.h"

#include "packedcells.h"

#include <algorithm>

namespace mainwindow {

KeptPictures::KeptPictures(int maxPictures, std::size_t maxBytes)
    : maxKept_(std::max(2, maxPictures)), maxBytes_(maxBytes)
{
}

void KeptPictures::Begin(int gridWidth, int gridHeight, int dotSize, platform::ColorValue background)
{
    gridWidth_ = gridWidth;
    gridHeight_ = gridHeight;
    dotSize_ = dotSize;
    cells_ = static_cast<std::size_t>(gridWidth) * static_cast<std::size_t>(gridHeight);
    // A list of changes, 4 bytes each, is kept while it is no larger than every cell at one bit.
    sparseLimit_ = std::max<std::size_t>(cells_ / 32, 16);
    seen_.assign((cells_ + 63) / 64, 0);
    background_ = background;
    palette_.assign(1, platform::ToPixel(background));
    paletteIndex_ = {{palette_[0], 0}};
    plain_ = true;
    shown_ = std::vector<std::uint8_t>();
    kept_.clear();
    bytes_ = 0;
    stride_ = 1;
    next_ = 1;
    lastCycle_ = 0;
    ClearPending();
    last_.reset();
    lastKept_ = false;
    clearedAfter_ = false;
}

std::uint32_t KeptPictures::ColorIndex(std::uint32_t pixel)
{
    // A run has few colours, mostly two: those are found without the map.
    for (std::size_t i = 0; i < palette_.size() && i < 4; ++i)
        if (palette_[i] == pixel)
            return static_cast<std::uint32_t>(i);
    const auto [found, added] = paletteIndex_.try_emplace(pixel, static_cast<std::uint32_t>(palette_.size()));
    if (added)
        palette_.push_back(pixel);
    return found->second;
}

void KeptPictures::Cycle(std::int64_t cycle, platform::ColorValue colorTwo, platform::ColorValue colorOne, std::span<const std::uint32_t> drawn,
                       const sim::AntWorld& world, const platform::Surface& picture)
{
    last_.reset();
    lastKept_ = false;
    clearedAfter_ = false;
    lastCycle_ = cycle;
    // Both colours go into the palette now, so that a snapshot of the picture finds them there.
    const std::uint32_t two = ColorIndex(platform::ToPixel(colorTwo));
    const std::uint32_t one = ColorIndex(platform::ToPixel(colorOne));
    if (plain_ && !(two == 0 && one == 1)) {
        // Until now each cell's colour was its state.
        plain_ = false;
        std::vector<std::uint64_t> states((cells_ + 63) / 64);
        world.PackStates(states.data());
        shown_.assign(cells_, 0);
        packed::Unpack(states, 1, std::span<std::uint8_t>(shown_));
    }
    if (palette_.size() > ShownColors && !shown_.empty())
        shown_ = std::vector<std::uint8_t>(); // the picture's dots tell the colours from now on
    if (!shown_.empty())
        for (const std::uint32_t cell : drawn)
            shown_[CellIndex(cell)] = static_cast<std::uint8_t>(DotQueue::State(cell) != 0 ? one : two);
    if (!overflowed_ && pending_.size() + drawn.size() > sparseLimit_) {
        // Cells drawn again count once; a list still long goes over to every cell, rather than
        // being shortened again and again.
        if (pendingCycles_ > 1)
            KeepLastOfEach(pending_, pendingBlocks_);
        if (pending_.size() + drawn.size() > sparseLimit_ / 2)
            Overflow();
    }
    if (!overflowed_ && !drawn.empty()) {
        pending_.insert(pending_.end(), drawn.begin(), drawn.end());
        if (!pendingBlocks_.empty() && pendingBlocks_.back().colors[0] == two && pendingBlocks_.back().colors[1] == one)
            pendingBlocks_.back().count += static_cast<std::uint32_t>(drawn.size());
        else
            pendingBlocks_.push_back({static_cast<std::uint32_t>(drawn.size()), {two, one}});
    }
    ++pendingCycles_;
    if (cycle != next_)
        return;
    Keep(Take(cycle, world, picture, true));
    lastKept_ = kept_.back()->cycle == cycle;
}

KeptPictures::KeptPtr KeptPictures::Take(std::int64_t cycle, const sim::AntWorld& world, const platform::Surface& picture, bool consume)
{
    if (overflowed_)
        return Snapshot(cycle, world, picture);
    auto frame = std::make_shared<Kept>();
    frame->cycle = cycle;
    frame->cleared = pendingCleared_;
    // A cycle draws each cell once: only changes of several cycles can repeat a cell.
    if (pendingCycles_ > 1)
        KeepLastOfEach(pending_, pendingBlocks_);
    if (pendingBlocks_.size() == 1 && pending_.size() <= frame->few.size()) {
        std::copy(pending_.begin(), pending_.end(), frame->few.begin());
        frame->fewCount = static_cast<std::uint32_t>(pending_.size());
        frame->fewBlock = pendingBlocks_.front();
    } else if (consume) {
        frame->changes = std::move(pending_);
        frame->blocks = std::move(pendingBlocks_);
    } else {
        frame->changes = pending_;
        frame->blocks = pendingBlocks_;
    }
    return frame;
}

KeptPictures::KeptPtr KeptPictures::Snapshot(std::int64_t cycle, const sim::AntWorld& world, const platform::Surface& picture)
{
    auto frame = std::make_shared<Kept>();
    frame->cycle = cycle;
    if (plain_) {
        frame->bits = 1;
        frame->cells.assign((cells_ + 63) / 64, 0);
        world.PackStates(frame->cells.data());
        return frame;
    }
    if (!shown_.empty()) {
        frame->bits = packed::BitsFor(palette_.size());
        frame->cells = packed::Pack(std::span<const std::uint8_t>(shown_), frame->bits);
        return frame;
    }
    // Each cell's colour from its dot; a colour the palette has no room for at these bits (none
    // but those of the cycles can be there) starts again at more.
    const std::ptrdiff_t stride = picture.stride();
    for (;;) {
        const int bits = packed::BitsFor(palette_.size());
        frame->bits = bits;
        frame->cells.assign((cells_ * static_cast<std::size_t>(bits) + 63) / 64, 0);
        bool fits = true;
        std::size_t i = 0;
        for (int y = 0; y < gridHeight_ && fits; ++y) {
            const std::uint32_t* row = picture.bits() + static_cast<std::ptrdiff_t>(y) * dotSize_ * stride;
            for (int x = 0; x < gridWidth_; ++x, ++i) {
                const std::uint32_t color = ColorIndex(row[static_cast<std::ptrdiff_t>(x) * dotSize_]);
                if (bits < 32 && (color >> bits) != 0) {
                    fits = false;
                    break;
                }
                packed::PutColor(frame->cells, bits, i, color);
            }
        }
        if (fits)
            return frame;
    }
}

void KeptPictures::ClearPending()
{
    pending_.clear();
    pendingBlocks_.clear();
    pendingCycles_ = 0;
    pendingCleared_ = false;
    overflowed_ = false;
}

void KeptPictures::Overflow()
{
    ClearPending();
    overflowed_ = true;
}

void KeptPictures::Keep(KeptPtr frame)
{
    ClearPending();
    bytes_ += frame->bytes();
    kept_.push_back(std::move(frame));
    while (kept_.size() > 1 && (kept_.size() > static_cast<std::size_t>(maxKept_) || bytes_ > maxBytes_))
        Thin();
    next_ = kept_.back()->cycle + stride_;
}

void KeptPictures::KeepLast(const sim::AntWorld& world, const platform::Surface& picture)
{
    if (lastCycle_ == 0 || lastKept_)
        return;
    last_ = Take(lastCycle_, world, picture, false);
    lastKept_ = true;
}

void KeptPictures::RecordClear(const sim::AntWorld& world, const platform::Surface& picture)
{
    if (lastCycle_ == 0)
        return; // the picture is the background still
    KeepLast(world, picture);
    plain_ = false; // cells of colour one that no cycle draws again show the background
    if (palette_.size() <= ShownColors)
        shown_.assign(cells_, 0);
    ClearPending();
    pendingCleared_ = true;
    clearedAfter_ = true;
}

void KeptPictures::Release()
{
    kept_ = std::vector<KeptPtr>();
    bytes_ = 0;
    pending_ = std::vector<std::uint32_t>();
    pendingBlocks_ = std::vector<Block>();
    seen_ = std::vector<std::uint64_t>();
    shown_ = std::vector<std::uint8_t>();
    last_.reset();
    lastKept_ = false;
    clearedAfter_ = false;
    lastCycle_ = 0;
}

std::vector<std::int64_t> KeptPictures::Moments() const
{
    std::vector<std::int64_t> moments;
    moments.reserve(kept_.size() + 2);
    for (const KeptPtr& frame : kept_)
        moments.push_back(frame->cycle);
    if (last_)
        moments.push_back(last_->cycle);
    if (clearedAfter_)
        moments.push_back(lastCycle_ + 1);
    return moments;
}

void KeptPictures::Draw(platform::Surface& picture, const std::vector<std::size_t>& wanted, const std::function<bool(std::size_t)>& shown,
                      std::size_t first) const
{
    const std::ptrdiff_t stride = picture.stride();
    // Draws the dot of cell (x, y), 0-based, unless it has that colour already.
    const auto dot = [&](int x, int y, std::uint32_t pixel) {
        x *= dotSize_;
        y *= dotSize_;
        std::uint32_t* at = picture.bits() + static_cast<std::ptrdiff_t>(y) * stride + x;
        if (*at == pixel)
            return;
        for (int row = 0; row < dotSize_; ++row, at += stride)
            std::fill(at, at + dotSize_, pixel);
        picture.MarkChanged(x, y, dotSize_, dotSize_);
    };
    const auto draw = [&](const Kept& frame) {
        if (frame.bits != 0) {
            std::size_t i = 0;
            for (int y = 0; y < gridHeight_; ++y)
                for (int x = 0; x < gridWidth_; ++x, ++i)
                    dot(x, y, palette_[packed::ColorAt(frame.cells, frame.bits, i)]);
            return;
        }
        if (frame.cleared)
            picture.Fill(background_);
        frame.ForEachChange([&](std::uint32_t change, std::uint32_t color) {
            dot(DotQueue::Column(change) - 1, DotQueue::Row(change) - 1, palette_[color]);
        });
    };
    // The pictures in order, with the cleared picture after the last cycle as a picture of no change
    // after a Clear; only those that a wanted moment draws on are drawn: from the last that stands
    // alone (every cell, or after a Clear) before it.
    std::vector<const Kept*> all;
    all.reserve(kept_.size() + 2);
    for (const KeptPtr& frame : kept_)
        all.push_back(frame.get());
    if (last_)
        all.push_back(last_.get());
    Kept cleared;
    cleared.cleared = true;
    if (clearedAfter_)
        all.push_back(&cleared);
    std::vector<char> needed(all.size(), 0);
    bool dependent = false;
    for (std::size_t i = all.size(), k = wanted.size(); i-- > 0;) {
        while (k > 0 && wanted[k - 1] > i)
            --k;
        needed[i] = dependent || (k > 0 && wanted[k - 1] == i);
        dependent = needed[i] && all[i]->bits == 0 && !all[i]->cleared;
    }
    std::size_t next = first;
    for (std::size_t i = first == 0 ? 0 : wanted[first - 1] + 1; i < all.size() && next < wanted.size(); ++i) {
        if (!needed[i])
            continue;
        draw(*all[i]);
        if (wanted[next] == i && !shown(next++))
            return;
    }
}

} // namespace mainwindow
