/*
 * Shows the player's level, nickname, avatar and next level reward beside a ranking area that the
 * backend's answers switch between an invitation, a leaderboard and an error. Opening fills the
 * local half at once from the user profile, then OnConnect asks for the ranking state and leads to
 * JoinView, to GetRanking and ShowBoard, or to ErrorView. Replies come later, so their handlers
 * hold a Ref to the screen, and the asked_ number drops answers to superseded questions. The
 * season end in dt must be stored before a view starts its countdown, because OnTimeDown measures
 * against it and asks again once it has passed.
 */
#include "game/features/ScreenPlayerProfile.h"

#include <fmt/format.h>

#include <span>

#include "engine/net/WebClient.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/FileAccess.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/time/Application.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/LevelUpRewardConfig.h"
#include "game/config/RankingRewardManager.h"
#include "game/config/enums/ZONE.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/RemoteText.h"
#include "game/core/StringExtensions.h"
#include "game/data/CampaignData.h"
#include "game/data/ClaimActions.h"
#include "game/data/DataManager.h"
#include "game/data/OtherData.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"
#include "game/data/UserProfile.h"
#include "game/data/ZoneData.h"
#include "game/features/PopupChangeName.h"
#include "game/features/PopupLevelReward.h"
#include "game/features/PopupRankingChoose.h"
#include "game/features/PopupRankingReward.h"
#include "game/features/PopupShowReward.h"
#include "game/features/PopupShowRewardRanking.h"
#include "game/features/RankingItem.h"
#include "game/features/RewardItem.h"
#include "game/features/SocialLayout.h"
#include "game/online/KorvaIO.h"
#include "game/online/KorvaMessages.h"
#include "game/online/ProfileModel.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UIScrollview.h"

namespace {

// The arguments are views, often of std::to_string temporaries. Those live until the calling full
// expression ends, so the views must not be kept beyond it.
std::string FillFormat(std::string format, std::initializer_list<std::string_view> args) {
    return StringExtensions::FillFormat(std::move(format), args);
}

// Null when there is no configuration; RowRewards, PercentOf and IndexOf turn that into an empty
// list, 0 and -1, so their callers need no test of their own.
const RankingRewardManager* Table() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->RankingReward.get() : nullptr;
}

// The rewards of a row of a type's table; empty past its end.
RewardList RowRewards(int type, int index) {
    const RankingRewardManager* t = Table();
    // IndexOf can hand over -1, which has to stop here: it would pass the size test below and then
    // become a huge subscript in the cast to std::size_t.
    if (!t || index < 0) return {};
    const auto& rows = t->GetRankingByType(type);
    return index < static_cast<int>(rows.size())
               ? RewardList(rows[static_cast<std::size_t>(index)].GetRewards())
               : RewardList();
}

// The percentage is read from listRanking1 whatever the ranking type; an index outside it gives 0.
float PercentOf(int index) {
    const RankingRewardManager* t = Table();
    if (!t || index < 0 || index >= static_cast<int>(t->listRanking1.size())) return 0.0f;
    return t->listRanking1[static_cast<std::size_t>(index)].Percent;
}

// The same index goes to PercentOf and RowRewards, so the percentage and the rewards shown
// together belong to the same row number.
int IndexOf(float value) {
    const RankingRewardManager* t = Table();
    return t ? t->GetRankingIndex(value) : -1;
}

void Shown(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Takes labels and buttons through get() and switches their whole game object. Null is ignored, so
// callers need not test for a part that Build could not create.
void Shown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// Prints the shortest digits that read back as the same float: 12.5f becomes 12.5, where
// std::to_string would give 12.500000.
std::string Number(float v) {
    return fmt::format("{}", v);
}

}  // namespace

ScreenPlayerProfile* ScreenPlayerProfile::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* screen = gui ? gui->NewPanel<ScreenPlayerProfile>(UI_PANEL::PlayerProfileScreen) : nullptr;
    if (screen) screen->OnAppear(0.0f);
    return screen;
}

// Constructor and destructor are defined here because the header only forward-declares WebClient,
// and the unique_ptr web_ needs the complete type to delete it.
ScreenPlayerProfile::ScreenPlayerProfile() = default;
ScreenPlayerProfile::~ScreenPlayerProfile() = default;

