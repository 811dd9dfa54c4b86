#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"
#include "game/online/SocialReplies.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
namespace net {
class WebClient;
}
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class LevelUpRewardConfig;
class RankingItem;
class RewardItem;
class UIListReward;
class UIScrollview;

// Who the player is (nickname, avatar, level and the next level reward) and
// the door to the newbie rankings: joining, the season countdown, the
// leaderboard, and the results of finished seasons, granted once the
// backend releases them (one claim at a time).
class ScreenPlayerProfile : public UIPanel {
  public:
    static constexpr float kReplyTimeout = 10.0f;
    // The largest avatar picture taken.
    static constexpr std::size_t kAvatarBytes = 512 * 1024;

    engine::Ref<engine::ui::Button> ExitButton, NicknameButton, ClaimButton, ViewAllButton;
    engine::Ref<engine::ui::Text> NicknameText, CurrentLevelText, NextLevelText, LevelRewardText;
    engine::Ref<engine::ui::Image> ProgressBar;
    engine::Ref<RewardItem> RewardIcon;
    engine::Ref<engine::GameObject> objLogo, objAvatar;
    engine::Ref<engine::ui::Image> imgAvatar;
    bool isLoadAvatar = false;
    const LevelUpRewardConfig* rewardConfig = nullptr;
    int playerLevel = 0;

    engine::Ref<engine::GameObject> objRankingBegin, objRankingLeaderboard, objRankingError;
    engine::Ref<engine::ui::Button> btnOKError, btnParticipate, btnRewardList;
    engine::Ref<UIListReward> listRewardBegin, listRewardEnd;
    engine::Ref<engine::ui::Text> txtTimeBegin, txtTimeEnd, txtGroupName;
    std::vector<engine::Ref<RankingItem>> listTopUser;
    engine::Ref<engine::ui::Image> myZone;
    engine::Ref<engine::ui::Text> txtMyStage, txtMyPercent, txtOverPercent;
    engine::Ref<UIScrollview> scrollLeaderboard;
    int typeLeaderboard = 3;
    bool isNew = true;
    bool isError = true;
    bool isCountingBegin = false;
    bool isCountingEnd = false;
    engine::TimeSpan tp;
    engine::DateTime dt;
    std::vector<std::string> arrGroup;
    int countLoad = 0;

    static ScreenPlayerProfile* Show();
    ScreenPlayerProfile();
    ~ScreenPlayerProfile() override;

    UI_PANEL GetID() const override { return UI_PANEL::PlayerProfileScreen; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void UpdateResources();
    void UpdateProfile();
    void UpdateNextReward();
    void UpdatePlayerNickname();
    void ClaimReward();
    void ViewAll();
    void OnEditNickName_Click();
    void JoinRank();
    void OnClickRewardList();
    void OnClickOKError();
    void OnConnect();
    void GetRanking();
    void OnGetReward(const std::vector<SocialReplies::RankResult>& results, int stage);
    void OnTimeDown();
    void OnLevelPass();

    // The reward type of a group ("NewBie3" 0, "NewBie6" 1, "NewBie9" 2) or
    // of a claim ("NewBieDay3" ...); 3 for anything else.
    static int TypeOf(const std::string& name);
    // The countdown text: "dd\dhh:mm:ss" with whole days, else "hh:mm:ss".
    static std::string Countdown(engine::TimeSpan left);
    // A ranking-result claim waits for its reply.
    bool ClaimingResults() const { return claimingResults_; }

  private:
    void ErrorView();
    void JoinView(bool counting, int rewardType);
    void LoadAvatar();
    void ShowBoard(const SocialReplies::Leaderboard& board);

    bool claimingResults_ = false;
    int asked_ = 0;  // the opening whose answers are shown
    std::unique_ptr<engine::net::WebClient> web_;

  public:
    // The leaderboard row of the player (-1: none), the one scrolled to.
    int ownRow_ = -1;
};
