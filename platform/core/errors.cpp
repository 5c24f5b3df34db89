/*
 * Gives the user's translated words for memory running out.
 */
#include "errors.h"

#include "translations.h"

namespace platform {

// Attempt returns this text when its part throws std::bad_alloc.
std::string NotEnoughMemory() { return Tr("Errors", "There is not enough memory for it."); }

} // namespace platform
