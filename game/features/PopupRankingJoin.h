/*
 * Declares the join popup, which keeps the group and the popup that opened it from OnAppear until
 * the join reply arrives.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/online/SocialReplies.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
}
class PopupRankingChoose;
class RankingGroupItem;
class RankingItem;

// A ranking group with the three best of its last season, and the join.
class PopupRankingJoin : public UIPanel {
  public:
    static constexpr float kReplyTimeout = 10.0f;

    engine::Ref<engine::ui::Button> btnClose, btnClose2, btnConfirm;
    engine::Ref<RankingGroupItem> item;
    // Has three places after Build, in rank order; a place may be null.
    std::vector<engine::Ref<RankingItem>> top;
    std::string groupName;
    // Closed together with this popup after a successful join; may be null.
    engine::Ref<PopupRankingChoose> popupChoose;

    static PopupRankingJoin* Show(const std::string& group, const std::vector<SocialReplies::RankEntry>& list,
                                  PopupRankingChoose* popup);

    UI_PANEL GetID() const override { return UI_PANEL::PopupRankingJoin; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const std::string& group, const std::vector<SocialReplies::RankEntry>& list,
                  PopupRankingChoose* popup);
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void OnClickConfirm();

  private:
    // True while a join request is pending, which blocks a second one.
    bool joining_ = false;
};
