/*
 * Lists ranking groups by name and, on a click, asks the server for the last season's top users of
 * that group. OnAppear makes one row per name, and the row's callback leads to OnClickGroup. The
 * reply opens PopupRankingJoin, which also receives this popup so that it can close both after a
 * successful join.
 */
#include "game/features/PopupRankingChoose.h"

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "game/features/PopupRankingJoin.h"
#include "game/features/RankingGroupItem.h"
#include "game/features/SocialLayout.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaMessages.h"
#include "game/online/SocialReplies.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UIScrollview.h"

PopupRankingChoose* PopupRankingChoose::Show(const std::vector<std::string>& lsData) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupRankingChoose>(UI_PANEL::PopupRankingChoose) : nullptr;
    if (popup) popup->OnAppear(lsData);
    return popup;
}

void PopupRankingChoose::Build(engine::ui::Builder& b) {
    RankingGroupItem::RegisterTemplate();
    SocialLayout::Frame(b, *this, 900, 820, KEY_LOCALIZATION::RankingChooseTitle, &btnClose, &btnClose2, [&] {
        scroll = SocialLayout::ScrollList(b, "Groups", 760, 560, 0, 20, RankingGroupItem::kTemplate, 12);
        SocialLayout::Button(b, "Confirm", &btnConfirm, 300, 90, 0, -330, 0x3C6FB4FF, KEY_LOCALIZATION::Ok);
    });
}

std::string PopupRankingChoose::Icon(const std::string& group) {
    const std::optional<int> d = RankingGroupItem::Digit(group);
    return d ? std::to_string(*d) : RankingGroupItem::kDefaultIcon;
}

void PopupRankingChoose::OnAppear(const std::vector<std::string>& lsData) {
    // An already initialised popup keeps its rows and ignores the new list.
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    isInited = true;
    asking_ = false;
    listData = lsData;
    if (!scroll) return;
    scroll->Renew();
    for (std::size_t i = 0; i < listData.size(); ++i)
        if (auto* row = scroll->NewObject<RankingGroupItem>(static_cast<int>(i))) {
            const std::string g = listData[i];
            // The callback holds its own copy of the name and a Ref that it tests before use,
            // since the row may call it later than this loop runs.
            engine::Ref<PopupRankingChoose> self(this);
            row->Init(g, Icon(g), [self, g] {
                if (self) self->OnClickGroup(g);
            });
        }
}

void PopupRankingChoose::RegisterEvent() {
    // The confirm button only closes the popup, like the two close buttons; a group is chosen by
    // clicking its row.
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get(), btnConfirm.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

void PopupRankingChoose::UnregisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get(), btnConfirm.get()})
        if (close) close->onClick.RemoveAllListeners();
}

void PopupRankingChoose::OnClickGroup(const std::string& groupName) {
    // One request at a time: further clicks are dropped until the reply or the error handler
    // clears the flag. Both must clear it, or the rows would stay dead.
    if (asking_) return;
    asking_ = true;
    GetRankingLastSeasonRequest request;
    request.LeaderBoardType = groupName;
    engine::Ref<PopupRankingChoose> self(this);
    KorvaIO::Instance().SendMessage(
        request,
        [self, groupName](const MessageResponse& reply) {
            if (!self) return;
            self->asking_ = false;
            const nlohmann::json body = SocialReplies::Body(reply.Body);
            // A body that is not an object, or has no TopUser, ends up at end() and gives an empty
            // list, so the join popup still opens, with its top rows hidden.
            const auto top = body.is_object() ? body.find("TopUser") : body.end();
            PopupRankingJoin::Show(
                groupName,
                top != body.end() ? SocialReplies::RankList(*top) : std::vector<SocialReplies::RankEntry>{},
                self.get());
        },
        [self](const std::optional<KorvaError>&) {
            if (self) self->asking_ = false;
            PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::AdsNoInternet), 2.0f);
        },
        kReplyTimeout);
}
