/*
 * Builds and fills the button of one zone in the map choice. Build lays out the nodes for both the
 * open and the locked state and binds them to the item's refs. Init then picks the state by
 * switching nodes on and off, setting the same nodes in both branches, so an item can be filled
 * again after its zone opens.
 */
#include "game/modes/return/ItemSelectMap.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/core/Utils.h"
#include "game/data/ZoneData.h"
#include "game/features/MainScreenStyle.h"
#include "game/ui/Localization.h"
#include "game/ui/UISprite.h"

namespace {
using engine::ui::Align;
using K = KEY_LOCALIZATION;
using S = MainScreenStyle;
}  // namespace

ItemSelectMap* ItemSelectMap::Build(engine::ui::Builder& b, ZONE zone) {
    ItemSelectMap* item = nullptr;
    const std::string name(EnumName(zone));
    // AddTo fills item, which the lines below dereference, so it has to come first. The zone's
    // enum name is the node name, the localization key and part of the sprite name: FIRE gives
    // Bg_FIRE_0.
    b.Button(name).Size(380, 520).Color(0xFFFFFFFF).Sprite("Bg_" + name + "_0").AddTo<ItemSelectMap>(&item);
    item->zone = zone;
    // Get reads from the node just built, so both refs must be taken before Children adds further
    // nodes.
    item->btn = b.Get<engine::ui::Button>();
    item->imgBg = b.Get<engine::ui::Image>();
    b.Children([&] {
        S::Caption(b, "Name", nullptr, {340, 70}, Align::Top, {0, -50}, 48, Align::Center, 0xFFFFFFFF, true);
        if (auto* label = b.Get<engine::ui::Text>()) label->SetText(Localization::Get(name));
        b.Image("Active")
            .Size(340, 60)
            .Anchor(Align::Bottom)
            .Pos(0, 40)
            .Color(0x27AE60FF)
            .RaycastTarget(false)
            .Bind(&item->objActiveZone);
        S::Caption(b, "BestStage", &item->txtBestStage, {340, 60}, Align::Center, {0, -40}, 38, Align::Center,
                   S::kYellow, true);
        S::Caption(b, "LevelUnlock", &item->objLevelUnlock, {340, 60}, Align::Center, {0, 40}, 36,
                   Align::Center, 0xFFFFFFFF, true);
        b.Node("HeroClaim").Size(340, 150).Pos(0, -120).Bind(&item->objHeroClaim).Children([&] {
            b.Image("Hero").Size(110, 110).Pos(-100, 0).RaycastTarget(false).With<UISprite>([&](UISprite& s) {
                s.Atlas = "heroes";
                s.image = b.Get<engine::ui::Image>();
                item->uiRewardHero = &s;
            });
            S::Caption(b, "HeroName", &item->txtRewardHero, {210, 60}, Align::Center, {60, 20}, 30,
                       Align::Left, 0xFFFFFFFF);
            b.Button("ViewReward", &item->btnViewReward).Size(180, 50).Pos(60, -40).Color(0x3D5A80FF);
            S::LocalizedLabel(b, K::DefaultRewardTitle, 28);
        });
    });
    return item;
}

void ItemSelectMap::Init(bool isLock, const ZoneData* zoneData, bool isPreviousZone, int lvlUnlock,
                         const std::vector<Reward>& listReward) {
    rewards = listReward;
    // For refs to components: switches the whole object that carries the component, and skips an
    // empty ref. The refs to game objects go through S::SetActive instead.
    auto active = [](const auto& ref, bool on) {
        if (ref) ref->gameObject()->SetActive(on);
    };
    if (!isLock) {
        S::SetActive(objActiveZone, isPreviousZone);
        if (imgBg) imgBg->SetColor(engine::Color::white());
        active(objLevelUnlock, false);
        S::SetActive(objHeroClaim, false);
        active(btnViewReward, false);
        // A zone without data or with no stage reached hides the label instead of showing a best
        // stage of 0.
        const bool best = zoneData && zoneData->MaxStage > 0;
        active(txtBestStage, best);
        if (best) S::SetText(txtBestStage, S::Fill(K::BestStage, Utils::ToFormatString(zoneData->MaxStage)));
        if (btn) btn->SetInteractable(true);
        return;
    }
    S::SetActive(objActiveZone, false);
    // Greys the background. The open branch sets white again, so the tint doesn't stay on an item
    // that is filled a second time.
    if (imgBg) imgBg->SetColor(engine::Color{0.4f, 0.4f, 0.4f, 1.0f});
    active(objLevelUnlock, true);
    S::SetText(objLevelUnlock, S::Fill(K::LvUnlock, std::to_string(lvlUnlock)));
    S::SetActive(objHeroClaim, true);
    active(btnViewReward, true);
    active(txtBestStage, false);
    if (btn) btn->SetInteractable(false);
    // Just the first reward is shown, its code name being both the text key and the sprite name in
    // the heroes atlas. With an empty list the name and picture stay as they were.
    if (!listReward.empty()) {
        S::SetText(txtRewardHero, Localization::Get(listReward.front().CodeName()));
        if (uiRewardHero) uiRewardHero->SetSprite(listReward.front().CodeName());
    }
}
