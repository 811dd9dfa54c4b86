/*
 * Sends the player's nickname to the backend and finds out whether mail waits for the player.
 * Register hooks ChangeName and GetNoticeMail into ContextLinks, so they are reachable through it
 * after Register has run. ChangeName passes the stored nickname to SendName, whose good reply may
 * lead to a second message for the ranking. GetNoticeMail answers at once from local mail or from
 * Context::isNewMail, and the backend's reply changes that flag later for the next caller.
 */
#include "game/online/KorvaPlayerRequests.h"

#include <optional>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "game/core/Context.h"
#include "game/core/ContextLinks.h"
#include "game/core/RemoteText.h"
#include "game/data/CampaignData.h"
#include "game/data/MailData.h"
#include "game/data/OtherData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaMessages.h"
#include "game/online/MessageRequest.h"
#include "game/online/MessageResponse.h"

namespace {

// These three change together. GetNoticeMail clears them when the Application differs, since a
// flag left true by an earlier run would hold back requests in the new one.
bool mailRequestInFlight = false;
double nextMailRequestAt = 0.0;
const engine::Application* mailRequestApp = nullptr;  // the run those belong to

// A mail still to read, or read with its gifts not yet claimed.
bool Waiting(int status, bool hasGifts) {
    return status == 0 || (status == 1 && hasGifts);
}

}  // namespace

void KorvaPlayerRequests::Register() {
    ContextLinks::ChangeName = &ChangeName;
    ContextLinks::GetNoticeMail = &GetNoticeMail;
}

void KorvaPlayerRequests::ChangeName() {
    const UserProfile* user = UserProfile::Peek();
    if (!user || !user->Other) return;
    SendName(user->Other->Nickname, {});
}

// A rejected name calls done(false) before SendName returns; otherwise done is called from the
// reply or the error callback. An empty done is allowed.
void KorvaPlayerRequests::SendName(const std::string& typed, std::function<void(bool sent)> done) {
    const std::optional<std::string> name = RemoteText::CleanName(typed);
    if (!name) {
        engine::LogWarning("Backend: a nickname that is empty, too long or holds markup was not sent");
        if (done) done(false);
        return;
    }
    // The lambda runs on the spot to build the request, so its reference captures are not used
    // after this call. The reply handlers run later and therefore copy done.
    KorvaIO::Instance().SendMessage(
        [&] {
            SetNameRequest request;
            request.DisplayName = *name;
            return request;
        }(),
        [done](const MessageResponse& reply) {
            // The caller hears about the name first, so the outcome of the ranking message below
            // never changes what done reports.
            if (done) done(!reply.Error);
            // The profile is looked up again because it may have changed or gone while the reply
            // was on its way.
            const UserProfile* u = UserProfile::Peek();
            if (reply.Error || !u || !u->Campaign) return;
            // A season that ends exactly now counts as over.
            if (u->Campaign->TimeEndRanking <= engine::Clock::Current()->UtcNow()) return;
            KorvaIO::Instance().SendMessage(
                [&] {
                    UpdateMaxStageRankingRequest request;
                    request.MaxStage = u->Campaign->MaxStageRanking;
                    request.Zone = EnumToInt(u->Campaign->CurrentZone);
                    request.NeedUpdate = true;
                    return request;
                }(),
                [](const MessageResponse&) {}, [](const std::optional<KorvaError>&) {});
        },
        [done](const std::optional<KorvaError>&) {
            if (done) done(false);
        },
        kNameTimeout);
}

bool KorvaPlayerRequests::GetNoticeMail() {
    const UserProfile* user = UserProfile::Peek();
    // One waiting local mail settles the answer without a request and without touching
    // Context::isNewMail.
    if (user && user->Other)
        for (const MailData& mail : user->Other->listMail)
            if (Waiting(mail.status, !mail.RewardQuality.empty())) return true;
    const double now = engine::Time::realtimeSinceStartup();
    if (mailRequestApp != engine::Application::Current()) {
        mailRequestApp = engine::Application::Current();
        mailRequestInFlight = false;
        nextMailRequestAt = 0.0;
    }
    // Unbounded asking would follow: a reply without mail refreshes the badge,
    // which asks again.
    if (mailRequestInFlight || now < nextMailRequestAt) return Context::isNewMail;
    // Both are set before sending, so a callback that ran inside SendMessage could clear the flag
    // without it being set again afterwards. With an interval of 60, a request at 100 lets the
    // next one go at 160, not at 159.
    mailRequestInFlight = true;
    nextMailRequestAt = now + Context::MailRequestInterval;
    KorvaIO::Instance().SendMessage(
        LoadMailRequest(),
        [](const MessageResponse& reply) {
            // Cleared before the early returns below, so a bad reply cannot block later requests.
            mailRequestInFlight = false;
            Context::isNewMail = false;
            if (!reply.IsSuccess()) return;
            nlohmann::json body = reply.Body;
            // The body may be a string that itself holds JSON. Parsing without exceptions turns
            // bad text into a discarded value, which is no object and so counts as no mail.
            if (body.is_string()) body = nlohmann::json::parse(body.get<std::string>(), nullptr, false);
            const auto list = body.is_object() ? body.find("MailList") : body.end();
            if (body.is_object() && list != body.end() && list->is_array())
                for (const nlohmann::json& entry : *list) {
                    if (!entry.is_object()) continue;
                    const auto status = entry.find("Status");
                    const auto gifts = entry.find("Gifts");
                    const bool hasGifts = gifts != entry.end() && gifts->is_array() && !gifts->empty();
                    // A missing Status, or one that is not an integer such as the text "0", makes
                    // the entry count as not waiting.
                    if (status != entry.end() && status->is_number_integer() &&
                        Waiting(status->get<int>(), hasGifts)) {
                        Context::isNewMail = true;
                        return;
                    }
                }
            if (UserDataLinks::RefreshBadge) UserDataLinks::RefreshBadge(ShortcutType::Mail);
        },
        [](const std::optional<KorvaError>&) {
            mailRequestInFlight = false;
            Context::isNewMail = false;
        });
    return Context::isNewMail;
}
