/*
 * Lists the rewards for one ranking type, a row per percentage step from the config. Types 0 to 2
 * can be switched with toggles, while other types show a fixed list with a different description.
 * OnAppear picks the layout and loads the first list; later toggle changes go through
 * OnToogleChange to LoadReward, which rebuilds the rows.
 */
#include "game/features/PopupRankingReward.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/config/ConfigManager.h"
#include "game/config/RankingRewardManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/RewardList.h"
#include "game/features/RankingRewardItem.h"
#include "game/features/SocialLayout.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/UIScrollview.h"

PopupRankingReward* PopupRankingReward::Show(int type) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupRankingReward>(UI_PANEL::PopupRankingReward) : nullptr;
    if (popup) popup->OnAppear(type);
    return popup;
}

void PopupRankingReward::Build(engine::ui::Builder& b) {
    RankingRewardItem::RegisterTemplate();
    SocialLayout::Frame(
        b, *this, 1200, 900, KEY_LOCALIZATION::RankingRewardTitle, &btnClose, &btnClose2, [&] {
            engine::ui::ToggleGroup* group = nullptr;
            b.Node("Toggles")
                .Bind(&objToogle)
                .Size(900, 90)
                .Pos(0, 320)
                .AddTo<engine::ui::ToggleGroup>(&group)
                .Children([&] {
                    const KEY_LOCALIZATION names[] = {KEY_LOCALIZATION::NewBie3, KEY_LOCALIZATION::NewBie6,
                                                      KEY_LOCALIZATION::NewBie9};
                    // Toggle i stands for type i, which OnAppear and OnToogleChange rely on. The
                    // centres are -300, 0 and 300, and the caption repeats the same offset to lie
                    // over its toggle.
                    for (int i = 0; i < 3; ++i) {
                        engine::ui::Toggle* t = nullptr;
                        b.Toggle(fmt::format("Type{}", i), &t)
                            .Size(280, 80)
                            .Pos(-300.0f + 300.0f * i, 0)
                            .Color(0x3C6FB4FF);
                        SocialLayout::Caption(b, "Label", 280, 80, -300.0f + 300.0f * i, 0, 28, names[i]);
                        if (t && group) t->SetGroup(group);
                        // Added even when null, so the list has three places after Build and the
                        // fixed indexes used later stay in range.
                        listToogle.emplace_back(t);
                    }
                });
            SocialLayout::Label(b, "Content", &txtContent, 1000, 60, 0, 250, 30);
            scroll =
                SocialLayout::ScrollList(b, "Rewards", 1050, 560, 0, -90, RankingRewardItem::kTemplate, 8);
        });
}

void PopupRankingReward::OnAppear(int type) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    isInited = true;
    // Only these types have a toggle; the same test guards the index into listToogle below.
    const bool toggles = type >= 0 && type <= 2;
    if (objToogle) objToogle->SetActive(toggles);
    if (txtContent)
        txtContent->SetText(Localization::Get(toggles ? KEY_LOCALIZATION::PopupRankingReward_des1
                                                      : KEY_LOCALIZATION::PopupRankingReward_des2));
    // Set without notifying, so the change handler neither plays the click sound nor loads the
    // list; LoadReward below does the loading once.
    if (toggles && listToogle[static_cast<std::size_t>(type)])
        listToogle[static_cast<std::size_t>(type)]->SetIsOnWithoutNotify(true);
    LoadReward(type);
}

void PopupRankingReward::RegisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    for (auto& t : listToogle)
        if (t) {
            t->onValueChanged.RemoveAllListeners();
            t->onValueChanged.AddListener(this, &PopupRankingReward::OnToogleChange);
        }
}

void PopupRankingReward::UnregisterEvent() {
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.RemoveAllListeners();
    for (auto& t : listToogle)
        if (t) t->onValueChanged.RemoveAllListeners();
}

void PopupRankingReward::LoadReward(int type) {
    // Recorded before the early returns, so it holds the requested type even when no rows can be
    // shown.
    shownType = type;
    if (!scroll) return;
    // Renewed before the config is checked, so a missing config does not leave the previous type's
    // rows on show.
    scroll->Renew();
    const ConfigManager* cfg = ConfigManager::Peek();
    if (!cfg || !cfg->RankingReward) return;
    const auto& rows = cfg->RankingReward->GetRankingByType(type);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (auto* row = scroll->NewObject<RankingRewardItem>(static_cast<int>(i)))
            row->Init(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::ranking_over),
                                                   {fmt::format("{}", rows[i].Percent)}),
                      RewardList(rows[i].GetRewards()));
}

void PopupRankingReward::OnToogleChange(bool isOn) {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // Switching can report both the toggle going off and the one coming on; only the latter loads
    // a list.
    if (!isOn) return;
    // The event does not say which toggle changed, so the states are read. If neither of the first
    // two is on, it must be the third, type 2.
    int type = 2;
    if (listToogle[0] && listToogle[0]->isOn())
        type = 0;
    else if (listToogle[1] && listToogle[1]->isOn())
        type = 1;
    LoadReward(type);
}
