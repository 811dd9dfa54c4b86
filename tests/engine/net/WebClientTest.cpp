/*
 * Covers the HTTP client from form encoding and the URL rule to whole requests against a local
 * backend. Answers arrive through callbacks posted to a MainQueue, so the request test must run
 * that queue until its answer counter moves. Refused and oversized requests also end in a
 * callback, which lets one counter track them all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MainQueue.h"
#include "engine/net/WebClient.h"
#include "support/TempDir.h"
#include "support/TestBackend.h"

using engine::net::WebClient;

TEST(WebClient, FormFieldsAreEncodedSoNoValueAddsAField) {
    // The value holds every character that could break the form: & and = would start a new field,
    // + would decode as a space, and % would begin an escape.
    const WebClient::Fields fields = {{"giftCode", "A&userID=evil b+c%"}, {"userID", "k-1"}};
    const std::string form = WebClient::FormEncode(fields);
    EXPECT_EQ(form, "giftCode=A%26userID%3Devil%20b%2Bc%25&userID=k-1");
    EXPECT_EQ(WebClient::FormDecode(form), fields);
}

TEST(WebClient, PlainHttpGoesOnlyToThisMachine) {
    // The host must match as a whole: 127.0.0.1.evil.example merely starts like a loopback
    // address, and a user part before @ is refused even with a loopback host.
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://gifts.example:8088/game/getgiftcode", true},
        {"http://127.0.0.1:8088/game/getgiftcode", true},
        {"http://localhost/x", true},
        {"http://[::1]:80/x", true},
        {"http://gifts.example:8088/game/getgiftcode", false},
        {"http://127.0.0.1.evil.example/x", false},
        {"http://user@127.0.0.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"https:///x", false},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(WebClient::UrlAllowed(c.url, &why), c.allowed) << c.url << " " << why;
    }
}

TEST(WebClient, PostsToTheLocalServerAndBoundsTheAnswer) {
    testing_support::TempDir dir;
    testing_support::TestBackend backend(dir.Path() / "state.json");
    ASSERT_TRUE(backend.Running());
    const std::string url = "http://127.0.0.1:" + std::to_string(backend.Port()) + "/game/getgiftcode";
    // Canned answers are keyed by gift code, so A&B gets its body only if the encoded field is
    // decoded intact on the server.
    backend.Command({{"cmd", "giftcode"}, {"code", "A&B"}, {"body", {{"Rewards", nlohmann::json::array()}}}});
    backend.Command({{"cmd", "giftcode"}, {"code", "BIG"}, {"body", std::string(5000, 'x')}});
    MainQueue main;
    WebClient web;
    engine::net::WebRequestOptions options;
    options.post = main.Poster();

    engine::net::WebResponse answer;
    int answers = 0;
    web.PostForm(
        url, {{"giftCode", "A&B"}, {"userID", "k-1"}},
        [&](const engine::net::WebResponse& r) {
            // The response is copied because the test reads it after the callback has returned.
            answer = r;
            ++answers;
        },
        options);
    ASSERT_TRUE(main.RunUntil([&] { return answers == 1; }));
    EXPECT_TRUE(answer.Ok()) << answer.error;
    EXPECT_EQ(answer.body, R"({"Rewards": []})");
    // The server saw exactly the two fields.
    EXPECT_EQ(backend.State()["forms"].back(),
              nlohmann::json::parse(R"([["giftCode","A&B"],["userID","k-1"]])"));

    // With a limit of 1000 bytes the 5000-character body fails the request, and no partial body is
    // handed over.
    options.maxBytes = 1000;
    web.PostForm(
        url, {{"giftCode", "BIG"}}, [&](const engine::net::WebResponse& r) { answer = r, ++answers; },
        options);
    ASSERT_TRUE(main.RunUntil([&] { return answers == 2; }));
    EXPECT_FALSE(answer.Ok());
    EXPECT_TRUE(answer.body.empty());

    web.Get(
        "http://example.org/", [&](const engine::net::WebResponse& r) { answer = r, ++answers; }, options);
    ASSERT_TRUE(main.RunUntil([&] { return answers == 3; }));
    EXPECT_NE(answer.error.find("plain http"), std::string::npos);
    // Counts the refused request too: it must not stay pending.
    EXPECT_EQ(web.Pending(), 0);
}
