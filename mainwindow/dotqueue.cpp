/*
 * Sizes the queue for a world's cells and empties it.
 */
#include "dotqueue.h"

namespace mainwindow {

void DotQueue::reset(std::size_t cells)
{
    // A spare slot takes add's unconditional write once every cell is queued.
    order_.assign(cells + 1, 0);
    count_ = 0;
    flushed_ = 0;
}

} // namespace mainwindow
