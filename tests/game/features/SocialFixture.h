#pragma once

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/DeviceInfo.h"
#include "game/online/KorvaIO.h"
#include "support/TestBackend.h"
#include "tests/game/features/TimedFeatureFixture.h"

// A loaded profile with its tutorials done, logged in to the real test
// backend on a loopback port. Waiting steps frames until a condition holds.
class SocialTest : public TimedFeatureTest {
  protected:
    void SetUp() override {
        TimedFeatureTest::SetUp();
        device = "dev-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
        engine::DeviceInfo::SetUniqueIdentifier(device);
    }
    void TearDown() override {
        KorvaIO::Instance().Reset();
        engine::DeviceInfo::SetUniqueIdentifier("");
        TimedFeatureTest::TearDown();
    }

    bool WaitFor(const std::function<bool()>& done, double seconds = 60.0) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Connects and waits for the login.
    void GoOnline() {
        KorvaIO& io = KorvaIO::Instance();
        io.Reset();
        ASSERT_TRUE(io.Connect(server.Url()));
        ASSERT_TRUE(WaitFor([&] { return KorvaIO::IsLogined(); })) << "no login";
    }
    // Drops the connection: the game is offline from then on.
    void GoOffline() {
        KorvaIO::Instance().Reset();
        KorvaIO::Instance().SetLoginState(KorvaIO::ELoginState::LOGOUT);
    }
    // Steps until every request of the backend client has been answered.
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    nlohmann::json Account() {
        const nlohmann::json state = server.State();
        return state["accounts"][device];
    }
    std::vector<nlohmann::json> Received(const std::string& name) {
        std::vector<nlohmann::json> out;
        const nlohmann::json state = server.State();
        for (const auto& r : state["received"])
            if (r.value("name", "") == name && r["device"] == device) out.push_back(r["body"]);
        return out;
    }
    void Command(nlohmann::json c) {
        if (!c.contains("device")) c["device"] = device;
        server.Command(c);
    }

    testing_support::TestBackend server{prefs.Dir().Path() / "backend.json"};
    std::string device;
};
