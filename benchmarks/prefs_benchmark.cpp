// Cost of one preferences save: 100 keys written to a temporary file, flushed to disk and renamed
// over the previous file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/PrefsStore.h"

namespace {

void PrefsStoreSaveOfHundredKeys(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path folder =
        fs::temp_directory_path() / ("fairway-prefs-benchmark-" + std::to_string(::getpid()));
    {
        platform::PrefsStore store((folder / "prefs.json").string());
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
BENCHMARK(PrefsStoreSaveOfHundredKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
