/*
 * Merges the local mail of the saved profile and the server mail kept in memory into one list,
 * lsMailAll, which drives the rows, the claim-all button and the empty picture. Opening starts a
 * fetch, and the number in fetch_ ties later claim and fetch replies to it. Reading and claiming
 * split by kind: local mail goes through MailActions at once, server mail through a request whose
 * success reply shows or pays it. Claims under way stand in pending_, and after a claim the list
 * is rebuilt from memory, not fetched again.
 */
#include "game/features/PopupMail.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Toggle.h"
#include "game/data/MailActions.h"
#include "game/data/OtherData.h"
#include "game/data/RewardList.h"
#include "game/data/UserProfile.h"
#include "game/features/MailItem.h"
#include "game/features/PopupMailDetail.h"
#include "game/features/PopupShowReward.h"
#include "game/features/ProgressionLinks.h"
#include "game/features/SocialLayout.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaMessages.h"
#include "game/online/SocialReplies.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"

namespace {

// Tells the player that a read or claim request failed; a failed fetch of the list stays silent
// and just shows the local mail.
void NoInternet() {
    PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::AdsNoInternet), 2.0f);
}

}  // namespace

// The panel gets its OnAppear here, so callers must not call it again. Null when there is no
// GUIManager or it gives no panel.
PopupMail* PopupMail::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupMail>(UI_PANEL::PopupMail) : nullptr;
    if (popup) popup->OnAppear();
    return popup;
}

void PopupMail::Build(engine::ui::Builder& b) {
    SocialLayout::Frame(b, *this, 1400, 880, KEY_LOCALIZATION::MailTitle, &CloseButton, &BGClose, [&] {
        b.List("Mails", kRowHeight, &lsMailScroller)
            .Size(1300, 620)
            .Pos(0, 10)
            .Rows([](engine::ui::Builder& row) { MailItem::BuildRow(row); },
                  [this](int index, engine::GameObject& row) {
                      // The index is checked against the present lsMailAll, so a row asked for
                      // outside it is left untouched instead of reading past the end.
                      if (auto* item = row.GetComponent<MailItem>();
                          item && index >= 0 && index < static_cast<int>(lsMailAll.size()))
                          item->Init(this, lsMailAll[static_cast<std::size_t>(index)]);
                  });
        b.Node("Commander").Bind(&commanderVisual).Size(400, 300).Pos(0, 40).Children([&] {
            SocialLayout::Caption(b, "Empty", 400, 60, 0, 0, 36, KEY_LOCALIZATION::MailEmpty);
        });
        b.Toggle("ShowAll", &toggleShowAllMail).Size(60, 60).Pos(-600, -370);
        SocialLayout::Caption(b, "ShowAllLb", 400, 60, -350, -370, 30, KEY_LOCALIZATION::MailShowAll,
                              engine::ui::Left);
        SocialLayout::Button(b, "ClaimAll", &btnClaimAll, 320, 90, 450, -370, 0x3A8F4BFF,
                             KEY_LOCALIZATION::MailClaimAll);
    });
}

void PopupMail::OnAppear(float) {
    // A second call on an opened popup does nothing, so it neither resets the toggle nor starts
    // another fetch.
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    isInited = true;
    if (btnClaimAll) btnClaimAll->SetInteractable(false);
    // Set without notifying, otherwise Select would play the click sound and rebuild the list
    // before Init does.
    if (toggleShowAllMail) toggleShowAllMail->SetIsOnWithoutNotify(false);
    Init(false, true);
}

