#pragma once

// The page the program runs in, where it runs in a browser (Qt for WebAssembly); only that build
// compiles it.

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QObject;
class QWidget;

namespace platform::webpage {

// Draws by the desktop's rule for scaling: a whole number of device pixels to each of the program's
// pixels, the nearest to the browser's ratio (1.25 gives 1, 1.5 gives 2), so that every dot is an
// equal square of whole device pixels at any zoom; fewer where the page is too small for the window
// at that (pagescale.h). Before the application is made.
void UseWholeDevicePixels();

// Shows the window as the page: from the page's top-left corner, following the page's size down to
// the window's size as designed, which it shows whole where a smaller ratio can; a page smaller
// even at one device pixel to each of the program's scrolls.
void FillPage(QWidget& window);

// The page's title, the browser tab's text. Written at most twice a second, since a title that
// changes faster costs the browser more than the program's drawing and nobody reads it; the
// last one is always written, and at once after the user's input or a change of size, so that
// every caption the user makes (a pause, a stop, a new dot size) shows exactly at once. shown()
// runs with each title written, while `owner` lives.
void SetTitle(const std::string& title, QObject& owner, std::function<void()> shown);

// The program's name, as its messages are titled.
void NameProgram(const std::string& title);

// Hands a made file to the browser, which shows its own save dialog where it
// has one and otherwise saves it as a download. `name`: the name proposed, or a path whose file
// name it is. Where the dialog can no longer open, the user's click or key having come too long
// before, a message asks for one first; a file the browser could not write is told in a message.
void OfferFile(std::vector<std::uint8_t> bytes, const std::string& name);

// Puts a PNG picture on the clipboard where the browser lets a page do so; refused() runs, now or
// a moment later, when it does not.
void CopyPicture(const QByteArray& png, std::function<void()> refused);

} // namespace platform::webpage
