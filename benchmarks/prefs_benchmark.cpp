// Cost of one preferences save: 100 keys written to a temporary file, flushed to disk and renamed
// over the previous file; and what a frame pays for it when the writer thread does the writing
// (the window's way): the making of the text and its hand-over.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/PrefsStore.h"

namespace {

// Range 0: the save writes before it returns; 1: it hands the text to the writer thread.
void PrefsStoreSaveOfHundredKeys(benchmark::State& state) {
    const bool background = state.range(0) == 1;
    namespace fs = std::filesystem;
    fs::path folder =
        fs::temp_directory_path() / ("fairway-prefs-benchmark-" + std::to_string(::getpid()));
    {
        platform::PrefsStore store((folder / "prefs.json").string());
        store.setBackgroundSaves(background);
        for (int index = 0; index < 100; ++index) {
            std::string key = "level1score" + std::to_string(index);
            if (index % 2 == 0) {
                store.setInt(key, index);
            } else {
                store.setString(key, "value " + std::to_string(index));
            }
        }
        int round = 0;
        for (auto _ : state) {
            // One change per round so that every save has something to write.
            store.setInt("level1score0", ++round);
            store.save();
        }
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(PrefsStoreSaveOfHundredKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
