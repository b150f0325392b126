// The preferences store: reading and checking the JSON file, saving it (now or on the writer
// thread), and the recovery paths (a bad file set aside, an unwritable location reported once,
// something other than a file left alone). The file operations are in PrefsFile.
#include "platform/prefs/PrefsStore.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/prefs/PrefsFile.h"
#include "platform/prefs/PrefsWriter.h"

namespace platform {

namespace {

using Json = nlohmann::json;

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

}  // namespace

// filePath_ is copied from path_, not from the parameter that was just moved from, so path_ has to
// be declared first in the class. It names the path as given until load() follows the links.
PrefsStore::PrefsStore(std::string path) : path_(std::move(path)), filePath_(path_) {}

// Makes a last attempt at unsaved changes and waits for the writer. After a failed save with no
// change since, save() returns early, so nothing is tried again here.
PrefsStore::~PrefsStore() {
    flush();
}

// Switching modes drains the old writer before it is dropped: wait, then collect, then reset.
// Collecting after the reset would lose a failure, and the changes of that save would no longer
// count as unsaved. A new writer is made by the next save() that needs one.
void PrefsStore::setBackgroundSaves(bool background) {
#ifdef __EMSCRIPTEN__
    background = false;
#endif
    if (background == background_) return;
    if (writer_) {
        writer_->wait();
        collectOutcome();
        writer_.reset();
    }
    background_ = background;
}

// Starts over from the file: values and changes not yet saved are discarded. True means the store
// is usable as it stands, which includes an empty path and a missing file; false means that
// something was there and could not be taken.
bool PrefsStore::load() {
    if (writer_) {
        // A posted save has to finish before the file is read, or older contents would be loaded.
        // The writer is then dropped because it was made for the old filePath_, and the links may
        // lead elsewhere now.
        writer_->wait();
        writer_.reset();
    }
    values_.clear();
    dirty_ = false;
    waitingForChange_ = false;
    memoryOnly_ = false;
    droppedEntriesText_.clear();
    if (path_.empty()) return true;
    try {
        std::string loop;
        filePath_ = prefsfile::followLinks(path_, loop);
        if (filePath_.empty()) {
            keepInMemory(loop);
            return false;
        }
        // Temporaries are named after the file that is really written, so this has to come after
        // the links are followed.
        const int removed = prefsfile::removeStaleTemporaries(filePath_);
        if (removed > 0) {
            log("Preferences file " + path_ + ": removed " + std::to_string(removed) +
                " temporary files left by saves that were cut short");
        }
        prefsfile::ReadResult read = prefsfile::readStoreFile(filePath_);
        switch (read.status) {
            case prefsfile::ReadStatus::Missing:
                // A first run is no failure: the store starts empty and the first save creates the
                // file, with its folder if need be.
                return true;
            case prefsfile::ReadStatus::NotRegular:
                keepInMemory("it is " + read.detail + ", not a regular file");
                return false;
            case prefsfile::ReadStatus::TooLarge:
                moveAside(read.detail);
                return false;
            case prefsfile::ReadStatus::Failed:
                moveAside("cannot be read: " + read.detail);
                return false;
            case prefsfile::ReadStatus::Read:
                return readFrom(read.text);
        }
    } catch (const std::exception& exception) {
        // The exception may have come halfway through readFrom, so entries already taken are
        // dropped rather than leaving a partial store.
        values_.clear();
        log("Preferences file " + path_ + " could not be loaded (" + exception.what() +
            "); started with an empty store");
    }
    return false;
}

void PrefsStore::keepInMemory(const std::string& reason) {
    memoryOnly_ = true;
    log("Preferences file " + path_ + " left untouched (" + reason +
        "); keeping preferences in memory only");
}

// Takes the entries whose type and range fit a Value and notes the keys of the others. Text that
// is not a JSON object condemns the whole file; an unsuitable entry costs just that entry, and the
// result is still true.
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
            // Unsigned has to be tested before the general integer case, which is true for
            // unsigned values too. Read as int64, 18446744073709551615 would turn into -1 and pass
            // the range check.
            auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                values_[key] = static_cast<int>(number);
            } else {
                ignored.push_back(key);
            }
        } else if (value.is_number_integer()) {
            // The parser gives non-negative integers the unsigned type, so negative ones arrive
            // here: -2147483648 is kept, -2147483649 is ignored.
            auto number = value.get<std::int64_t>();
            if (number >= std::numeric_limits<int>::min() &&
                number <= std::numeric_limits<int>::max()) {
                values_[key] = static_cast<int>(number);
            } else {
                ignored.push_back(key);
            }
        } else if (value.is_number_float()) {
            double number = value.get<double>();
            // Converting a double beyond the float range is undefined behaviour, so 1e39 is
            // ignored instead of being cast.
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
        // The next save writes values_ alone and would erase the ignored entries. The whole
        // original text is held until keepDroppedEntries() has put a copy beside the store.
        droppedEntriesText_ = text;
    }
    return true;
}

// On success the store's name is free again and later saves write a new file there.
void PrefsStore::moveAside(const std::string& reason) {
    values_.clear();
    std::string error;
    const std::string kept = prefsfile::moveAside(filePath_, error);
    if (!kept.empty()) {
        log("Preferences file " + path_ + " is unreadable (" + reason + "); moved it to " + kept +
            " and started with an empty store");
        return;
    }
    // A bad file that cannot be kept is not written over either.
    memoryOnly_ = true;
    log("Preferences file " + path_ + " is unreadable (" + reason +
        ") and could not be moved aside (" + error +
        "); started with an empty store, kept in memory only");
}

