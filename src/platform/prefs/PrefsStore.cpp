// The preferences store: reading and checking the JSON file, the atomic replacement on save, and
// the recovery paths (a bad file set aside, an unwritable location reported once).
#include "platform/prefs/PrefsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"

namespace platform {

namespace {

using Json = nlohmann::json;

std::string errnoText(int error) {
    return std::generic_category().message(error);
}

// Shortest text that reads back as the same float: 0.9f gives "0.9", 150.0f gives "150".
std::string floatText(float value) {
    return numberText(value);
}

// The double whose shortest text is the float's, so that the file says 0.9 rather than the float's
// exact binary value 0.89999997615814209.
double floatAsDouble(float value) {
    std::string text = floatText(value);
    double result = value;
    parseNumber(text, result);
    return result;
}

enum class ReadResult { Missing, Read, Failed };

ReadResult readWholeFile(const std::string& path, std::string& text, std::string& error) {
    int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        error = errnoText(errno);
        return ReadResult::Failed;
    }
    char buffer[16384];
    for (;;) {
        ssize_t count = ::read(file, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = errnoText(errno);
            ::close(file);
            return ReadResult::Failed;
        }
        if (count == 0) break;
        text.append(buffer, static_cast<size_t>(count));
    }
    ::close(file);
    return ReadResult::Read;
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
void syncFolder(const std::filesystem::path& folder) {
    int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

// Writes the text to a temporary file beside the target, makes it durable, then renames it over the
// target: readers (and a later start after a crash) see either the old file or the new one. Returns
// an empty string on success, else the reason.
std::string replaceFileAtomically(const std::string& target, const std::string& text) {
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError)
        return "cannot create folder " + folder.string() + ": " + folderError.message();

    // One temporary name per process, so two processes never write into the same temporary file.
    std::string temporary = target + ".tmp." + std::to_string(::getpid());
    int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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

}  // namespace

PrefsStore::PrefsStore(std::string path) : path_(std::move(path)) {}

bool PrefsStore::load() {
    values_.clear();
    dirty_ = false;
    waitingForChange_ = false;
    if (path_.empty()) return true;
    try {
        std::string text;
        std::string error;
        switch (readWholeFile(path_, text, error)) {
            case ReadResult::Missing:
                return true;
            case ReadResult::Failed:
                moveAside("cannot be read: " + error);
                return false;
            case ReadResult::Read:
                return readFrom(text);
        }
    } catch (const std::exception& exception) {
        values_.clear();
        log("Preferences file " + path_ + " could not be loaded (" + exception.what() +
            "); started with an empty store");
    }
    return false;
}

bool PrefsStore::readFrom(const std::string& text) {
    Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        moveAside("not valid JSON");
        return false;
    }
    if (!document.is_object()) {
        moveAside("not a JSON object");
        return false;
    }
    std::vector<std::string> ignored;
    for (auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_unsigned()) {
            auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                values_[key] = static_cast<int>(number);
            } else {
                ignored.push_back(key);
            }
        } else if (value.is_number_integer()) {
            auto number = value.get<std::int64_t>();
            if (number >= std::numeric_limits<int>::min() &&
                number <= std::numeric_limits<int>::max()) {
                values_[key] = static_cast<int>(number);
            } else {
                ignored.push_back(key);
            }
        } else if (value.is_number_float()) {
            double number = value.get<double>();
            if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
                values_[key] = static_cast<float>(number);
            } else {
                ignored.push_back(key);
            }
        } else {
            ignored.push_back(key);
        }
    }
    if (!ignored.empty()) {
        std::string keys;
        for (const auto& key : ignored)
            keys += (keys.empty() ? "" : ", ") + key;
        log("Preferences file " + path_ + ": ignored " + std::to_string(ignored.size()) +
            " entries that are not integers, numbers or strings (" + keys + ")");
    }
    return true;
}

void PrefsStore::moveAside(const std::string& reason) {
    values_.clear();
    std::string corrupt = path_ + ".corrupt";
    if (::rename(path_.c_str(), corrupt.c_str()) == 0) {
        log("Preferences file " + path_ + " is unreadable (" + reason + "); moved it to " +
            corrupt + " and started with an empty store");
    } else {
        log("Preferences file " + path_ + " is unreadable (" + reason +
            ") and could not be moved aside (" + errnoText(errno) +
            "); started with an empty store");
    }
}

int PrefsStore::getInt(const std::string& key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

std::string PrefsStore::getString(const std::string& key, const std::string& defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

float PrefsStore::getFloat(const std::string& key, float defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

void PrefsStore::setInt(const std::string& key, int value) {
    assign(key, value, std::to_string(value));
}

void PrefsStore::setString(const std::string& key, const std::string& value) {
    assign(key, value, value);
}

void PrefsStore::setFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        log("Preferences: refused a non-finite number for " + key);
        return;
    }
    assign(key, value, floatText(value));
}

void PrefsStore::assign(const std::string& key, Value value, const std::string& valueText) {
    if (observer_) observer_(key, valueText);
    auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_[key] = std::move(value);
    markChanged();
}

bool PrefsStore::hasKey(const std::string& key) const {
    return values_.contains(key);
}

void PrefsStore::deleteKey(const std::string& key) {
    if (values_.erase(key) > 0) markChanged();
}

void PrefsStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    markChanged();
}

void PrefsStore::markChanged() {
    dirty_ = true;
    waitingForChange_ = false;
}

std::string PrefsStore::serialise() const {
    Json document = Json::object();
    for (const auto& [key, value] : values_) {
        if (const int* number = std::get_if<int>(&value)) {
            document[key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            document[key] = floatAsDouble(*real);
        } else {
            document[key] = std::get<std::string>(value);
        }
    }
    // Invalid UTF-8 in a string is written as U+FFFD rather than failing the whole save.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

void PrefsStore::save() {
    if (!dirty_ || waitingForChange_) return;
    if (path_.empty()) {
        dirty_ = false;
        return;
    }
    std::string error;
    try {
        error = replaceFileAtomically(path_, serialise());
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    if (error.empty()) {
        dirty_ = false;
        writeFailureReported_ = false;
        return;
    }
    waitingForChange_ = true;
    if (!writeFailureReported_) {
        writeFailureReported_ = true;
        log("Preferences file " + path_ + " cannot be written (" + error +
            "); keeping preferences in memory only");
    }
}

}  // namespace platform
