/*
 * Shows one ranking group with up to three top entries and sends the request to join it. Show
 * passes in the group, the entries and the popup that opened it, and OnAppear fills the widgets
 * made by Build. On success OnClickConfirm stores the submitted stage in the campaign data, closes
 * both popups and raises the event that reloads the ranking info.
 */
#include "game/features/PopupRankingJoin.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/CampaignData.h"
#include "game/data/UserProfile.h"
#include "game/data/ZoneData.h"
#include "game/features/PopupRankingChoose.h"
#include "game/features/RankingGroupItem.h"
#include "game/features/RankingItem.h"
#include "game/features/SocialLayout.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaMessages.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"

PopupRankingJoin* PopupRankingJoin::Show(const std::string& group,
                                         const std::vector<SocialReplies::RankEntry>& list,
                                         PopupRankingChoose* popup) {
    GUIManager* gui = GUIManager::Instance();
    auto* join = gui ? gui->NewPanel<PopupRankingJoin>(UI_PANEL::PopupRankingJoin) : nullptr;
    if (join) join->OnAppear(group, list, popup);
    return join;
}

void PopupRankingJoin::Build(engine::ui::Builder& b) {
    RankingGroupItem::RegisterTemplate();
    RankingItem::RegisterTemplate();
    SocialLayout::Frame(b, *this, 900, 760, KEY_LOCALIZATION::RankingJoinTitle, &btnClose, &btnClose2, [&] {
        engine::GameObject* made = nullptr;
        b.Instance(RankingGroupItem::kTemplate, &made).Pos(0, 200);
        if (made) item = made->GetComponent<RankingGroupItem>();
        // Rows sit at y 60, -20 and -100. A row that could not be made is still added as null, so
        // an index in top stays equal to the place in the list.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* row = nullptr;
            b.Instance(RankingItem::kTemplate, &row).Pos(0, 60 - 80.0f * i);
            top.emplace_back(row ? row->GetComponent<RankingItem>() : nullptr);
        }
        SocialLayout::Button(b, "Join", &btnConfirm, 300, 90, 0, -300, 0x3A8F4BFF,
                             KEY_LOCALIZATION::RankingParticipate);
    });
}

void PopupRankingJoin::OnAppear(const std::string& group, const std::vector<SocialReplies::RankEntry>& list,
                                PopupRankingChoose* popup) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    isInited = true;
    joining_ = false;
    groupName = group;
    popupChoose = popup;
    // The icon name takes a "_1" suffix here, so a group whose icon is "3" uses "3_1". The empty
    // callback gives this item no click action.
    if (item) item->Init(group, PopupRankingChoose::Icon(group) + "_1", {});
    for (std::size_t i = 0; i < top.size(); ++i) {
        if (!top[i]) continue;
        // Entries fill the rows in list order, with text such as "1.Name". With two entries the
        // third row is hidden; entries after the third are not shown.
        if (i < list.size())
            top[i]->Init(
                StringExtensions::FillFormat("{0}.{1}", {std::to_string(list[i].rank), list[i].name}),
                list[i].score, list[i].zone);
        else
            top[i]->gameObject()->SetActive(false);
    }
}

void PopupRankingJoin::RegisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (btnConfirm) {
        btnConfirm->onClick.RemoveAllListeners();
        btnConfirm->onClick.AddListener(this, &PopupRankingJoin::OnClickConfirm);
    }
}

void PopupRankingJoin::UnregisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get(), btnConfirm.get()})
        if (close) close->onClick.RemoveAllListeners();
}

void PopupRankingJoin::OnClickConfirm() {
    if (joining_) return;
    UserProfile* user = UserProfile::Peek();
    if (!user || !user->Campaign) return;
    // Set only after the profile checks, so an early return cannot leave the button locked.
    joining_ = true;
    ZoneData* zone = user->Campaign->GetCurrentZone();
    JoinLeaderboardRequest request;
    request.MaxStage = zone ? zone->CurrentMaxStage() : 0;
    request.Zone = EnumToInt(user->Campaign->CurrentZone);
    request.LeaderBoardType = groupName;
    // Kept for the reply, so the stage saved is the one sent, even if the player has advanced in
    // the meantime.
    const int stage = request.MaxStage;
    engine::Ref<PopupRankingJoin> self(this);
    KorvaIO::Instance().SendMessage(
        request,
        [self, stage](const MessageResponse&) {
            // The profile is looked up again when the reply comes, and is saved even if this popup
            // is gone, because the join has already succeeded.
            if (UserProfile* u = UserProfile::Peek(); u && u->Campaign) {
                u->Campaign->MaxStageRanking = stage;
                u->Campaign->Save(true);
            }
            if (self) {
                self->joining_ = false;
                // Copied out before Close, so the other popup can still be reached whatever
                // closing does to this one.
                engine::Ref<PopupRankingChoose> choose = self->popupChoose;
                if (self->IsOpen()) self->Close();
                if (choose && choose->IsOpen()) choose->Close();
            }
            if (auto* hub = EventGlobalManager::Instance()) hub->OnReloadRankingInfo.Raise();
        },
        [self](const std::optional<KorvaError>& e) {
            if (self) self->joining_ = false;
            if (e) PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::AdsNoInternet), 2.0f);
        },
        kReplyTimeout);
}
