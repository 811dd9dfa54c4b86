/*
 * Shows a commander as a picture with a skeletal view in a strip below it, and plays looping
 * emotion clips on that view. Init maps the commander's code to an asset name through the
 * configuration, uses it for both picture and skeleton, and starts the greeting. PlayEmo then
 * swaps the clip, so it has an effect only once Init has given the view its data. With AutoInit
 * on, enabling the object runs Init for the user's current commander.
 */
#include "game/heroes/CommanderVisualItem.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/render/SkeletonData.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "game/config/CommanderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/data/CommanderData.h"
#include "game/data/UserProfile.h"
#include "game/ui/UISprite.h"

namespace {

// The asset's name for a commander ("" without a configuration entry).
std::string AssetOf(COMMANDER code) {
    // The code's integer value is the index into the animation list; a negative or too large one
    // falls back to the empty name.
    const ConfigManager* cfg = ConfigManager::Peek();
    const CommanderSystem* sys = cfg ? cfg->CommanderSystemCfg.get() : nullptr;
    const int i = EnumToInt(code);
    if (!sys || i < 0 || static_cast<std::size_t>(i) >= sys->CommanderAnimations.size()) return "";
    return sys->CommanderAnimations[static_cast<std::size_t>(i)];
}

// The art's stand-in: the six emotion clips, each a second and a half.
engine::SkeletonDataPtr StandIn(const std::string& name) {
    auto data = std::make_shared<engine::SkeletonData>(name);
    for (const char* clip : CommanderVisualItem::kClips) data->AddAnimation(clip, 1.5f);
    return data;
}

}  // namespace

CommanderVisualItem* CommanderVisualItem::Make(engine::ui::Builder& b, float width, float height) {
    CommanderVisualItem* item = nullptr;
    b.Node("Commander").Size(width, height).AddTo<CommanderVisualItem>(&item).Children([&] {
        b.Image("Picture").Stretch().RaycastTarget(false).Do([&](engine::GameObject& go) {
            auto* sprite = go.AddComponent<UISprite>();
            sprite->Atlas = "heroes";
            sprite->image = go.GetComponent<engine::ui::Image>();
            item->picture = sprite;
        });
        // The stand-in view draws its clip's caption: a strip along the bottom, the picture above it.
        b.Node("Skeleton")
            .StretchX(0, 0, engine::ui::Bottom)
            .Height(height / 8)
            .Add<engine::SkeletonGraphic>()
            .Bind(&item->view);
    });
    return item;
}

void CommanderVisualItem::Init(COMMANDER code) {
    gameObject()->SetActive(true);
    // The code is recorded before the asset lookup, so shown holds the requested commander even
    // when no asset is found.
    shown = code;
    const std::string asset = AssetOf(code);
    if (picture) picture->SetSprite(asset);
    // Without an asset name the view keeps whatever skeleton and clip it had before.
    if (!view || asset.empty()) return;
    // The order matters: the data goes in, Initialize sets the view up from it, and only then is
    // the clip started on the resulting state.
    view->SetSkeletonData(StandIn(asset));
    view->Initialize();
    view->state().SetAnimation(0, "hi", true);
}

// The emotion's enum name is the clip name, so a new TutEmotion member also needs an entry in
// kClips. NONE has no clip and leaves the current one looping.
void CommanderVisualItem::PlayEmo(TutEmotion emotion) {
    if (view && view->skeletonData() && emotion != TutEmotion::NONE)
        view->state().SetAnimation(0, EnumName(emotion), true);
}

// Runs on each enabling, so a caller that shows a different commander should clear AutoInit, or
// the next enabling puts the user's own one back.
void CommanderVisualItem::OnEnable() {
    if (!AutoInit) return;
    const UserProfile* user = UserProfile::Peek();
    if (user && user->Commander) Init(user->Commander->CurrentCommander);
}
