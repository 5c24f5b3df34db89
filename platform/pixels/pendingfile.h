#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSaveFile;

namespace platform {

// A file written whole in two stages, so that the slow stage can run away from the window: Write
// puts the bytes into a file of their own beside path and waits until they are on the disk (any
// thread, one at a time); Commit then puts that file in the place of path in one step, which is
// quick, on the application's thread. Destroyed before Commit, it leaves nothing behind, and a
// file already at path stays as it was. In the browser Write keeps the bytes and Commit hands them to the browser, which saves
// them as a download named as path's file.
class PendingFile {
public:
    explicit PendingFile(const std::string& path);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Throws FileError. Between blocks, a true from `stop` ends the writing at once, with nothing
    // to commit.
    void Write(std::vector<std::uint8_t> bytes, const std::function<bool()>& stop = {});
    // After a whole Write: the file at path is the bytes. Throws FileError.
    void Commit();

    // For tests: runs on the writing thread before each block is written; none when empty.
    static void SetBlockHook(std::function<void()> hook);

private:
    std::string path_;
    std::unique_ptr<QSaveFile> file_; // written whole, on the application's thread
    std::vector<std::uint8_t> kept_; // in the browser, from Write to Commit
    bool written_ = false;
};

// Writes the bytes at path whole, at once. Throws FileError.
void SaveBytes(std::vector<std::uint8_t> bytes, const std::string& path);

} // namespace platform
