#pragma once

// Where the page's keys go, in the browser build.

namespace platform::webpage {

// Keeps every key of the user's reaching the program: the focus given back where a closing popup
// leaves it nowhere, and Shift+Tab named as Tab where the browser does not. Once, as the window is
// shown.
void KeepKeysInPage();

} // namespace platform::webpage
