// Writing pixels as a PNG: the file reads back with the same pixels, its top row being the last
// of the rows given (they come bottom to top); bad sizes and unwritable paths fail.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/PngWriter.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

std::filesystem::path scratchFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("fairway_png_writer_test_" + name);
}

TEST(PngWriter, WritesTheRowsTopFirstAndReadsBackExactly) {
    // Three pixels wide, two rows: the bottom row red-ish, the top row half-transparent blue-ish.
    const std::vector<uint8_t> pixels{
        250, 0, 0,   255, 200, 10, 0,   255, 150, 20, 0,   255,  // bottom row
        0,   0, 250, 128, 10,  0,  200, 64,  20,  0,  150, 0,    // top row
    };
    const auto path = scratchFile("rows.png");
    ASSERT_TRUE(platform::writePng(path.string(), 3, 2, pixels));

    int width = 0, height = 0, channels = 0;
    uint8_t* read = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    // The file's first row is the top one.
    const std::vector<uint8_t> topFirst(read, read + 24);
    stbi_image_free(read);
    std::filesystem::remove(path);
    const std::vector<uint8_t> expected{
        0,   0, 250, 128, 10,  0,  200, 64,  20,  0,  150, 0,
        250, 0, 0,   255, 200, 10, 0,   255, 150, 20, 0,   255,
    };
    EXPECT_EQ(topFirst, expected);
}

TEST(PngWriter, RefusesPixelsOfTheWrongSizeAndPathsItCannotWrite) {
    const std::vector<uint8_t> pixels(size_t{2} * 2 * 4, 255);
    const auto path = scratchFile("refused.png");
    EXPECT_FALSE(platform::writePng(path.string(), 3, 2, pixels));
    EXPECT_FALSE(platform::writePng(path.string(), 0, 0, {}));
    EXPECT_FALSE(std::filesystem::exists(path));
    const auto missingFolder = scratchFile("no_such_folder") / "image.png";
    EXPECT_FALSE(platform::writePng(missingFolder.string(), 2, 2, pixels));
}

}  // namespace
