// The persistent preferences store: integers, numbers and strings by key, kept in memory and saved
// as one JSON object ({"HelpWindow": 1, "soundImag": "On"}). A save replaces the file atomically,
// so a process killed at any moment leaves either the previous file or the new one. A bad file is
// moved aside (the last few are kept) and play goes on with an empty store; an unwritable
// location keeps the values in memory; something other than a regular file in the store's place
// is never touched. A linked store is written through the link. Nothing throws out of this class.
// Main thread only (a background save writes on a thread of its own, which the class owns).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace platform {

class PrefsWriter;

class PrefsStore {
  public:
    // Called on every set, with the value as text: integers in decimal, numbers in their shortest
    // round-trip form, strings as they are.
    using WriteObserver = std::function<void(const std::string& key, const std::string& valueText)>;

    // An empty path keeps the store in memory only: it is never read nor written.
    explicit PrefsStore(std::string path = "");
    // Finishes any save under way, so that nothing set before is lost at exit.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    const std::string& path() const { return path_; }

    // Replaces the contents with the file's, after removing temporaries that killed writers left
    // beside it. False when the file could not be used: a bad regular file (unreadable, not a
    // JSON object, larger than 1 MiB) is moved aside to path + ".corrupt" (older ones to
    // ".corrupt.1" and on); anything else is left untouched and the store stays in memory. The
    // store is empty either way. A missing file is not an error.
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
    bool dirty() const;
    // Writes the file when dirty. After a failed write (reported once in the log) it tries again
    // only once something has changed, so calling it every frame costs nothing.
    void save();
    // Saves and waits until the file holds everything set so far.
    void flush();
    // Background saves hand the file's text to a writer thread: the frame pays for the making of
    // the text only. Off by default (a save writes before it returns), and always off where there
    // are no threads (the browser build).
    void setBackgroundSaves(bool background);
    // False once the store's place was found to hold something other than a regular file: the
    // values then live in memory only.
    bool writesToFile() const { return !path_.empty() && !memoryOnly_; }

    void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

  private:
    using Value = std::variant<int, float, std::string>;

    void assign(const std::string& key, Value value, const std::string& valueText);
    void markChanged();
    bool readFrom(const std::string& text);
    void moveAside(const std::string& reason);
    void keepInMemory(const std::string& reason);
    // Before the first save over a file that held entries this store cannot keep, a copy of the
    // file is kept aside. False if that failed (the save must not go ahead).
    bool keepDroppedEntries();
    std::string serialise() const;
    void collectOutcome();
    void writeFailed(const std::string& error);

    std::string path_;
    // The file written: the path with its symbolic links followed.
    std::string filePath_;
    bool memoryOnly_ = false;
    // The text of a loaded file that held entries of other kinds, until a copy of it is kept.
    std::string droppedEntriesText_;
    bool background_ = false;
    std::unique_ptr<PrefsWriter> writer_;
    std::uint64_t generation_ = 0;
    std::map<std::string, Value> values_;
    WriteObserver observer_;
    bool dirty_ = false;
    // Set by a failed write, cleared by the next change: no retry until there is something new.
    bool waitingForChange_ = false;
    // The current run of failed writes has been reported; cleared by a successful write.
    bool writeFailureReported_ = false;
};

}  // namespace platform
