#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/GameCenter.h"
#include "engine/platform/GoogleSignIn.h"
#include "engine/platform/SocialNetwork.h"
#include "engine/storage/Prefs.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/UserDataServices.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaObservable.h"
#include "game/online/KorvaRemoteConfig.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "support/PrefsFixture.h"
#include "support/TestBackend.h"

// The game's backend client and saved-data services in a headless app with
// a fresh store, against the real test backend on a loopback port. Waiting
// steps frames until a condition holds (generous real-time limits for a
// slow shared machine), never sleeps a fixed time to synchronise.
class OnlineTest : public ::testing::Test {
  protected:
    static constexpr double kWait = 60.0;

    void SetUp() override {
        engine::DeviceInfo::SetReachability(engine::NetworkReachability::ViaLocalArea);
        device = "dev-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
        engine::DeviceInfo::SetUniqueIdentifier(device);
        KorvaIO::Instance().Reset();
        KorvaRemoteConfig::Reset();
        UserDataServices::Instance().Init();
        EventGlobalManager::Instance()->OnActiveTapToStart.AddListener(this, 1,
                                                                       [this](bool on) { tapToStart = on; });
        // The sign-in stand-ins start afresh, and the backend can check what they sign.
        engine::SocialNetwork::Reset();
        engine::GoogleSignIn::Reset();
        engine::GameCenter::Reset();
        backend.Command(
            {{"cmd", "issuer"}, {"name", "social"}, {"key", engine::SocialNetwork::Issuer().KeyHex()}});
        backend.Command(
            {{"cmd", "issuer"}, {"name", "google"}, {"key", engine::GoogleSignIn::Issuer().KeyHex()}});
        backend.Command(
            {{"cmd", "issuer"}, {"name", "gamecenter"}, {"key", engine::GameCenter::Issuer().KeyHex()}});
    }
    void TearDown() override {
        KorvaIO::Instance().Reset();
        if (auto* hub = EventGlobalManager::Peek()) hub->OnActiveTapToStart.RemoveListener(this, 1);
        engine::DeviceInfo::SetUniqueIdentifier("");
        engine::DeviceInfo::SetReachability(engine::NetworkReachability::ViaLocalArea);
    }

    KorvaIO& Korva() { return KorvaIO::Instance(); }
    UserDataServices& Services() { return UserDataServices::Instance(); }

    // Steps frames until done() holds; false when `seconds` of real time passed first.
    bool WaitFor(const std::function<bool()>& done, double seconds = kWait) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            app.Step();
            // Yield the core to the network thread and the server between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Connects to the backend and waits for the login's outcome.
    std::optional<KorvaError> ConnectAndLogin() {
        bool done = false;
        std::optional<KorvaError> outcome;
        auto id = Korva().OnLoginResult.Connect([&](const std::optional<KorvaError>& e) {
            done = true;
            outcome = e;
        });
        EXPECT_TRUE(Korva().Connect(backend.Url()));
        EXPECT_TRUE(WaitFor([&] { return done; })) << "no login outcome";
        Korva().OnLoginResult.Disconnect(id);
        return outcome;
    }
    nlohmann::json Account() {
        nlohmann::json state = backend.State();
        return state["accounts"][device];
    }
    // The names of the requests the server received from this device, in order.
    std::vector<nlohmann::json> Received(const std::string& name) {
        std::vector<nlohmann::json> out;
        nlohmann::json state = backend.State();
        for (const auto& r : state["received"])
            if (r.value("name", "") == name && r["device"] == device) out.push_back(r["body"]);
        return out;
    }
    void Script(nlohmann::json account) {
        account["cmd"] = "account";
        account["device"] = device;
        backend.Command(account);
    }

    testing_support::HeadlessApp app;
    testing_support::PrefsFixture prefs;
    testing_support::TestBackend backend{prefs.Dir().Path() / "backend.json"};
    std::string device;
    std::optional<bool> tapToStart;
};
