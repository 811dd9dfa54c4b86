/*
 * Tests the platform's local substitutes for signed login tokens and scheduled notifications. A
 * token is the claims, a dot and a signature, and Verify returns the claims or an empty string.
 * The notification list is static and backed by a file, so Reset followed by SetDataDir plays the
 * part of a restart.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/LocalNotifications.h"
#include "engine/platform/TokenIssuer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::LocalNotifications;

TEST(TokenIssuerTest, OnlyTokensItSignedVerify) {
    engine::TokenIssuer issuer("test"), other("other");
    const std::string token = issuer.Issue("google:g-1");
    EXPECT_EQ(issuer.Verify(token), "google:g-1");
    struct Case {
        const char* what;
        std::string token;
    };
    const Case refused[] = {
        {"another issuer's", other.Issue("google:g-1")},
        {"claims changed", "google:g-2" + token.substr(token.rfind('.'))},
        {"signature cut", token.substr(0, token.size() - 2)},
        {"no signature", "google:g-1"},
        {"empty", ""},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(issuer.Verify(c.token), "");
    }
    EXPECT_NE(issuer.KeyHex(), other.KeyHex());
    // 64 hex digits stand for a key of 32 bytes.
    EXPECT_EQ(issuer.KeyHex().size(), 64u);
}

TEST(LocalNotificationsTest, TheScheduledListOutlivesTheRunAndADamagedFileStartsEmpty) {
    testing_support::TempDir dir;
    LocalNotifications::SetDataDir(dir.Path());
    LocalNotifications::RegisterChannel({"Game", "Game Channel", "Generic", 4});
    LocalNotifications::Notification n;
    n.Title = "Mission";
    n.Text = "done";
    n.FireTime = engine::DateTime(2024, 3, 5, 10, 30, 0);
    EXPECT_EQ(LocalNotifications::Schedule(n, "Unknown"), -1);  // no such channel
    const int first = LocalNotifications::Schedule(n, "Game");
    const int second = LocalNotifications::Schedule(n, "Game");
    EXPECT_TRUE(LocalNotifications::Cancel(first));
    // A second cancel finds nothing left to remove and reports false.
    EXPECT_FALSE(LocalNotifications::Cancel(first));

    LocalNotifications::Reset();
    LocalNotifications::SetDataDir(dir.Path());  // the next run
    // One entry shows that both the schedule and the cancellation reached the file.
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].Id, second);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].FireTime, n.FireTime);
    EXPECT_GT(LocalNotifications::Schedule(n, "Game"), second);  // ids are never reused

    { std::ofstream(dir.Path() / "notifications.json") << "{\"scheduled\": [{\"id\": 1}"; }
    // Capturing starts before the reload, since the damaged file, a JSON text cut short, is
    // reported while it is being read.
    testing_support::LogCapture log;
    LocalNotifications::Reset();
    LocalNotifications::SetDataDir(dir.Path());
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(log.Contains("damaged"));
    // Clears the static state so that later tests do not see this directory's list.
    LocalNotifications::Reset();
}
