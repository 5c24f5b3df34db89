// This test program's operator new and delete, every form but the aligned ones: the allocator's,
// but for the one failure a test asks for. All of them are replaced alike, so that whatever
// allocates and frees (the standard library, a sanitizer) meets the same pair.
#include "failingallocation.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool armed = false;
thread_local bool cameToPass = false;

void* Allocate(std::size_t size)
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

void* AllocateOrNull(std::size_t size) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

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

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