// Creates the widgets and binds them to the fields the other methods fill. Some share a place and
// rely on those methods to show one at a time: Logo with Avatar, Claim with ViewAll, and Begin
// with Leaderboard.
void ScreenPlayerProfile::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    // Both templates have to be registered before the Instance and ScrollList calls below name
    // them.
    RewardItem::RegisterTemplate();
    RankingItem::RegisterTemplate();
    b.Image("Background").Stretch().Color(0x141B2AFF);
    b.Text("Title")
        .Size(600, 90)
        .Pos(0, 480)
        .FontSize(60)
        .Bold()
        .Align(engine::ui::Center)
        .TextColor(0xFFD966FF)
        .RaycastTarget(false);
    if (auto* t = b.Get<engine::ui::Text>())
        t->gameObject()->AddComponent<UILocalize>()->SetKey(KEY_LOCALIZATION::ProfileTitle);
    b.Button("Close", &ExitButton).Size(100, 100).Pos(880, 470).Color(0xB33A3AFF).Label("X").FontSize(50);

    // The profile, on the left.
    b.Image("Profile").Size(820, 860).Pos(-480, -40).Color(0x23304AF0).Children([&] {
        b.Node("Logo").Bind(&objLogo).Size(200, 200).Pos(-260, 300).Children(
            [&] { b.Image("Picture").Stretch().Color(0x3C6FB4FF).RaycastTarget(false); });
        b.Node("Avatar").Bind(&objAvatar).Size(200, 200).Pos(-260, 300).Active(false).Children([&] {
            b.Image("Picture", &imgAvatar).Stretch().RaycastTarget(false);
        });
        SocialLayout::Label(b, "Nickname", &NicknameText, 420, 70, 60, 330, 40, true, engine::ui::Left);
        b.Button("EditName", &NicknameButton)
            .Size(80, 80)
            .Pos(340, 330)
            .Color(0x3C6FB4FF)
            .Label("...")
            .FontSize(36);
        SocialLayout::Label(b, "Level", &CurrentLevelText, 420, 60, 60, 250, 34, false, engine::ui::Left);
        b.Image("Progress").Size(700, 30).Pos(0, 150).Color(0x0B1020FF).RaycastTarget(false).Children([&] {
            b.Image("Fill", &ProgressBar).Stretch().Color(0x3A8F4BFF).Fill(0.0f).RaycastTarget(false);
        });
        SocialLayout::Label(b, "NextLevel", &NextLevelText, 700, 50, 0, 100, 28);
        SocialLayout::Label(b, "LevelReward", &LevelRewardText, 700, 60, 0, -20, 34);
        engine::GameObject* cell = nullptr;
        b.Instance(RewardItem::kTemplate, &cell).Size(160, 160).Pos(0, -150);
        // RewardIcon stays null if the template gave no cell, which is why UpdateNextReward tests
        // it.
        if (cell) RewardIcon = cell->GetComponent<RewardItem>();
        SocialLayout::Button(b, "Claim", &ClaimButton, 300, 90, 0, -310, 0x3A8F4BFF,
                             KEY_LOCALIZATION::MailClaim);
        SocialLayout::Button(b, "ViewAll", &ViewAllButton, 300, 90, 0, -310, 0x3C6FB4FF,
                             KEY_LOCALIZATION::LevelRewardViewAll);
    });

    // The ranking, on the right.
    b.Image("Ranking").Size(960, 860).Pos(410, -40).Color(0x23304AF0).Children([&] {
        SocialLayout::Caption(b, "Title", 900, 60, 0, 380, 40, KEY_LOCALIZATION::RankingTitle);
        b.Node("Begin").Bind(&objRankingBegin).Stretch().Children([&] {
            SocialLayout::Label(b, "TimeBegin", &txtTimeBegin, 900, 50, 0, 300, 30);
            listRewardBegin = SocialLayout::RewardRow(b, "Rewards", 800, 160, 0, 60, 140);
            SocialLayout::Button(b, "Participate", &btnParticipate, 320, 90, 0, -200, 0x3A8F4BFF,
                                 KEY_LOCALIZATION::RankingParticipate);
        });
        b.Node("Leaderboard").Bind(&objRankingLeaderboard).Stretch().Active(false).Children([&] {
            SocialLayout::Label(b, "Group", &txtGroupName, 600, 50, -150, 320, 32, true, engine::ui::Left);
            SocialLayout::Label(b, "TimeEnd", &txtTimeEnd, 400, 50, 250, 320, 28);
            // Three fixed rows for the leading players, 72 units apart: y is 250, 178 and 106.
            for (int i = 0; i < 3; ++i) {
                engine::GameObject* row = nullptr;
                b.Instance(RankingItem::kTemplate, &row).Pos(0, 250 - 72.0f * i);
                // A row that could not be made is stored as null and not skipped, so that position
                // i in the list still stands for entry i of board.top in ShowBoard.
                listTopUser.emplace_back(row ? row->GetComponent<RankingItem>() : nullptr);
            }
            scrollLeaderboard =
                SocialLayout::ScrollList(b, "Board", 800, 260, 0, -110, RankingItem::kTemplate, 4);
            b.Image("MyZone", &myZone).Size(56, 56).Pos(-400, -290).RaycastTarget(false);
            SocialLayout::Label(b, "MyStage", &txtMyStage, 240, 50, -240, -290, 28, false, engine::ui::Left);
            SocialLayout::Label(b, "MyPercent", &txtMyPercent, 150, 50, -20, -290, 28);
            SocialLayout::Label(b, "OverPercent", &txtOverPercent, 420, 50, 250, -290, 26);
            listRewardEnd = SocialLayout::RewardRow(b, "Rewards", 600, 100, -120, -370, 90);
            SocialLayout::Button(b, "RewardList", &btnRewardList, 240, 80, 330, -370, 0x3C6FB4FF,
                                 KEY_LOCALIZATION::RankingRewardList);
        });
        b.Image("Error").Bind(&objRankingError).Size(800, 300).Color(0x000000E0).Active(false).Children([&] {
            SocialLayout::Caption(b, "Text", 760, 160, 0, 50, 32, KEY_LOCALIZATION::RankingError);
            SocialLayout::Button(b, "Ok", &btnOKError, 240, 80, 0, -90, 0x3C6FB4FF, KEY_LOCALIZATION::Ok);
        });
    });
}

