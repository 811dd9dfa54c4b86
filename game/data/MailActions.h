#pragma once

#include <string>
#include <vector>

#include "game/data/ActionResult.h"

class MailData;
class RewardList;
class UserProfile;

// The mailbox's writes to the saved local mail and the grants of mail
// gifts, each one store transaction: a claimed mail is marked done together
// with its payout, so a kill never leaves one without the other.
class MailActions {
  public:
    MailActions() = delete;

    // The gifts of a mail in order, equal code names summed.
    static RewardList Gifts(const MailData& mail);
    // A local mail read: new or read becomes read (done without gifts).
    // Refused for an unknown id or a mail already done.
    static ActionResult ReadLocal(UserProfile& profile, const std::string& id);
    // A local mail claimed: done, its gifts granted (tag Mail) and put in
    // granted. Refused for an unknown id, a mail already done, or gifts the
    // profile cannot take.
    static ActionResult ClaimLocal(UserProfile& profile, const std::string& id, RewardList& granted);
    // Every local mail not yet done: done, the gifts summed into granted and
    // granted. Done with nothing to claim too (nothing changes).
    static ActionResult ClaimAllLocal(UserProfile& profile, RewardList& granted);
    // The gifts of server mail the backend confirmed as claimed. Entries the
    // profile cannot take are left out with a warning (the backend has
    // marked the mail already); granted holds what was paid.
    static ActionResult GrantServer(UserProfile& profile, const std::vector<MailData>& mails,
                                    RewardList& granted);
};
