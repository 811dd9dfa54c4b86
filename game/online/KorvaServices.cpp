/*
 * Turns the features' calls into KorvaIO messages and answers the account-link questions from the
 * profile held by Context. It keeps no state of its own; results of login and GetValue come back
 * through the caller's callbacks.
 */
#include "game/online/KorvaServices.h"

#include "engine/platform/Log.h"
#include "game/core/Context.h"
#include "game/online/KorvaIO.h"
#include "game/online/ProfileModel.h"

namespace {

// Takes a pointer to member so that the three link checks share one rule: a missing profile, a
// missing id and an empty id all mean not linked.
bool Linked(const KorvaText ProfileModel::*field) {
    auto profile = Context::CurrentUserPlayfabProfile();
    return profile && ((*profile).*field).has_value() && !((*profile).*field)->empty();
}

}  // namespace

void KorvaServices::LoginSequence(bool showLoading,
                                  std::function<void(const std::optional<KorvaError>&)> done) {
    KorvaIO::Instance().SendLoginRequest(showLoading, std::move(done));
}

bool KorvaServices::IsFBLinked() {
    return Linked(&ProfileModel::FacebookId);
}

bool KorvaServices::IsGoogleLinked() {
    return Linked(&ProfileModel::GoogleId);
}

bool KorvaServices::IsGameCenterLinked() {
    return Linked(&ProfileModel::GameCenterId);
}

void KorvaServices::WritePlayerEvent(const std::string& eventName, const nlohmann::json& data) {
    // Without a data side the event is not queued, and the caller is not told.
    if (KorvaDataSide* side = KorvaIO::Instance().DataSide()) side->EventStream(eventName, data);
}

void KorvaServices::RegisterForPush(const std::string& token) {
    UpdateDeviceToken request;
    request.PushToken = token;
    // The reply is ignored and an error is only logged; the token is not kept here for another
    // try.
    KorvaIO::Instance().SendMessage<nlohmann::json>(
        request, 10.0f, false, [](const nlohmann::json&) {},
        [](const KorvaError& e) { engine::Log("RegisterForPush failed: " + e.ToString()); });
}

void KorvaServices::GetValue(const std::string& key, const nlohmann::json& defaultValue,
                             std::function<void(const CloudDataResponse&)> onValue,
                             std::function<void(const KorvaError&)> onError) {
    ClouDataRequest request;
    request.Key = key;
    // The default travels with the request and is not applied here, so onError receives just the
    // error and the caller must choose its own fallback.
    request.Default = defaultValue;
    KorvaIO::Instance().SendMessage<CloudDataResponse>(request, 10.0f, false, std::move(onValue),
                                                       std::move(onError));
}
