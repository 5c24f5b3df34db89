// This test program's operator new: the allocator's, but for the one failure a test asks for.
#include "failingallocation.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool armed = false;
thread_local bool cameToPass = false;

} // namespace

namespace testing_memory {

NextAllocationFails::NextAllocationFails()
{
    armed = true;
    cameToPass = false;
}

NextAllocationFails::~NextAllocationFails() { armed = false; }

bool NextAllocationFails::failed() const { return cameToPass; }

} // namespace testing_memory

void* operator new(std::size_t size)
{
    if (armed) {
        armed = false;
        cameToPass = true;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
