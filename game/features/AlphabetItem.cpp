/*
 * Builds a reward tile and shows its state through the background colour, a claimed mark and a
 * highlight. Build makes the pieces once; Init can then be called again whenever the reward or its
 * state changes.
 */
#include "game/features/AlphabetItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "game/features/RewardItem.h"

AlphabetItem* AlphabetItem::Build(engine::ui::Builder& b) {
    // Comes first because the cell below is instanced from this template.
    RewardItem::RegisterTemplate();
    auto* item = b.node().AddComponent<AlphabetItem>();
    b.Children([&] {
        b.Image("Bg", &item->imgBg).Stretch().Color(kBgLocked).RaycastTarget(false);
        engine::GameObject* cell = nullptr;
        b.Instance(RewardItem::kTemplate, &cell).Size(160, 160);
        if (cell) item->rewardItem = cell->GetComponent<RewardItem>();
        b.Image("Claim").Size(60, 60).Pos(50, 50).Color(0x7FD67FFF).RaycastTarget(false);
        item->imgClaim = &b.node();
        b.Image("Chose").Stretch(-6).Color(0xF6B23660).RaycastTarget(false);
        item->imgChose = &b.node();
    });
    return item;
}

void AlphabetItem::Init(const Reward& reward, STATUS_ALPHABET state) {
    status = state;
    // Only LOCK gets the dark background; UNLOCK and CLAIMED share the reached colour and differ
    // by highlight or mark.
    if (imgBg)
        imgBg->SetColor(engine::Color::FromRGBA(state == STATUS_ALPHABET::LOCK ? kBgLocked : kBgReached));
    if (imgClaim) imgClaim->SetActive(state == STATUS_ALPHABET::CLAIMED);
    if (imgChose) imgChose->SetActive(state == STATUS_ALPHABET::UNLOCK);
    if (rewardItem) rewardItem->Init(reward);
}