// Runs on the caller's thread even with background saves, so the copy exists before the new text
// can replace the file. On failure the text is held for the next attempt and the save is
// abandoned; on success it is cleared, so one load leads to at most one copy.
bool PrefsStore::keepDroppedEntries() {
    if (droppedEntriesText_.empty()) return true;
    std::string error;
    const std::string kept = prefsfile::keepCopy(filePath_, droppedEntriesText_, error);
    if (kept.empty()) {
        writeFailed("a copy of the entries it cannot keep could not be made: " + error);
        return false;
    }
    log("Preferences file " + path_ + ": kept a copy at " + kept +
        " of the entries that are not integers, numbers or strings before saving over them");
    droppedEntriesText_.clear();
    return true;
}

// The getters do not convert between types: a key holding a float or a string gives the default
// here, just as a missing key does.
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

// A number written in the file as 150 loads as an int and gives the default here; 150.0 loads as a
// float.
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
    // JSON has no NaN or infinity, so such a value could not survive a save. The observer is not
    // told of a refused value.
    if (!std::isfinite(value)) {
        log("Preferences: refused a non-finite number for " + key);
        return;
    }
    assign(key, value, floatText(value));
}

// The observer hears of each assignment, even one that changes nothing; the store becomes dirty
// just for a real change. The comparison covers the type as well, so replacing the int 2 with the
// float 2 is a change.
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
    // Deleting an absent key must not cause a write.
    if (values_.erase(key) > 0) markChanged();
}

void PrefsStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    markChanged();
}

// Also lifts the hold that writeFailed() places on saving, so the next save() tries the file
// again.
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
            // A whole number such as 150 is dumped as 150.0, which keeps it a float when the file
            // is loaded again.
            document[key] = floatAsDouble(*real);
        } else {
            document[key] = std::get<std::string>(value);
        }
    }
    // Invalid UTF-8 in a string is written as U+FFFD rather than failing the whole save.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool PrefsStore::dirty() const {
    // save() clears dirty_ as soon as the text is posted, so a busy writer still counts as
    // unsaved.
    return dirty_ || (writer_ && writer_->busy());
}

void PrefsStore::save() {
    // Comes first because a background save that failed sets dirty_ again, and the test below
    // depends on it.
    collectOutcome();
    if (!dirty_ || waitingForChange_) return;
    if (!writesToFile()) {
        // With no file to write to, nothing is left pending.
        dirty_ = false;
        return;
    }
    std::string text;
    try {
        text = serialise();
    } catch (const std::exception& exception) {
        writeFailed(exception.what());
        return;
    }
    // load() would set a larger file aside as bad, so writing one would lose the preferences at
    // the next start.
    if (text.size() > prefsfile::kMaxFileBytes) {
        writeFailed("the store would be larger than " +
                    std::to_string(prefsfile::kMaxFileBytes / (size_t{1024} * 1024)) + " MiB");
        return;
    }
    if (!keepDroppedEntries()) return;
    // Cleared before the write, so that changes made while the writer works count as new; a
    // failure sets it again. The generation number ties a later outcome to this save.
    dirty_ = false;
    ++generation_;
    if (background_) {
        if (!writer_) writer_ = std::make_unique<PrefsWriter>(filePath_);
        writer_->post(std::move(text), generation_);
        return;
    }
    std::string error;
    try {
        error = prefsfile::replaceFileAtomically(filePath_, text);
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    if (error.empty()) {
        // Lets a later failure be logged again.
        writeFailureReported_ = false;
    } else {
        writeFailed(error);
    }
}

void PrefsStore::flush() {
    save();
    if (!writer_) return;
    // The outcome is complete once the writer is done, so a failure of this very save is known
    // when flush() returns.
    writer_->wait();
    collectOutcome();
}

// Brings the writer's result back to the store's own flags. If save 1 fails after save 2 was
// posted, generation_ is 2 and the outcome of save 1 is ignored.
void PrefsStore::collectOutcome() {
    if (!writer_) return;
    std::optional<PrefsWriter::Outcome> outcome = writer_->takeOutcome();
    // Only the newest save tells the state of the file; an older one was written over since.
    if (!outcome || outcome->generation != generation_) return;
    if (outcome->error.empty()) {
        writeFailureReported_ = false;
        return;
    }
    // A change made since that save is still to be written: the failure does not hold it back.
    const bool changedSince = dirty_;
    // This sets dirty_ and waitingForChange_, which is why changedSince had to be read beforehand.
    writeFailed(outcome->error);
    if (changedSince) waitingForChange_ = false;
}

// The values stay unsaved, but save() holds back until markChanged(), so repeated calls do not
// keep hitting a location that fails. The log gets one line per run of failures.
void PrefsStore::writeFailed(const std::string& error) {
    dirty_ = true;
    waitingForChange_ = true;
    if (writeFailureReported_) return;
    writeFailureReported_ = true;
    log("Preferences file " + path_ + " cannot be written (" + error +
        "); keeping preferences in memory only");
}

}  // namespace platform