void ScreenPlayerProfile::OnAppear(float dismissTimer) {
    UIPanel::OnAppear(dismissTimer);
    // Each opening gets a fresh allowance of the automatic reloads that OnTimeDown counts.
    countLoad = 0;
    // Until an answer has been handled the ranking counts as failed, so JoinRank shows the error
    // panel and sends no join on unknown state.
    isError = true;
    const ConfigManager* cfg = ConfigManager::Peek();
    // Must be set before UpdateResources, since UpdateNextReward looks the level reward up in it.
    rewardConfig = cfg ? cfg->LevelUpRewardCfg.get() : nullptr;
    UpdateResources();
    OnConnect();
    if (!DataManager::FacebookID.empty()) {
        // Once the picture has loaded, this screen object does not download it again and leaves
        // the nodes as they are.
        if (isLoadAvatar) return;
        Shown(objLogo, false);
        Shown(objAvatar, true);
        // With a Facebook account the edit button is hidden, so the nickname can't be changed from
        // here.
        Shown(NicknameButton.get(), false);
        LoadAvatar();
    } else {
        Shown(objLogo, true);
        Shown(objAvatar, false);
        Shown(NicknameButton.get(), true);
    }
}

// Downloads the picture, stores it as avatar.png and registers that file as the sprite "avatar".
// The string why carries the first failure through the steps, and each later step runs only while
// it is empty.
void ScreenPlayerProfile::LoadAvatar() {
    // The client is a member because the request outlives this call; it is created on first use
    // and then reused.
    if (!web_) web_ = std::make_unique<engine::net::WebClient>();
    engine::net::WebRequestOptions options;
    options.maxBytes = kAvatarBytes;
    options.timeout = kReplyTimeout;
    engine::Ref<ScreenPlayerProfile> self(this);
    web_->Get(
        DataManager::AvatarLink,
        [self](const engine::net::WebResponse& r) {
            if (!self) return;
            const std::filesystem::path file = engine::Application::DataDir() / "avatar.png";
            // A reply can arrive without a transport error and still be a refusal: status 404 with
            // an empty error becomes "HTTP 404", so its body is not stored as a picture.
            std::string why = r.error.empty() && !r.Ok() ? "HTTP " + std::to_string(r.status) : r.error;
            if (why.empty()) {
                const auto* bytes = reinterpret_cast<const std::uint8_t*>(r.body.data());
                // The write may fail without giving a reason; the fallback text keeps why
                // non-empty, since an empty why means success to the steps below.
                if (!engine::FileAccess::WriteAtomically(file, std::span(bytes, r.body.size()), &why) &&
                    why.empty())
                    why = "not stored";
            }
            // A picture that does not read keeps the logo.
            if (why.empty() && !engine::SpriteAtlas::RegisterFile("avatar", file, 1024))
                why = "not a PNG picture";
            // Puts the logo back in place of the avatar node that OnAppear had already shown.
            // isLoadAvatar stays false, so the next opening tries again.
            if (!why.empty()) {
                engine::LogWarning("Profile: the avatar was not shown: " + why);
                Shown(self->objLogo, true);
                Shown(self->objAvatar, false);
                return;
            }
            if (self->imgAvatar) self->imgAvatar->SetSprite("avatar");
            self->isLoadAvatar = true;
        },
        options);
}

