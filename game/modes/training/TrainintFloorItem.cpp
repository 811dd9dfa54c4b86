/*
 * Builds one row of the floor list and fills it for a given floor. Make creates the node tree
 * once, with a fixed set of reward cells and both right-hand marks, and binds the parts to the
 * component's references. Init can then be called again and again on the same row, because it sets
 * each part's visibility anew.
 */
#include "game/modes/training/TrainintFloorItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "game/core/StringExtensions.h"
#include "game/features/RewardItem.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"

TrainintFloorItem* TrainintFloorItem::Make(engine::ui::Builder& b, const std::string& name, float width,
                                           float height) {
    // The template has to be registered before b.Instance asks for it below.
    RewardItem::RegisterTemplate();
    b.Image(name).Size(width, height).Color(0x1B2233E6).RaycastTarget(false);
    engine::GameObject& node = b.node();
    // Added before the children are built, since they bind themselves to its fields.
    auto* row = node.AddComponent<TrainintFloorItem>();
    b.Children([&] {
        b.Image("Active").Stretch().Color(0x3D6FD6AA).RaycastTarget(false).Bind(&row->objActive);
        b.Text("Floor")
            .Size(220, height)
            .Anchor(engine::ui::Left)
            .Pos(20, 0)
            .FontSize(34)
            .Bold()
            .Align(engine::ui::Left)
            .RaycastTarget(false)
            .AddTo<UILabel>(&row->txtFloor);
        // A height of 100 gives cells of 84, placed at x = 250, 344, 438 and 532.
        const float cell = height - 16.0f;
        for (int k = 0; k < kRewardSlots; ++k) {
            engine::GameObject* go = nullptr;
            b.Instance(RewardItem::kTemplate, &go)
                .Size(cell, cell)
                .Anchor(engine::ui::Left)
                .Pos(250 + k * (cell + 10), 0);
            // A cell that could not be made still takes its place as null, so index k keeps
            // matching the reward's index; Init skips it.
            row->rewardItem.emplace_back(go ? go->GetComponent<RewardItem>() : nullptr);
        }
        // Shares the right edge with the coming-soon text; Init shows at most one of the two.
        b.Text("Clear")
            .Size(200, height)
            .Anchor(engine::ui::Right)
            .Pos(-20, 0)
            .Label("\u2714")
            .FontSize(44)
            .TextColor(0x7CE08AFF)
            .Align(engine::ui::Right)
            .RaycastTarget(false)
            .Bind(&row->objClear);
        b.Text("ComingSoon")
            .Size(360, height)
            .Anchor(engine::ui::Right)
            .Pos(-20, 0)
            .FontSize(30)
            .TextColor(0xB8C0D0FF)
            .Align(engine::ui::Right)
            .RaycastTarget(false)
            .Label(Localization::Get(KEY_LOCALIZATION::TrainingComingSoon))
            .Bind(&row->objCommingSoon);
    });
    return row;
}

void TrainintFloorItem::Init(int floor, const std::vector<Reward>& rewards, bool isActive, bool isClear) {
    if (txtFloor)
        txtFloor->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::Floor),
                                                       {std::to_string(floor + 1)}));
    for (std::size_t k = 0; k < rewardItem.size(); ++k) {
        RewardItem* cell = rewardItem[k].get();
        if (!cell) continue;
        // Cells beyond the rewards are hidden, and rewards beyond the cells are not shown: with 5
        // rewards only the first 4 appear.
        const bool shown = k < rewards.size();
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        cell->Init(rewards[k]);
        // Uses isActive as passed in; the override for a cleared floor comes later and affects
        // only the row's highlight.
        cell->SetActiveItem(isActive);
    }
    if (objClear) {
        if (isClear) {
            objClear->SetActive(true);
            if (objCommingSoon) objCommingSoon->SetActive(false);
            isActive = false;
        } else {
            objClear->SetActive(false);
            if (objCommingSoon) objCommingSoon->SetActive(rewards.empty());
        }
        if (objActive) objActive->SetActive(isActive);
    }
    gameObject()->SetActive(true);
}
