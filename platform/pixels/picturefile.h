#pragma once

#include <QByteArray>

#include <stdexcept>
#include <string>

namespace platform {

class Picture;

// A file could not be written; what() is the system's reason, as "Permission denied".
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the picture as a PNG file at path (UTF-8), pixel for pixel. All or nothing: the file
// appears, or replaces one of that name, only once it is complete; on a failure no partial file
// is left and a file already there stays as it was. In the browser the file is handed to the
// browser, which saves it as a download named as path's file. Throws FileError.
void SavePicture(const Picture& picture, const std::string& path);

// The picture as the bytes of a PNG file. Throws FileError.
QByteArray PngBytes(const Picture& picture);

} // namespace platform
