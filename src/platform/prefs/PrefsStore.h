// The persistent preferences store: integers, numbers and strings by key, kept in memory and saved
// as one JSON object ({"HelpWindow": 1, "soundImag": "On"}). A save replaces the file atomically,
// so a process killed at any moment leaves either the previous file or the new one. A bad file is
// moved aside and play goes on with an empty store; an unwritable location keeps the values in
// memory. Nothing throws out of this class. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace platform {

class PrefsStore {
  public:
    // Called on every set, with the value as text: integers in decimal, numbers in their shortest
    // round-trip form, strings as they are.
    using WriteObserver = std::function<void(const std::string& key, const std::string& valueText)>;

    // An empty path keeps the store in memory only: it is never read nor written.
    explicit PrefsStore(std::string path = "");
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    const std::string& path() const { return path_; }

    // Replaces the contents with the file's. False when the file could not be used (it was moved
    // aside to path + ".corrupt" and the store is empty); a missing file is not an error.
    bool load();

    // A missing key, or a key holding a value of another type, reads as the default.
    int getInt(const std::string& key, int defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;

    // A set replaces the key's value whatever its type. A non-finite number is refused (JSON cannot
    // hold it) with a log line.
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void setFloat(const std::string& key, float value);

    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // True while the memory holds changes that the file does not.
    bool dirty() const { return dirty_; }
    // Writes the file when dirty. After a failed write (reported once in the log) it tries again
    // only once something has changed, so calling it every frame costs nothing.
    void save();

    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

  private:
    using Value = std::variant<int, float, std::string>;

    void assign(const std::string& key, Value value, const std::string& valueText);
    void markChanged();
    bool readFrom(const std::string& text);
    void moveAside(const std::string& reason);
    std::string serialise() const;

    std::string path_;
    std::map<std::string, Value> values_;
    WriteObserver observer_;
    bool dirty_ = false;
    // Set by a failed write, cleared by the next change: no retry until there is something new.
    bool waitingForChange_ = false;
    // The current run of failed writes has been reported; cleared by a successful write.
    bool writeFailureReported_ = false;
};

}  // namespace platform
