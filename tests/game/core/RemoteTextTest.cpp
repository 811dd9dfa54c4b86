/*
 * Checks that CleanName returns a trimmed name or refuses it, and that Plain shortens text and
 * drops unprintable bytes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/RemoteText.h"

TEST(RemoteTextTest, NamesAreTrimmedAndBounded) {
    const struct {
        const char* typed;
        // nullopt means the whole name is refused. Sixteen letters pass, seventeen do not.
        std::optional<std::string> sent;
    } cases[] = {
        {"  Ann  ", "Ann"},
        {"Ann  Lee", "Ann  Lee"},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"\t\u3000", std::nullopt},
        {"abcdefghijklmnop", "abcdefghijklmnop"},
        {"abcdefghijklmnopq", std::nullopt},
        {"日本語の名前", "日本語の名前"},
        {"<b>Admin</b>", std::nullopt},
        {"a\nb", std::nullopt},
        {"a\x7f", std::nullopt},
        {"bad\xC3", std::nullopt},
        {"\xC0\xAF", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(RemoteText::CleanName(c.typed), c.sent) << c.typed;
    // The limit includes the dots: seven letters and three dots make 10.
    EXPECT_EQ(RemoteText::Plain(std::string(100, 'x'), 10), "xxxxxxx...");
    EXPECT_EQ(RemoteText::Plain("a\x01\xffz", 10), "az");
}
