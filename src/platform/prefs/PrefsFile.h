// The file-system side of the preferences store: finding the file a path names, reading it without
// ever blocking, replacing it atomically, keeping bad files aside and clearing away the temporaries
// of writers that were killed. Only a regular file is ever read, renamed or replaced: anything
// else in the store's place (a folder, a device, a FIFO, a socket) is left as it is.
#pragma once

#include <cstddef>
#include <string>

namespace platform::prefsfile {

// The largest store file that is read; a bigger one is kept aside as a bad file.
constexpr size_t kMaxFileBytes = size_t{1024} * 1024;
// Bad files kept beside the store: FILE.corrupt (the newest), FILE.corrupt.1, ... FILE.corrupt.4.
constexpr int kKeptBadFiles = 5;

// The file that the path names once its symbolic links are followed: a save writes there, so that
// a linked store stays linked. A dangling link names its missing target. Empty, with the reason in
// error, when the links go round in a loop.
std::string followLinks(const std::string& path, std::string& error);

enum class ReadStatus { Missing, Read, NotRegular, TooLarge, Failed };
struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string text;
    // What is there instead of a regular file ("a FIFO"), or why reading failed.
    std::string detail;
};
// Reads a regular file of at most kMaxFileBytes. Never opens anything else, so a FIFO, a device
// or a socket cannot block or be disturbed.
ReadResult readStoreFile(const std::string& path);

// Writes the text to PATH.tmp.<pid> beside the target, makes it durable and renames it over the
// target: readers (and a start after a crash) see the old file or the new one. Empty on success,
// otherwise the reason.
std::string replaceFileAtomically(const std::string& target, const std::string& text);

// Moves a bad regular file to PATH.corrupt, after shifting the bad files kept before it one number
// on (the oldest beyond the bound is dropped). Returns the new name, or empty with the reason.
std::string moveAside(const std::string& path, std::string& error);
// The same, for a copy of a file that is about to be replaced: the text is written to
// PATH.corrupt and the file itself is left where it is.
std::string keepCopy(const std::string& path, const std::string& text, std::string& error);

// Removes PATH.tmp.<pid> files left by writers that are no longer running (a save cut short by a
// kill). A temporary of a live process is left alone: it may be in the middle of a save. Returns
// how many were removed.
int removeStaleTemporaries(const std::string& path);

// "a folder", "a FIFO"... for the file-type bits of a stat mode.
std::string kindOfFile(unsigned mode);

}  // namespace platform::prefsfile
