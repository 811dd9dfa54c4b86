/*
 * Writes atlas pages and an index into a temporary folder, then checks that SpriteAtlas finds the
 * sound sprite and leaves out the broken ones with a warning for each. The resource root and the
 * atlas are static, so the test clears both at its end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::SpriteAtlas;

namespace {

// The header and end of a PNG (all the index reads of a page).
std::string Png(std::uint32_t w, std::uint32_t h, bool complete) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The explicit length is needed: without it the string would stop at the first zero byte.
    png += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG stores numbers with the highest byte first, so 64 becomes the bytes 0, 0, 0, 64.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xFF);
    png += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
    png += std::string(64, '\0');  // stands in for the pixel data
    if (complete) png += std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    return png;
}

// Corrupted atlas pages and index entries leave out the sprites on them,
// each named in a warning; the sound ones still draw.
TEST(AtlasIndex, BrokenPagesAndNumbersAreWarnedOfAndLeftOut) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "sprites");
    std::ofstream(dir / "sprites/good.png", std::ios::binary) << Png(64, 64, true);
    std::ofstream(dir / "sprites/huge.png", std::ios::binary) << Png(65535, 65535, true);
    std::ofstream(dir / "sprites/cut.png", std::ios::binary) << Png(64, 64, false);
    // The large numbers would look valid if cut to 32 bits: 1099511627776 is 2^40 and would become
    // page 0, and 4294967300 is 2^32 + 4 and would become width 4. In the last entry, 2147483647 +
    // 10 overflows a signed 32-bit sum.
    std::ofstream(dir / "sprites/atlas.json")
        << R"({"pages": ["good.png", "huge.png", "cut.png"], "sprites": {
        "Ok": {"page": 0, "rect": [0, 0, 4, 4]},
        "OnHuge": {"page": 1, "rect": [0, 0, 4, 4]},
        "OnCut": {"page": 2, "rect": [0, 0, 4, 4]},
        "FarPage": {"page": 1099511627776, "rect": [0, 0, 4, 4]},
        "WideRect": {"page": 0, "rect": [0, 0, 4294967300, 4]},
        "PastTheEdge": {"page": 0, "rect": [2147483647, 0, 10, 4]}}})";
    ASSERT_TRUE(engine::Resources::SetRoot(dir.Path()));
    SpriteAtlas::Clear();
    // Capturing has to start before the first Find, since the warnings come while sprites are
    // being looked up.
    testing_support::LogCapture log;
    EXPECT_NE(SpriteAtlas::Find("Ok"), nullptr);
    for (const char* bad : {"OnHuge", "OnCut", "FarPage", "WideRect", "PastTheEdge"}) {
        EXPECT_EQ(SpriteAtlas::Find(bad), nullptr) << bad;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("sprite '") + bad + "'")) << bad;
    }
    EXPECT_TRUE(log.Contains("huge.png: a PNG of 65535x65535 pixels"));
    EXPECT_TRUE(log.Contains("cut.png: the PNG is cut short"));
    SpriteAtlas::Clear();
    engine::Resources::ClearRoot();
}

}  // namespace
