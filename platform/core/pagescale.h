#pragma once

// How the program's pixels lie on the page's, in the browser build: a whole number of device pixels
// to each of the program's, and the window never cut off.

namespace platform::webpage {

// The window's designed size in the program's pixels, which the page shows whole: where the page
// is narrower or lower than that at the browser's ratio (a phone's page), fewer device pixels go to
// each of the program's, down to one; a page too small even then scrolls.
void FitPageTo(int width, int height);

} // namespace platform::webpage
