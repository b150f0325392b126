// asset_preview FOLDER: draws every procedural sprite and synthesises every sound, says how long
// that took, and writes them into FOLDER (made if missing) as NAME.png and NAME.wav, so that they
// can be looked at and listened to outside the game.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/assets/Skies.h"
#include "content/assets/Sounds.h"
#include "content/assets/SpriteLibrary.h"
#include "platform/render/PngWriter.h"

namespace {

// Shifting takes the lowest byte first whatever the byte order of the host, as WAV needs: 44100 is
// 0xAC44, so with four bytes it goes out as 44 AC 00 00.
void writeLittleEndian(std::ofstream& file, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit PCM WAV file of the clip (the procedural clips are all 16-bit).
bool writeWav(const std::filesystem::path& path, const platform::AudioClip& clip) {
    const auto samples = clip.int16Samples();
    std::ofstream file(path, std::ios::binary);
    if (!file) return false;
    const uint32_t channels = static_cast<uint32_t>(clip.channels());
    const uint32_t rate = static_cast<uint32_t>(clip.sampleRate());
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    // This size leaves out the eight bytes of the RIFF tag and the size itself. The 36 is 4 for
    // WAVE, 24 for the format block with its header and 8 for the data header, so 1000 samples
    // give 2036.
    writeLittleEndian(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    writeLittleEndian(file, 16, 4);  // the format block's size
    writeLittleEndian(file, 1, 2);   // PCM
    writeLittleEndian(file, channels, 2);
    writeLittleEndian(file, rate, 4);
    writeLittleEndian(file, rate * channels * 2, 4);  // bytes a second
    writeLittleEndian(file, channels * 2, 2);         // bytes a frame
    writeLittleEndian(file, 16, 2);                   // bits a sample
    file.write("data", 4);
    writeLittleEndian(file, dataBytes, 4);
    // The cast to unsigned keeps the bit pattern of negative samples: -2 becomes 0xFFFE and is
    // written as FE FF.
    for (int16_t sample : samples)
        writeLittleEndian(file, static_cast<uint16_t>(sample), 2);
    return static_cast<bool>(file);
}

// The steady clock is not moved by changes to the system time, and the double keeps fractions of a
// millisecond.
double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong call exits with 2, which sets it apart from the 1 used when the folder or a file
    // can't be made.
    if (argc != 2) {
        std::fprintf(stderr, "usage: asset_preview FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // With the error code this reports failure instead of throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }

    auto start = std::chrono::steady_clock::now();
    // Building the library falls inside the timed span. The handles are kept so that the files can
    // be written after the timing.
    content::SpriteLibrary library;
    std::vector<platform::SpriteHandle> sprites;
    for (const std::string& name : content::SpriteLibrary::names())
        sprites.push_back(library.get(name));
    const double spriteTime = millisecondsSince(start);

    start = std::chrono::steady_clock::now();
    const auto sounds = content::makeAllSounds();
    const double soundTime = millisecondsSince(start);

    start = std::chrono::steady_clock::now();
    // The braces deduce an initializer_list, so all three calls must return the same type. The
    // skies are only timed and counted, not written out.
    const auto skies = {content::makeSunnySky(), content::makeCloudySky(), content::makeRainySky()};
    const double skyTime = millisecondsSince(start);
    std::printf("%zu sprites in %.1f ms, %zu sounds in %.1f ms, %zu skies in %.2f ms\n",
                sprites.size(), spriteTime, sounds.size(), soundTime, skies.size(), skyTime);

    // A failed file is counted and the loops go on, so one bad path doesn't cost the other files,
    // yet the exit code still tells of it.
    int failures = 0;
    for (const auto& sprite : sprites) {
        const auto path = folder / (sprite->name + ".png");
        if (!platform::writePng(path.string(), sprite->pixelWidth, sprite->pixelHeight,
                                sprite->pixels)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    for (const auto& clip : sounds) {
        const auto path = folder / (clip->name() + ".wav");
        if (!writeWav(path, *clip)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        } else {
            std::printf("%-12s %.2f s\n", clip->name().c_str(), clip->length());
        }
    }
    return failures == 0 ? 0 : 1;
}
