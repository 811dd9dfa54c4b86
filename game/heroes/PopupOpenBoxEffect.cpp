/*
 * Plays a box animation and then hands the rewards to the reward popup. The rewards arrive already
 * decided; OnAppear stores them in myRewards and picks the skeleton, skin and clip from the box's
 * config. Both the tap and the timer end in Close, which empties myRewards and opens the next
 * popup.
 */
#include "game/heroes/PopupOpenBoxEffect.h"

#include "engine/objects/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/features/PopupShowRewardFull.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UISprite.h"

namespace {

// Indexed by rarity minus 1, so the order must follow the rarity values 1 to 5.
constexpr const char* kSkins[] = {"Box_Rare", "Box_Epic", "Box_Legend", "Box_Random2", "Box_Random1"};
// Indexed directly by the element value, 0 to 4. These are also the names of the clips that
// MakeHeroBox adds, so both uses stay in step.
constexpr const char* kElements[] = {"all", "thunder", "wood", "fire", "water"};

}  // namespace

engine::SkeletonDataPtr PopupOpenBoxEffect::MakeHeroBox() {
    auto data = std::make_shared<engine::SkeletonData>("HeroBox");
    for (const char* skin : kSkins) data->AddSkin(skin);
    for (const char* clip : kElements) data->AddAnimation(clip, 1.2f);
    return data;
}

engine::SkeletonDataPtr PopupOpenBoxEffect::MakeItemBox() {
    auto data = std::make_shared<engine::SkeletonData>("ItemBox");
    data->AddAnimation("idle", 1.2f);
    return data;
}

PopupOpenBoxEffect* PopupOpenBoxEffect::Show(const ItemConfig& cfg, const RewardList& rewards) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupOpenBoxEffect>(UI_PANEL::PopupOpenBoxEffect) : nullptr;
    if (popup) popup->OnAppear(cfg, rewards);
    return popup;
}

void PopupOpenBoxEffect::Build(engine::ui::Builder& b) {
    PanelLayout::RootCanvas(b, *this);
    animIn = ANIM_IN::FADE_ALPHA;
    heroBox = MakeHeroBox();
    itemBox = MakeItemBox();
    b.Button("Close", &btnClose).Stretch().Color(0x000000D0);
    b.Image("Glow").Size(700, 700).Color(0xFFD96633).RaycastTarget(false);
    // OnAppear finds this node by the name "Box", so the name must match there.
    b.Image("Box").Size(420, 420).RaycastTarget(false).Do([&](engine::GameObject& go) {
        auto* sprite = go.AddComponent<UISprite>();
        sprite->Atlas = "items";
        sprite->image = go.GetComponent<engine::ui::Image>();
    });
    b.Node("Animation").Size(520, 520).Add<engine::SkeletonGraphic>().Bind(&view);
}

void PopupOpenBoxEffect::OnAppear(const ItemConfig& cfg, const RewardList& rewards) {
    if (isInited) return;
    UIPanel::OnAppear(kShowSeconds);
    // Stored before the early return below, so that Close still has the rewards to show when there
    // is no view.
    myRewards = rewards;
    if (engine::Transform* box = transform()->Find("Box"))
        if (auto* sprite = box->gameObject()->GetComponent<UISprite>())
            sprite->SetSprite(std::string(EnumName(cfg.CodeName)));
    if (!view) return;
    const int rarity = EnumToInt(cfg.BoxRarity);
    // Boxes without a rarity use the item skeleton, which has a single "idle" clip. The others use
    // the hero skeleton, where rarity selects the skin and element the clip.
    if (cfg.BoxRarity == HERO_BOX_TYPE::NONE) {
        view->SetSkeletonData(itemBox);
        view->Initialize();
        view->SetSkin("default");
        view->state().SetAnimation(0, "idle", true);
    } else if (rarity >= 1 && rarity <= 5) {
        view->SetSkeletonData(heroBox);
        // The order matters: the data is set first, Initialize sets the view up from it, and then
        // skin and clip are chosen by names found in that data.
        view->Initialize();
        // Rarity 1 gives "Box_Rare" and 5 gives "Box_Random1"; the range check above keeps the
        // index within 0 to 4.
        view->SetSkin(kSkins[rarity - 1]);
        const int element = EnumToInt(cfg.BoxElement);
        // Element 3 plays "fire" in a loop. A value outside the table starts no clip, but the skin
        // is still set.
        if (element >= 0 && element < 5) view->state().SetAnimation(0, kElements[element], true);
    }
}

void PopupOpenBoxEffect::Close() {
    // By tap or by the timer: the rewards show once.
    RewardList shown = myRewards;
    // Emptied before the base closes, so a second Close finds nothing to show. The local copy
    // carries the rewards past that point.
    myRewards.Clear();
    UIPanel::Close();
    if (!shown.Empty()) PopupShowRewardFull::Show(shown, "", 5.0f);
}

void PopupOpenBoxEffect::RegisterEvent() {
    // Close is virtual, so the pointer to the base method still runs this class's override and the
    // rewards follow a tap too.
    if (btnClose) btnClose->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

void PopupOpenBoxEffect::UnregisterEvent() {
    if (btnClose) btnClose->onClick.RemoveAllListeners();
}
