#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "DataTestFixture.h"
#include "engine/objects/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsTransaction.h"
#include "game/config/ConfigManager.h"
#include "game/core/Context.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/ui/ProfileNotices.h"

inline std::filesystem::path ShippedConfigDir() {
    const char* root = std::getenv("MS_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "assets" / "config";
}

// A data test with the shipped configuration in the ConfigManager, no
// outside links set, the normal play mode, and profiles made on demand.
class ProfileTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        UserDataLinks::Reset();
        ProfileNotices::Connect();  // the model's notices and texts reach the UI as in the game
        Context::isInit = false;
        Context::modePlay = MODE_PLAY::NORMAL_MODE;
        config = engine::GameObject::Create("Config")->AddComponent<ConfigManager>();
        std::vector<ConfigError> errors = config->LoadAll(ShippedConfigDir());
        ASSERT_TRUE(errors.empty()) << errors.front().Message();
    }
    void TearDown() override {
        UserDataLinks::Reset();
        Context::isInit = false;
        DataTest::TearDown();
    }

    // A new profile object, as a new launch makes it (the previous one is
    // destroyed first); not loaded.
    UserProfile& NewProfile() {
        if (profile) {
            engine::Object::Destroy(profile->gameObject());
            app.Step();
        }
        profile = engine::GameObject::Create("UserProfile")->AddComponent<UserProfile>();
        return *profile;
    }
    // A new profile over the same store file reopened, loaded: the next launch.
    UserProfile& Relaunch() {
        prefs.Reopen();
        UserProfile& p = NewProfile();
        p.LoadData();
        return p;
    }

    // Every key of the part's protected namespace that starts with prefix
    // gets a sentinel of its kind behind the memory cache; Rewritten() then
    // names those some write has put back since.
    void Tamper(std::string_view prefix) {
        engine::Prefs& store = engine::Prefs::Protected();
        engine::PrefsTransaction tx;  // one commit for all
        for (const std::string& key : store.KeysWithPrefix(prefix)) {
            switch (*store.TypeOf(key)) {
                case engine::PrefsType::Int:
                    store.SetInt(key, kSentinelInt);
                    break;
                case engine::PrefsType::Float:
                    store.SetFloat(key, kSentinelFloat);
                    break;
                case engine::PrefsType::String:
                    store.SetString(key, kSentinelText);
                    break;
            }
            tampered.push_back(key);
        }
        tx.Commit();
    }
    std::vector<std::string> Rewritten() const {
        engine::Prefs& store = engine::Prefs::Protected();
        std::vector<std::string> out;
        for (const std::string& key : tampered) {
            bool kept = false;
            switch (*store.TypeOf(key)) {
                case engine::PrefsType::Int:
                    kept = store.GetInt(key, 0) == kSentinelInt;
                    break;
                case engine::PrefsType::Float:
                    kept = store.GetFloat(key, 0) == kSentinelFloat;
                    break;
                case engine::PrefsType::String:
                    kept = store.GetString(key, "") == kSentinelText;
                    break;
            }
            if (!kept) out.push_back(key);
        }
        return out;
    }

    static constexpr int kSentinelInt = -777777;
    static constexpr float kSentinelFloat = -777.5f;
    static constexpr const char* kSentinelText = "untouched";

    ConfigManager* config = nullptr;
    engine::Ref<UserProfile> profile;
    std::vector<std::string> tampered;
};

// A stored value as a test reads it back by key: an integer or a text.
using StoredValue = std::variant<int, std::string>;

inline StoredValue ReadStored(const std::string& key) {
    engine::Prefs& store = engine::Prefs::Protected();
    auto type = store.TypeOf(key);
    if (type == engine::PrefsType::Int) return store.GetInt(key, 0);
    if (type == engine::PrefsType::String) return store.GetString(key, "");
    return std::string("<missing>");
}
