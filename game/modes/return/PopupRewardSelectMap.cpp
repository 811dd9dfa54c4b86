/*
 * Fills a reward grid that is laid over the zone choice. Build makes the panel and its decoration
 * once; each Init then reuses the cells already there, instantiates those still lacking from the
 * template and hides the surplus.
 */
#include "game/modes/return/PopupRewardSelectMap.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Builder.h"
#include "engine/ui/RectTransform.h"
#include "game/features/RewardItem.h"

PopupRewardSelectMap* PopupRewardSelectMap::Build(engine::ui::Builder& b) {
    RewardItem::RegisterTemplate();
    PopupRewardSelectMap* list = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    b.Image("ZoneRewards").Size(460, 200).Color(0x0D1320F0).Bind(&rect).AddTo<PopupRewardSelectMap>(&list);
    list->rectTrans = rect;
    list->rowTemplate = RewardItem::kTemplate;
    // These three children take indices 0 to 2, so kFirstRow must change along with their number,
    // or Init would treat decoration as reward cells.
    b.Children([&] {
        b.Image("Frame").Stretch(4).Color(0x3D5A8040).RaycastTarget(false);
        b.Image("Arrow")
            .Size(40, 24)
            .Anchor(engine::ui::Align::Top)
            .Pos(0, 12)
            .Color(0x0D1320F0)
            .RaycastTarget(false);
        b.Node("Spacer").Size(0, 0);
    });
    return list;
}

engine::Vector2 PopupRewardSelectMap::PositionFor(ZONE zone) {
    if (zone == ZONE::FIRE) return {15, -95};
    if (zone == ZONE::WOOD) return {-210, -95};
    return {245, -95};
}

void PopupRewardSelectMap::Init(const std::vector<Reward>& lsReward, int pos) {
    gameObject()->SetActive(true);
    engine::Transform* root = transform();
    const int rows = static_cast<int>(lsReward.size());
    for (int k = 0; k < rows; ++k) {
        const int child = kFirstRow + k;
        engine::GameObject* row = child < root->childCount() ? root->GetChild(child)->gameObject() : nullptr;
        if (!row) {
            row = engine::Object::Instantiate(rowTemplate, root);
            // A template that yields no object ends the filling; the cells placed so far stay
            // shown.
            if (!row) break;
        }
        row->SetActive(true);
        if (auto* rt = row->GetComponent<engine::ui::RectTransform>()) {
            rt->SetSizeDelta({120, 120});
            // Four cells to a row, 130 apart both ways, with k / 4 as integer division: k = 5 is
            // column 1 of row 1, at (-40, -140).
            rt->SetAnchoredPosition(
                {-170.0f + 130.0f * static_cast<float>(k % 4), -10.0f - 130.0f * (k / 4)});
        }
        if (auto* cell = row->GetComponent<RewardItem>()) cell->Init(lsReward[static_cast<std::size_t>(k)]);
    }
    // Cells left over from a longer earlier list are hidden, not destroyed, so that a later Init
    // can use them again.
    for (int child = kFirstRow + rows; child < root->childCount(); ++child)
        root->GetChild(child)->gameObject()->SetActive(false);
    if (rectTrans) rectTrans->SetAnchoredPosition(PositionFor(static_cast<ZONE>(pos)));
}