void ScreenPlayerProfile::RegisterEvent() {
    if (auto* hub = EventGlobalManager::Instance()) {
        // Removing before adding leaves one registration however often this runs; a doubled
        // OnTimeDown or OnConnect would repeat its work at each event.
        hub->PassLevel.RemoveListener(this, &ScreenPlayerProfile::OnLevelPass);
        hub->PassLevel.AddListener(this, &ScreenPlayerProfile::OnLevelPass);
        hub->UpdateTimePerSecond.RemoveListener(this, &ScreenPlayerProfile::OnTimeDown);
        hub->UpdateTimePerSecond.AddListener(this, &ScreenPlayerProfile::OnTimeDown);
        hub->OnReloadRankingInfo.RemoveListener(this, &ScreenPlayerProfile::OnConnect);
        hub->OnReloadRankingInfo.AddListener(this, &ScreenPlayerProfile::OnConnect);
    }
    auto wire = [this](const engine::Ref<engine::ui::Button>& button, void (ScreenPlayerProfile::*fn)()) {
        if (!button) return;
        // Clears earlier listeners first, so one click runs the handler once even after repeated
        // registration.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, fn);
    };
    wire(ClaimButton, &ScreenPlayerProfile::ClaimReward);
    wire(ViewAllButton, &ScreenPlayerProfile::ViewAll);
    wire(NicknameButton, &ScreenPlayerProfile::OnEditNickName_Click);
    wire(btnParticipate, &ScreenPlayerProfile::JoinRank);
    wire(btnRewardList, &ScreenPlayerProfile::OnClickRewardList);
    wire(btnOKError, &ScreenPlayerProfile::OnClickOKError);
    if (ExitButton) {
        ExitButton->onClick.RemoveAllListeners();
        // The cast fixes the member pointer to the Close of UIPanel that takes no arguments.
        ExitButton->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    }
}

// Takes the screen off the shared hub. The button listeners are left in place; RegisterEvent
// replaces them the next time it runs.
void ScreenPlayerProfile::UnregisterEvent() {
    if (auto* hub = EventGlobalManager::Peek()) {
        hub->PassLevel.RemoveListener(this, &ScreenPlayerProfile::OnLevelPass);
        hub->UpdateTimePerSecond.RemoveListener(this, &ScreenPlayerProfile::OnTimeDown);
        hub->OnReloadRankingInfo.RemoveListener(this, &ScreenPlayerProfile::OnConnect);
    }
}

void ScreenPlayerProfile::UpdateResources() {
    const UserProfile* user = UserProfile::Peek();
    // Stored first because UpdateProfile and UpdateNextReward read it, and OnLevelPass later
    // compares against it. Without campaign data the player counts as level 1.
    playerLevel = user && user->Campaign ? user->Campaign->PlayerLevel() : 1;
    UpdateProfile();
    UpdateNextReward();
    UpdatePlayerNickname();
}

void ScreenPlayerProfile::UpdateProfile() {
    const UserProfile* user = UserProfile::Peek();
    if (CurrentLevelText)
        CurrentLevelText->SetText(
            FillFormat(Localization::Get(KEY_LOCALIZATION::Level), {std::to_string(playerLevel)}));
    if (NextLevelText)
        NextLevelText->SetText(FillFormat(Localization::Get(KEY_LOCALIZATION::NEXT_LV_CLEAR_STAGE),
                                          {std::to_string(playerLevel * 10)}));
    // Position within the current block of ten, from 1 to 10. Stage 37 gives 7 and a bar of 0.6;
    // stage 40 gives 0, which is turned into 10 and a bar of 0.9, so the last stage of a block
    // does not look like an empty start. Stage 31 gives 0.
    int r = user && user->Campaign ? user->Campaign->HighestStageAllZone % 10 : 1;
    if (r == 0) r = 10;
    if (ProgressBar) ProgressBar->SetFillAmount(static_cast<float>(r - 1) / 10.0f);
}

