// The preferences store's file operations: link following, non-blocking reads of regular files
// only, atomic replacement, the numbered bad-file copies and the clearing of stale temporaries.
#include "platform/prefs/PrefsFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/core/NumberText.h"

namespace platform::prefsfile {

namespace {

namespace fs = std::filesystem;

std::string errnoText(int error) {
    return std::generic_category().message(error);
}

// lstat's file type, or 0 when nothing is there (or it cannot be looked at).
unsigned typeAt(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return 0;
    return status.st_mode & S_IFMT;
}

bool writeAll(int file, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t count = ::write(file, data, left);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) {
            errno = EIO;
            return false;
        }
        data += count;
        left -= static_cast<size_t>(count);
    }
    return true;
}

// Makes a rename inside the folder durable. Some file systems cannot sync a folder; the rename has
// still happened, so a failure here is not reported.
void syncFolder(const fs::path& folder) {
    int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

fs::path folderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

std::string keptName(const std::string& path, int number) {
    return path + ".corrupt" + (number == 0 ? "" : "." + std::to_string(number));
}

// Shifts the kept bad files one number on, dropping the oldest, so that PATH.corrupt is free.
// Only regular files are moved, and only onto a name that is free or holds a regular file.
bool freeFirstKeptName(const std::string& path, std::string& error) {
    for (int number = kKeptBadFiles - 1; number >= 1; --number) {
        const std::string from = keptName(path, number - 1);
        const std::string to = keptName(path, number);
        if (typeAt(from) != S_IFREG) continue;
        const unsigned target = typeAt(to);
        if (target != 0 && target != S_IFREG) continue;
        ::rename(from.c_str(), to.c_str());
    }
    const unsigned first = typeAt(keptName(path, 0));
    if (first == 0 || first == S_IFREG) return true;
    error = keptName(path, 0) + " is " + kindOfFile(first);
    return false;
}

bool processIsRunning(long long pid) {
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    if (pid == ::getpid()) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

std::string kindOfFile(unsigned mode) {
    switch (mode & S_IFMT) {
        case S_IFREG:
            return "a regular file";
        case S_IFDIR:
            return "a folder";
        case S_IFCHR:
            return "a character device";
        case S_IFBLK:
            return "a block device";
        case S_IFIFO:
            return "a FIFO";
        case S_IFSOCK:
            return "a socket";
        case S_IFLNK:
            return "a symbolic link";
        default:
            return "not a regular file";
    }
}

std::string followLinks(const std::string& path, std::string& error) {
    // The kernel's own limit on links followed in one lookup.
    constexpr int kMaxLinks = 40;
    std::string current = path;
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        if (typeAt(current) != S_IFLNK) return current;
        std::vector<char> target(4096);
        ssize_t length = ::readlink(current.c_str(), target.data(), target.size() - 1);
        if (length < 0) return current;
        fs::path next(std::string(target.data(), static_cast<size_t>(length)));
        current = (next.is_absolute() ? next : fs::path(current).parent_path() / next)
                      .lexically_normal()
                      .string();
    }
    error = "its symbolic links go round in a loop";
    return "";
}

ReadResult readStoreFile(const std::string& path) {
    ReadResult result;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return result;
        result.status = ReadStatus::Failed;
        result.detail = errnoText(errno);
        return result;
    }
    // Looked at before opening: opening a device or a FIFO may block or have effects of its own.
    if (!S_ISREG(status.st_mode)) {
        result.status = ReadStatus::NotRegular;
        result.detail = kindOfFile(status.st_mode);
        return result;
    }
    int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        result.detail = errnoText(errno);
        return result;
    }
    // Whatever was swapped in between the look and the open is checked again on the open file.
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        result.status = ReadStatus::NotRegular;
        result.detail = kindOfFile(status.st_mode);
        ::close(file);
        return result;
    }
    if (static_cast<unsigned long long>(status.st_size) > kMaxFileBytes) {
        result.status = ReadStatus::TooLarge;
        result.detail =
            "larger than " + std::to_string(kMaxFileBytes / (size_t{1024} * 1024)) + " MiB";
        ::close(file);
        return result;
    }
    result.status = ReadStatus::Read;
    char buffer[16384];
    for (;;) {
        ssize_t count = ::read(file, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            result.status = ReadStatus::Failed;
            result.detail = errnoText(errno);
            break;
        }
        if (count == 0) break;
        result.text.append(buffer, static_cast<size_t>(count));
        // The file grew after the look at its size.
        if (result.text.size() > kMaxFileBytes) {
            result.status = ReadStatus::TooLarge;
            result.detail =
                "larger than " + std::to_string(kMaxFileBytes / (size_t{1024} * 1024)) + " MiB";
            result.text.clear();
            break;
        }
    }
    ::close(file);
    return result;
}

std::string replaceFileAtomically(const std::string& target, const std::string& text) {
    const fs::path folder = folderOf(target);
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError)
        return "cannot create folder " + folder.string() + ": " + folderError.message();
    const unsigned existing = typeAt(target);
    if (existing != 0 && existing != S_IFREG) return target + " is " + kindOfFile(existing);

    // One temporary name per process, so two processes never write into the same temporary file.
    std::string temporary = target + ".tmp." + std::to_string(::getpid());
    int file =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) return errnoText(errno);
    bool written = writeAll(file, text) && ::fsync(file) == 0;
    int writeError = errno;
    if (::close(file) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) == 0) {
        syncFolder(folder);
        return "";
    }
    if (written) writeError = errno;
    ::unlink(temporary.c_str());
    return errnoText(writeError);
}

std::string moveAside(const std::string& path, std::string& error) {
    if (typeAt(path) != S_IFREG) {
        error = "it is not a regular file";
        return "";
    }
    if (!freeFirstKeptName(path, error)) return "";
    std::string kept = keptName(path, 0);
    if (::rename(path.c_str(), kept.c_str()) != 0) {
        error = errnoText(errno);
        return "";
    }
    syncFolder(folderOf(path));
    return kept;
}

std::string keepCopy(const std::string& path, const std::string& text, std::string& error) {
    if (!freeFirstKeptName(path, error)) return "";
    const std::string kept = keptName(path, 0);
    error = replaceFileAtomically(kept, text);
    return error.empty() ? kept : "";
}

int removeStaleTemporaries(const std::string& path) {
    const fs::path folder = folderOf(path);
    const std::string prefix = fs::path(path).filename().string() + ".tmp.";
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        long long pid = 0;
        if (!parseNumber(std::string_view(name).substr(prefix.size()), pid) ||
            processIsRunning(pid))
            continue;
        if (typeAt(it->path().string()) != S_IFREG) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace platform::prefsfile
