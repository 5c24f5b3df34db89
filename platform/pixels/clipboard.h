#pragma once

#include <functional>
#include <string>

namespace platform {

class Picture;

// The system clipboard.
class Clipboard {
public:
    // Puts a copy of the picture on the clipboard as an image, pixel for pixel; other programs
    // paste it as long as this one runs. A null picture leaves the clipboard as it was.
    // refused(why) runs, at once or a moment later, when the system does not take it, `why` in
    // the user's words: a browser may not let a page put a picture there.
    static void SetData(const Picture& picture, std::function<void(const std::string&)> refused = {});
};

} // namespace platform
