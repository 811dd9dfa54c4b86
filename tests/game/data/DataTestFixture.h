#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/DeviceInfo.h"
#include "game/data/UserDataServices.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaTransport.h"
#include "game/ui/ProfileNotices.h"
#include "support/HeadlessApp.h"
#include "support/PrefsFixture.h"

// A stand-in for the backend connection: records what is sent and answers
// when the test says so (or at once, with autoReply).
class FakeBackend : public KorvaTransport {
  public:
    struct Sent {
        std::string event;
        nlohmann::json envelope;
        Ack ack;
    };

    void Emit(const std::string& event, const nlohmann::json& argument, Ack ack) override {
        sent.push_back({event, argument, ack});
        if (autoReply && ack) ack(reply);
    }
    void SetEventHandler(EventHandler h) override { handler = std::move(h); }

    // The "msg" requests of one message name, in sending order.
    std::vector<Sent> Requests(const std::string& name) const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.event == "msg" && s.envelope.value("Name", "") == name) out.push_back(s);
        return out;
    }
    // A server push ("msgAsync") with a name and a body.
    void Push(const std::string& name, const nlohmann::json& body) {
        handler("msgAsync", {{"Name", name}, {"Status", 1}, {"Body", body}});
    }

    std::vector<Sent> sent;
    bool autoReply = false;
    nlohmann::json reply = {{"Status", 1}, {"Body", nullptr}};
    EventHandler handler;
};

// A headless app (frames), a fresh store, the backend client on a fake
// connection, logged out, and the change queue service started.
class DataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ProfileNotices::Connect();
        engine::DeviceInfo::SetReachability(engine::NetworkReachability::ViaLocalArea);
        // With a transport in place Init connects nowhere.
        KorvaIO::Instance().Reset();
        KorvaIO::Instance().UseTransport(backend);
        KorvaIO::Instance().Init();
        UserDataServices::Instance().Init();
    }
    void TearDown() override {
        KorvaIO::Instance().Reset();
        KorvaIO::Instance().SetLoginState(KorvaIO::ELoginState::LOGOUT);
        engine::DeviceInfo::SetReachability(engine::NetworkReachability::ViaLocalArea);
    }

    UserDataServices& Services() { return UserDataServices::Instance(); }
    void LogIn() {
        KorvaIO::Instance().SetLoginState(KorvaIO::ELoginState::LOGINED);
        Services().AllowUpload(true, "test login");
    }
    // number -> key of the main queue.
    std::map<std::string, std::string> MainKeys() {
        std::map<std::string, std::string> out;
        for (const auto& [n, f] : Services().PrivateDataQueue().Snapshot()) out[n] = f.Key;
        return out;
    }
    std::map<std::string, std::string> CacheKeys() {
        std::map<std::string, std::string> out;
        for (const auto& [n, f] : Services().PrivateDataCacheQueue().Snapshot()) out[n] = f.Key;
        return out;
    }

    testing_support::HeadlessApp app;
    testing_support::PrefsFixture prefs;
    std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
};