void ScreenPlayerProfile::UpdateNextReward() {
    const UserProfile* user = UserProfile::Peek();
    // The reward on offer is the one after LevelUpRewardIndex: with index 4 it is the reward of
    // level 5, and without a profile that of level 1.
    const int level = (user && user->Other ? user->Other->LevelUpRewardIndex : 0) + 1;
    if (LevelRewardText)
        LevelRewardText->SetText(
            FillFormat(Localization::Get(KEY_LOCALIZATION::LV_X_REWARD_FORMAT), {std::to_string(level)}));
    // Empty both without a configuration and when the table has no reward for this level; the icon
    // is then hidden.
    const std::optional<ConfigReward> reward =
        rewardConfig ? rewardConfig->GetLevelReward(level) : std::nullopt;
    if (RewardIcon) {
        Shown(RewardIcon.get(), reward.has_value());
        if (reward) RewardIcon->Init(Reward(reward->CodeName, reward->Quantity));
    }
    // Claim needs the level reached and a reward to exist; ViewAll takes the exact opposite
    // condition, so one of the two is always offered. With level 5 on offer, a level 4 player sees
    // ViewAll and a level 5 player sees Claim.
    Shown(ClaimButton.get(), playerLevel >= level && reward);
    Shown(ViewAllButton.get(), !(playerLevel >= level && reward));
}

// Separate from the other updates so that the rename popup can refresh the label alone.
void ScreenPlayerProfile::UpdatePlayerNickname() {
    const UserProfile* user = UserProfile::Peek();
    if (NicknameText && user && user->Other)
        NicknameText->SetText(RemoteText::Plain(user->Other->Nickname, 24));
}

void ScreenPlayerProfile::OnLevelPass() {
    const UserProfile* user = UserProfile::Peek();
    // A passed stage that leaves the player level unchanged needs no refresh here.
    if (user && user->Campaign && user->Campaign->PlayerLevel() != playerLevel) UpdateResources();
}

void ScreenPlayerProfile::ClaimReward() {
    UserProfile* user = UserProfile::Peek();
    if (!user) return;
    Reward granted;
    // Nothing is shown unless the claim was applied; granted is filled by the action and holds
    // what the popup displays.
    if (!Applied(ClaimActions::LevelReward(*user, granted))) return;
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    PopupShowReward::Show(granted, "", 5.0f);
    // Runs after the grant, so the next reward and the choice between Claim and ViewAll are worked
    // out from the changed profile.
    UpdateResources();
    LocalNotification::RefreshBadge(ShortcutType::PlayerProfile);
}

void ScreenPlayerProfile::ViewAll() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    PopupLevelReward::Show();
}

void ScreenPlayerProfile::OnEditNickName_Click() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    PopupChangeName* popup = PopupChangeName::Show();
    if (!popup) return;
    // The popup may outlive this screen, so the callback keeps a Ref and tests it before touching
    // the label.
    engine::Ref<ScreenPlayerProfile> self(this);
    popup->AddNameChangedOnce([self] {
        if (self) self->UpdatePlayerNickname();
    });
}

void ScreenPlayerProfile::OnClickRewardList() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // Opens the rewards of the type OnConnect last took from the rank name, which is 3 until then.
    PopupRankingReward::Show(typeLeaderboard);
}

void ScreenPlayerProfile::OnClickOKError() {
    // Hides the panel but leaves isError as it is, so Participate brings the panel back while no
    // answer has cleared the flag.
    Shown(objRankingError, false);
}

// Falls back to the invitation without a countdown, showing the first reward row of type 3, with
// the error panel visible as well.
void ScreenPlayerProfile::ErrorView() {
    Shown(objRankingBegin, true);
    Shown(objRankingLeaderboard, false);
    Shown(objRankingError, true);
    isCountingBegin = false;
    Shown(txtTimeBegin.get(), false);
    if (listRewardBegin) listRewardBegin->Init(RowRewards(3, 0), "", false);
}

