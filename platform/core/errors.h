#pragma once

#include <exception>
#include <new>
#include <stdexcept>
#include <string>

namespace platform {

// Raised by a property write or a method that the runtime rejects, such as a negative size.
class InvalidPropertyValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs one statement of a handler that goes on after any failure: the failure is dropped and the
// caller continues with its next statement.
template <class Statement>
void ResumeNext(Statement&& statement) noexcept
{
    try {
        statement();
    } catch (const std::exception&) {
    }
}

// Says, in the user's words, that memory ran out.
std::string NotEnoughMemory();

// Runs part, and says why it failed: empty when it ran to its end, else the reason in words
// (memory running out, or what it threw).
template <class Part>
std::string Attempt(Part&& part)
{
    try {
        part();
        return {};
    } catch (const std::bad_alloc&) {
        return NotEnoughMemory();
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace platform