void PopupMail::RegisterEvent() {
    for (engine::ui::Button* close : {CloseButton.get(), BGClose.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (btnClaimAll) {
        // Cleared before adding, so registering twice cannot make one tap send two claims.
        btnClaimAll->onClick.RemoveAllListeners();
        btnClaimAll->onClick.AddListener(this, &PopupMail::OnClickClaimAll);
    }
    if (toggleShowAllMail) {
        toggleShowAllMail->onValueChanged.RemoveAllListeners();
        toggleShowAllMail->onValueChanged.AddListener(this, &PopupMail::Select);
    }
}

// Clears the close buttons only; RegisterEvent itself clears the claim-all button and the toggle
// before it adds to them.
void PopupMail::UnregisterEvent() {
    for (engine::ui::Button* close : {CloseButton.get(), BGClose.get()})
        if (close) close->onClick.RemoveAllListeners();
}

// Fills lsMailAll with copies, local mail first, so a status changed in either source shows only
// after the next call. Status 2 is left out unless isShowAll: local statuses 0 and 2 with server
// statuses 1 and 2 give two rows, or four with isShowAll.
void PopupMail::Rebuild(bool isShowAll) {
    lsMailAll.clear();
    if (const UserProfile* user = UserProfile::Peek(); user && user->Other)
        for (const MailData& m : user->Other->listMail)
            if (isShowAll || m.status != 2) lsMailAll.push_back(m);
    for (const MailData& m : listMailOnline)
        if (isShowAll || m.status != 2) lsMailAll.push_back(m);
    if (lsMailScroller) {
        lsMailScroller->SetItemCount(static_cast<int>(lsMailAll.size()));
        lsMailScroller->Refresh();
    }
    // Must follow the refill, since the button and the empty picture are decided from lsMailAll.
    CheckEnableClaimMail();
}

void PopupMail::Init(bool isShowAll, bool isReloadMail) {
    // Without a reload only the filter is applied again to the mail already in memory; no request
    // is sent.
    if (!isReloadMail) return Rebuild(isShowAll);
    listMailOnline.clear();
    pending_.clear();
    Rebuild(isShowAll);  // the local mail at once
    // Each fetch takes the next number and its callbacks keep it. If fetch 2 has begun when the
    // reply to fetch 1 arrives, 1 differs from 2 and the reply changes nothing.
    const int fetch = ++fetch_;
    fetching_ = true;
    // The reply can come after the popup is gone, so the callbacks hold this reference and test it
    // before touching a member.
    engine::Ref<PopupMail> self(this);
    KorvaIO::Instance().SendMessage(
        LoadMailRequest(),
        [self, fetch, isShowAll](const MessageResponse& reply) {
            if (!self || self->fetch_ != fetch) return;
            self->fetching_ = false;
            // A body that MailList can't turn into a list leaves listMailOnline empty from the
            // clear above, and the local mail is still shown.
            if (auto mails = SocialReplies::MailList(reply.Body)) self->listMailOnline = std::move(*mails);
            self->Rebuild(isShowAll);
        },
        [self, fetch, isShowAll](const std::optional<KorvaError>&) {
            if (!self || self->fetch_ != fetch) return;
            self->fetching_ = false;
            self->Rebuild(isShowAll);
        },
        kReplyTimeout);
}

void PopupMail::Select(bool select) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    Init(select, false);
}

// Claim-all is enabled when at least one listed mail has a status below 2 and no claim under way.
// With statuses 2 and 1, the second one pending, it stays disabled.
void PopupMail::CheckEnableClaimMail() {
    bool claimable = false;
    for (const MailData& m : lsMailAll)
        if (m.status < 2 && !ClaimPending(m.id)) claimable = true;
    if (btnClaimAll) btnClaimAll->SetInteractable(claimable);
    if (commanderVisual) {
        commanderVisual->SetActive(lsMailAll.empty());
        // DrawCommander is a hook that may be unset, so it is tested before the call.
        if (lsMailAll.empty() && ProgressionLinks::DrawCommander)
            ProgressionLinks::DrawCommander(*commanderVisual);
    }
}

// The pointer leads into listMailOnline and dies when that list is cleared or replaced. Callbacks
// therefore keep the id and look the mail up again.
MailData* PopupMail::Online(const std::string& id) {
    for (MailData& m : listMailOnline)
        if (m.id == id) return &m;
    return nullptr;
}

void PopupMail::RefreshBadge() {
    LocalNotification::RefreshBadge(ShortcutType::Mail);
}

void PopupMail::Granted(const RewardList& rewards) {
    if (!rewards.Empty()) PopupShowReward::Show(rewards, "", 5.0f);
}

void PopupMail::ViewMail(const MailData& data) {
    UserProfile* user = UserProfile::Peek();
    if (data.isOffline) {
        if (user) MailActions::ReadLocal(*user, data.id);
        // Starts from the caller's copy and is replaced by the profile's mail, so the detail shows
        // the status as it stands after ReadLocal. The copy serves when the mail is not found.
        MailData shown = data;
        if (user && user->Other)
            for (const MailData& m : user->Other->listMail)
                if (m.id == data.id) shown = m;
        PopupMailDetail::Show(this, shown);
        RefreshBadge();
        return;
    }
    MailData* mail = Online(data.id);
    // A finished mail, or one not in the server list, has nothing to report and opens without a
    // request.
    if (!mail || mail->status == 2) {
        PopupMailDetail::Show(this, mail ? *mail : data);
        return;
    }
    // Reading finishes a mail without gifts (2), while one with gifts becomes read (1) and stays
    // claimable. The max below keeps the status in memory from going down.
    const int status = mail->RewardCodeName.empty() ? 2 : 1;
    mail->status = std::max(mail->status, status);
    ReadMailRequest request;
    request.mail = mail->id;
    request.status = status;
    engine::Ref<PopupMail> self(this);
    const std::string id = mail->id;
    KorvaIO::Instance().SendMessage(
        request,
        [self, id](const MessageResponse&) {
            // No fetch number is compared here: finding the id in the current list is enough to
            // show the mail.
            if (!self) return;
            if (MailData* m = self->Online(id)) PopupMailDetail::Show(self.get(), *m);
            self->RefreshBadge();
        },
        [](const std::optional<KorvaError>&) { NoInternet(); }, kReplyTimeout);
}

// Local mail is settled before this returns, so done may run inside the call; for server mail it
// runs from a reply. An empty done is allowed.
void PopupMail::ClaimMail(const MailData& data, std::function<void(bool claimed)> done) {
    UserProfile* user = UserProfile::Peek();
    if (!user) {
        if (done) done(false);
        return;
    }
    if (data.isOffline) {
        RewardList granted;
        const bool claimed = Applied(MailActions::ClaimLocal(*user, data.id, granted));
        if (claimed) {
            Granted(granted);
            Init(false, false);
            RefreshBadge();
        }
        if (done) done(claimed);
        return;
    }
    MailData* mail = Online(data.id);
    // One claim per mail at a time: a second tap waits for the first reply.
    if (!mail || mail->status == 2 || ClaimPending(mail->id)) {
        if (done) done(false);
        return;
    }
    const std::string id = mail->id;
    // Marked before sending, so the button check on the next line and any further tap already see
    // the claim as under way.
    pending_.insert(id);
    CheckEnableClaimMail();
    ReadMailRequest request;
    request.mail = id;
    request.status = 2;
    engine::Ref<PopupMail> self(this);
    const int fetch = fetch_;
    KorvaIO::Instance().SendMessage(
        request,
        [self, id, fetch, done](const MessageResponse&) {
            if (!self || self->fetch_ != fetch) return;
            self->pending_.erase(id);
            MailData* m = self->Online(id);
            UserProfile* u = UserProfile::Peek();
            // The status is looked at again because the mail may have been settled since the
            // request left; only one not yet at 2 is paid, and it is set to 2 first.
            if (m && m->status != 2 && u) {
                m->status = 2;
                RewardList granted;
                MailActions::GrantServer(*u, {*m}, granted);
                self->Granted(granted);
            }
            self->Init(false, false);
            self->RefreshBadge();
            if (done) done(true);
        },
        [self, id, fetch, done](const std::optional<KorvaError>&) {
            if (self && self->fetch_ == fetch) {
                // Erased before the check, so the mail counts as claimable again and the player
                // can retry.
                self->pending_.erase(id);
                self->CheckEnableClaimMail();
            }
            // Outside the test above, so the warning and done(false) come even when the mailbox is
            // gone or has been reloaded.
            NoInternet();
            if (done) done(false);
        },
        kReplyTimeout);
}

void PopupMail::OnClickClaimAll() {
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    // Disabled at once against a second tap; the Init at the end of the claim decides its state
    // anew.
    if (btnClaimAll) btnClaimAll->SetInteractable(false);
    UserProfile* user = UserProfile::Peek();
    if (!user) return;
    // The local part is claimed and paid at once, in one store transaction.
    RewardList granted;
    MailActions::ClaimAllLocal(*user, granted);
    ReadAllMailRequest request;
    request.status = 2;
    std::vector<std::string> ids;
    // Mails with a single claim under way are left to that claim. Of statuses 0, 1 and 2 with the
    // second one pending, only the first is sent.
    for (const MailData& m : listMailOnline)
        if (m.status < 2 && !ClaimPending(m.id)) ids.push_back(m.id);
    // Nothing for the server to confirm, so the local rewards are shown right away.
    if (ids.empty()) {
        Granted(granted);
        Init(false, false);
        RefreshBadge();
        return;
    }
    request.mails = ids;
    for (const std::string& id : ids) pending_.insert(id);
    engine::Ref<PopupMail> self(this);
    const int fetch = fetch_;
    // Shared by both replies. shown starts as the local rewards, already paid, and a confirmed
    // claim passes it on to GrantServer, so one Granted call serves both parts. After a failure
    // the local rewards are still shown, and the server mails leave pending_ with their status
    // unchanged.
    auto finish = [self, ids, fetch](RewardList shown, bool confirmed) {
        if (!self || self->fetch_ != fetch) return;
        for (const std::string& id : ids) self->pending_.erase(id);
        UserProfile* u = UserProfile::Peek();
        if (confirmed && u) {
            std::vector<MailData> claimed;
            // Each mail is looked up again, and those gone or already at 2 are passed over, so
            // none is paid twice.
            for (const std::string& id : ids)
                if (MailData* m = self->Online(id); m && m->status != 2) {
                    m->status = 2;
                    claimed.push_back(*m);
                }
            MailActions::GrantServer(*u, claimed, shown);
        }
        self->Granted(shown);
        self->Init(false, false);
        self->RefreshBadge();
    };
    KorvaIO::Instance().SendMessage(
        request, [finish, granted](const MessageResponse&) { finish(granted, true); },
        [finish, granted](const std::optional<KorvaError>&) {
            finish(granted, false);
            NoInternet();
        },
        kReplyTimeout);
    // The local mails are already claimed, so the badge is refreshed now and again when the reply
    // comes.
    RefreshBadge();
}