void ScreenPlayerProfile::JoinView(bool counting, int rewardType) {
    Shown(objRankingBegin, true);
    Shown(objRankingLeaderboard, false);
    isCountingBegin = counting;
    Shown(txtTimeBegin.get(), counting);
    // Fills the label at once; otherwise it would keep its old text until the next second's event.
    // dt must already hold the new end time.
    if (counting) OnTimeDown();
    if (listRewardBegin) listRewardBegin->Init(RowRewards(rewardType, 0), "", false);
}

// Names are compared whole, so an unlisted one such as "NewBie12" falls through to 3. The result
// picks the table in RowRewards.
int ScreenPlayerProfile::TypeOf(const std::string& name) {
    if (name == "NewBie3" || name == "NewBieDay3") return 0;
    if (name == "NewBie6" || name == "NewBieDay6") return 1;
    if (name == "NewBie9" || name == "NewBieDay9") return 2;
    return 3;
}

// One day, 2 hours, 3 minutes and 4 seconds gives "01d02:03:04"; five hours gives "05:00:00".
// OnTimeDown filters out negative spans before calling.
std::string ScreenPlayerProfile::Countdown(engine::TimeSpan left) {
    if (left.Days() > 0)
        return fmt::format("{:02}d{:02}:{:02}:{:02}", left.Days(), left.Hours(), left.Minutes(),
                           left.Seconds());
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

void ScreenPlayerProfile::OnConnect() {
    Shown(objRankingError, false);
    // Each question takes a new number, and an answer counts only while its number is the latest.
    // If question 2 is sent before reply 1 arrives, reply 1 finds asked_ at 2 and is dropped, so
    // it can't overwrite the newer state.
    const int asked = ++asked_;
    engine::Ref<ScreenPlayerProfile> self(this);
    KorvaIO::Instance().SendMessage(
        GetRankingInfoRequest(),
        [self, asked](const MessageResponse& reply) {
            if (!self || self->asked_ != asked) return;
            const std::optional<SocialReplies::RankingInfo> info = SocialReplies::Info(reply.Body);
            if (!info) return self->ErrorView();
            UserProfile* user = UserProfile::Peek();
            // Stored before any view is chosen, since JoinView and ShowBoard start countdowns that
            // read dt.
            self->dt = info->timeEnd;
            self->arrGroup = info->groups;
            // Zero means the player has not joined: JoinRank will then send a join request, while
            // any other value makes it open the group choice.
            if (info->userNew == 0) {
                self->isNew = true;
                self->JoinView(false, 0);
                self->isError = false;
                return;
            }
            self->isNew = false;
            // Has to come before the reset of MaxStageRanking below. The stage is passed by value,
            // so a season ended at 37 is still shown as 37 after the field is set to 0.
            if (!info->results.empty())
                self->OnGetReward(info->results,
                                  user && user->Campaign ? user->Campaign->MaxStageRanking : 0);
            // The leaderboard is shown for a running season and for any state other than 2. State
            // 2 with nothing running goes on to the waiting view with its countdown.
            if (info->userNew != 2 || info->running) {
                self->typeLeaderboard = TypeOf(info->rankType);
                if (self->txtGroupName)
                    self->txtGroupName->SetText(
                        RemoteText::Plain(Localization::Get(std::string_view(info->rankType)), 32));
                // isError is not cleared on this path yet; ShowBoard does that once the
                // leaderboard itself has arrived.
                self->GetRanking();
                return;
            }
            self->JoinView(true, 3);
            if (user && user->Campaign) {
                // The old season's best stage is dropped and the new end time saved along with it.
                user->Campaign->MaxStageRanking = 0;
                user->Campaign->TimeEndRanking = self->dt;
                user->Campaign->Save(true);
            }
            self->isError = false;
        },
        [self, asked](const std::optional<KorvaError>&) {
            if (self && self->asked_ == asked) self->ErrorView();
        },
        kReplyTimeout);
}

void ScreenPlayerProfile::GetRanking() {
    // Reuses the current number without raising it, so this request belongs to the OnConnect that
    // led here and goes stale together with it.
    const int asked = asked_;
    engine::Ref<ScreenPlayerProfile> self(this);
    KorvaIO::Instance().SendMessage(
        GetMaxStageRankingRequest(),
        [self, asked](const MessageResponse& reply) {
            if (self && self->asked_ == asked) self->ShowBoard(SocialReplies::Board(reply.Body));
        },
        [self, asked](const std::optional<KorvaError>&) {
            // A failed answer keeps a leaderboard already shown.
            if (self && self->asked_ == asked &&
                !(self->objRankingLeaderboard && self->objRankingLeaderboard->activeSelf()))
                self->ErrorView();
        },
        kReplyTimeout);
}

// Fills the screen from three parts of one answer: the leading players, the player's own standing
// and the scrolling list. It then starts the countdown to the season's end.
void ScreenPlayerProfile::ShowBoard(const SocialReplies::Leaderboard& board) {
    Shown(objRankingBegin, false);
    Shown(objRankingLeaderboard, true);
    for (std::size_t i = 0; i < listTopUser.size(); ++i) {
        if (!listTopUser[i]) continue;
        if (i < board.top.size()) {
            const auto& e = board.top[i];
            listTopUser[i]->Init(FillFormat("{0}.{1}", {std::to_string(e.rank), e.name}), e.score, e.zone);
            listTopUser[i]->SetOwn(false);
        } else {
            // With two entries in board.top the third row is hidden, so it can't show a player
            // from an earlier answer.
            listTopUser[i]->gameObject()->SetActive(false);
        }
    }
    if (myZone) myZone->SetSprite(RankingItem::ZoneSprite(board.mine.zone));
    if (txtMyStage)
        txtMyStage->SetText(
            FillFormat(Localization::Get(KEY_LOCALIZATION::Stage), {std::to_string(board.mine.score)}));
    if (txtMyPercent)
        txtMyPercent->SetText(
            FillFormat("{0}%", {board.mine.valueText.empty() ? "0" : board.mine.valueText}));
    // An index of -1 is allowed here: PercentOf then gives 0 and RowRewards an empty list.
    const int index = IndexOf(board.mine.value);
    if (txtOverPercent)
        txtOverPercent->SetText(
            FillFormat(Localization::Get(KEY_LOCALIZATION::OvertakenPercent), {Number(PercentOf(index))}));
    const std::string me = Context::CurrentUserPlayfabProfile()->KorvaId.value_or("");
    int own = -1;
    if (scrollLeaderboard) {
        // Clears the list before it is refilled, since this method can run again for a later
        // answer.
        scrollLeaderboard->Renew();
        for (std::size_t i = 0; i < board.board.size(); ++i) {
            const auto& e = board.board[i];
            RankingItem* row = scrollLeaderboard->NewObject<RankingItem>(static_cast<int>(i));
            if (!row) continue;
            row->Init(FillFormat("{0}.{1}", {std::to_string(e.rank), e.name}), e.score, e.zone);
            // The test for an empty id matters: without it, an entry that also lacks an id would
            // be marked as the player's own.
            const bool mine = !me.empty() && e.userId == me;
            row->SetOwn(mine);
            if (mine) own = static_cast<int>(i);
        }
        // Scrolls to the player's row, or to the top when the player is not in the list.
        scrollLeaderboard->SetIndexView(own >= 0 ? own : 0);
    }
    ownRow_ = own;
    if (listRewardEnd) listRewardEnd->Init(RowRewards(typeLeaderboard, index), "", false);
    isCountingEnd = true;
    Shown(txtTimeEnd.get(), true);
    // Writes the first countdown text now and does not wait for the next second's event.
    OnTimeDown();
    if (UserProfile* user = UserProfile::Peek(); user && user->Campaign) {
        user->Campaign->TimeEndRanking = dt;
        user->Campaign->Save(true);
    }
    isError = false;
}

// Runs on the hub's per-second event and directly from JoinView and ShowBoard. Both countdowns
// share dt and tp and differ in their flag and label.
void ScreenPlayerProfile::OnTimeDown() {
    for (bool begin : {true, false}) {
        // A reference, so that clearing it below stops the countdown in the member itself.
        bool& counting = begin ? isCountingBegin : isCountingEnd;
        if (!counting) continue;
        tp = dt - GameClock::UtcNow();
        // A span of exactly zero is still displayed; the countdown ends once the time has passed.
        if (tp.TotalSeconds() < 0) {
            counting = false;
            countLoad += 1;
            // Three automatic reloads at most per opening: counts 1, 2 and 3 ask again, 4 does
            // not. Without the limit, a backend that keeps answering with a past end time would
            // cause an endless chain of requests, since the views call this method at once.
            if (countLoad <= 3) OnConnect();
            return;
        }
        const engine::Ref<engine::ui::Text>& label = begin ? txtTimeBegin : txtTimeEnd;
        if (label)
            label->SetText(
                FillFormat(Localization::Get(KEY_LOCALIZATION::TimeEndRankingLb), {Countdown(tp)}));
    }
}

void ScreenPlayerProfile::JoinRank() {
    // Tested before isNew, because isNew is not reliable until an answer has been handled.
    if (isError) {
        Shown(objRankingError, true);
        return;
    }
    if (!isNew) {
        PopupRankingChoose::Show(arrGroup);
        return;
    }
    UserProfile* user = UserProfile::Peek();
    ZoneData* zone = user && user->Campaign ? user->Campaign->GetCurrentZone() : nullptr;
    JoinLeaderboardRequest request;
    request.MaxStage = zone ? zone->CurrentMaxStage() : 0;
    request.Zone = user && user->Campaign ? EnumToInt(user->Campaign->CurrentZone) : 0;
    // Kept apart from the request so the reply handler saves the stage that was sent, even if the
    // player has advanced meanwhile.
    const int stage = request.MaxStage;
    engine::Ref<ScreenPlayerProfile> self(this);
    KorvaIO::Instance().SendMessage(
        request,
        [self, stage](const MessageResponse&) {
            // The joined stage is saved even if the screen has gone; the profile is fetched again
            // because the reply comes later.
            if (UserProfile* u = UserProfile::Peek(); u && u->Campaign) {
                u->Campaign->MaxStageRanking = stage;
                u->Campaign->Save(true);
            }
            // The reply's content is not read; a new question brings the state after joining.
            if (self) self->OnConnect();
        },
        [self](const std::optional<KorvaError>& e) {
            if (self && e) self->ErrorView();
        },
        kReplyTimeout);
}

void ScreenPlayerProfile::OnGetReward(const std::vector<SocialReplies::RankResult>& results, int stage) {
    // One claim at a time: a second answer listing the same results waits for none.
    if (claimingResults_) return;
    // Both reply handlers clear this again; a path that left it set would block later claims on
    // this screen.
    claimingResults_ = true;
    engine::Ref<ScreenPlayerProfile> self(this);
    KorvaIO::Instance().SendMessage(
        ClaimRankResultRequest(),
        [self, results, stage](const MessageResponse&) {
            if (self) self->claimingResults_ = false;
            // The grant depends on the profile and not on the screen, so closing the screen during
            // the claim does not lose the rewards.
            UserProfile* user = UserProfile::Peek();
            if (!user) return;
            std::vector<RewardList> lists;
            std::vector<int> indexes;
            for (const auto& r : results) {
                // Both lists get an entry for each result, even with index -1 and no rewards, so
                // position i means the same season in results, indexes and lists.
                const int index = IndexOf(r.result);
                indexes.push_back(index);
                lists.push_back(RowRewards(TypeOf(r.type), index));
            }
            // All seasons are granted in one action before any popup opens. The popups just
            // display, and none appears if the grant fails.
            if (!Applied(ClaimActions::RankingResults(*user, lists))) {
                engine::LogWarning("Profile: the ranking results could not be granted");
                return;
            }
            GUIManager* gui = GUIManager::Instance();
            for (std::size_t i = 0; i < results.size(); ++i) {
                const RewardList rewards = lists[i];
                const float result = results[i].result;
                const float taken = PercentOf(indexes[i]);
                // The first popup opens at once and later ones wait in the queue: of three
                // results, one is shown and two are queued. Without a GUIManager there is no
                // queue, so they open directly.
                if (i == 0 || !gui)
                    PopupShowRewardRanking::Show(rewards, stage, result, taken);
                else
                    gui->AddPopupQueue([rewards, stage, result, taken] {
                        // Runs after this handler has returned, so the values are captured by
                        // copy; references to the loop's locals would dangle.
                        PopupShowRewardRanking::Show(rewards, stage, result, taken);
                    });
            }
        },
        [self](const std::optional<KorvaError>&) {
            if (self) self->claimingResults_ = false;
            engine::Log("fail reward");
        },
        kReplyTimeout);
}
