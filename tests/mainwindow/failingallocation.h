#pragma once

namespace testing_memory {

// Memory running out, as a test injects it: while one lives, the next allocation through
// operator new on this thread throws std::bad_alloc, once; later ones and other threads' go on
// as ever. failed() tells whether it came.
class NextAllocationFails {
public:
    NextAllocationFails();
    ~NextAllocationFails();
    NextAllocationFails(const NextAllocationFails&) = delete;
    NextAllocationFails& operator=(const NextAllocationFails&) = delete;
    bool failed() const;
};

} // namespace testing_memory
