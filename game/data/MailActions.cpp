/*
 * Moves mails through their status and pays out their gifts. The functions for local mail refuse
 * before anything is written, then change the status, save and pay inside one PlayerAction::Run;
 * GrantServer only pays, as it keeps no status. `granted` is written only once Applied confirms
 * the run, so a caller can show it as paid.
 */
#include "game/data/MailActions.h"

#include "engine/platform/Log.h"
#include "game/data/MailData.h"
#include "game/data/OtherData.h"
#include "game/data/PlayerAction.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"
#include "game/data/UserProfile.h"

namespace {

// Points into listMail, so the result holds only until that list is resized. With a repeated id
// the first mail wins.
MailData* Local(UserProfile& p, const std::string& id) {
    if (!p.Other) return nullptr;
    for (MailData& m : p.Other->listMail)
        if (m.id == id) return &m;
    return nullptr;
}

}  // namespace

RewardList MailActions::Gifts(const MailData& mail) {
    RewardList list;
    // The two lists may differ in length: three names with two quantities give two gifts, and the
    // third name is ignored.
    const std::size_t n = std::min(mail.RewardCodeName.size(), mail.RewardQuality.size());
    for (std::size_t i = 0; i < n; ++i) list.Add(mail.RewardCodeName[i], mail.RewardQuality[i]);
    return list;
}

ActionResult MailActions::ReadLocal(UserProfile& p, const std::string& id) {
    MailData* mail = Local(p, id);
    if (!mail || mail->status >= 2) return ActionResult::Refused;
    return PlayerAction::Run("read mail", [&] {
        // Without gifts there is nothing left to claim, so the mail goes straight to 2; otherwise
        // it becomes 1, which ClaimLocal still accepts.
        mail->status = mail->RewardCodeName.empty() ? 2 : 1;
        p.Other->Save(true);
        return true;
    });
}

ActionResult MailActions::ClaimLocal(UserProfile& p, const std::string& id, RewardList& granted) {
    MailData* mail = Local(p, id);
    if (!mail || mail->status >= 2) return ActionResult::Refused;
    RewardList gifts = Gifts(*mail);
    // All or nothing: if the profile cannot take the gifts, the mail keeps its status and can be
    // claimed later.
    if (!p.CanGetReward(gifts)) return ActionResult::Refused;
    const ActionResult r = PlayerAction::Run("claim mail", [&] {
        mail->status = 2;
        p.Other->Save(true);
        if (!gifts.Empty()) p.AddReward(gifts, AnalyticEnum::Action::Mail, true, true);
        return true;
    });
    if (Applied(r)) granted = gifts;
    return r;
}

ActionResult MailActions::ClaimAllLocal(UserProfile& p, RewardList& granted) {
    if (!p.Other) return ActionResult::Refused;
    RewardList gifts;
    // Uses the same status test as the loop that marks the mails below; the two must stay alike,
    // or a mail is paid without being marked or marked without being paid.
    for (const MailData& m : p.Other->listMail)
        if (m.status < 2) gifts.Add(Gifts(m));
    if (!p.CanGetReward(gifts)) return ActionResult::Refused;
    const ActionResult r = PlayerAction::Run("claim all mail", [&] {
        for (MailData& m : p.Other->listMail)
            if (m.status < 2) m.status = 2;
        p.Other->Save(true);
        if (!gifts.Empty()) p.AddReward(gifts, AnalyticEnum::Action::Mail, true, true);
        return true;
    });
    // Added to what the caller's list already holds, whereas ClaimLocal replaces it.
    if (Applied(r)) granted.Add(gifts);
    return r;
}

ActionResult MailActions::GrantServer(UserProfile& p, const std::vector<MailData>& mails,
                                      RewardList& granted) {
    RewardList gifts;
    for (const MailData& m : mails) {
        const RewardList mine = Gifts(m);
        for (const Reward& g : mine.AllRewards()) {
            // Each gift is checked alone, so one refused entry does not hold back the rest.
            if (p.CanGetReward(g))
                gifts.Add(g);
            else
                engine::LogWarning("Mail: server mail " + m.id +
                                   " holds a gift the game cannot grant: " + g.CodeName().substr(0, 40));
        }
    }
    if (gifts.Empty()) return ActionResult::Done;
    const ActionResult r = PlayerAction::Run("server mail", [&] {
        p.AddReward(gifts, AnalyticEnum::Action::Mail, true, true);
        return true;
    });
    if (Applied(r)) granted.Add(gifts);
    return r;
}
