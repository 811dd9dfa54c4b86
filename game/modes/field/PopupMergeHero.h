#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/RARITY.h"
#include "game/config/enums/RESOURCE.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SkeletonGraphic;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
class HeroConfig;
class StarBar;
class UILabel;
class UISprite;

// The result of a merge into a hero (or a tutorial's novice tier): the
// hero's art, name, rarity and stars, the piece it paid, the one-time share
// reward and a countdown that closes it. Its intro waits delayAnimIn so the
// merge effect can play first; a tap in that wait shows the result at once.
class PopupMergeHero : public UIPanel {
  public:
    // The countdown's seconds after the intro.
    static constexpr float kCountdown = 5.0f;

    // Template parts.
    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<UISprite> artWork;
    engine::Ref<UILabel> txtName;
    engine::Ref<UISprite> uiElement;
    engine::Ref<UISprite> imgRarity;
    std::map<RARITY, std::string> sprRarity;
    engine::Ref<StarBar> starBar;
    engine::Ref<engine::ui::Image> imgProgess;
    engine::Ref<UILabel> txtCloseIn;
    engine::Ref<engine::GameObject> uncommonGroup;
    std::map<RARITY, std::string> sprBg;
    engine::Ref<UISprite> imgBg;
    engine::Ref<engine::ui::Button> shareBtn;
    engine::Ref<engine::SkeletonGraphic> heroView;
    engine::Ref<engine::SkeletonGraphic> noviceView;
    std::vector<engine::Ref<engine::ParticleSystem>> listEffect;  // RARE, EPIC, LEGENDARY
    engine::Ref<engine::SkeletonGraphic> lightEffect;
    engine::Ref<UILabel> txtAddPiece;

    // Runtime.
    engine::Ref<engine::GameObject> mergeFx;
    bool isEnableClose = false;
    bool fxDone = false;
    const HeroConfig* hr = nullptr;
    HERO myHero = HERO::NONE;
    engine::Tween tween;

    // Opens for the hero after the delay, with the merge effect that plays
    // meanwhile (may be null) and the piece the merge paid; closes an open
    // battle pass screen.
    static PopupMergeHero* Show(HERO hero, bool needShare, float delayTime, engine::GameObject* mergeFx,
                                RESOURCE piece);

    UI_PANEL GetID() const override { return UI_PANEL::PopupMergeHero; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    // Nothing while open; otherwise opens for the hero with the share button when needShare.
    void OnAppear(HERO hero, bool needShare);
    // Advances the merge tutorials that wait for the result to close.
    void OnDisappear() override;
    using UIPanel::Close;
    // During the intro: shows the result at once; before it may close:
    // allows closing; then closes (and may open the hero tutorials).
    void Close() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // Hides the share button and opens the device share; the reward follows once the sheet opened.
    void Share();
    // The hero's first share (the sheet has opened): its flag, the GEM
    // reward (saved) and the reward popup; nothing for a hero shared before.
    static void ClaimFirstReward(HERO hero);
    // The rarity's particle effect.
    void ShowEffect();
    // The result may be closed.
    void EnableClose();

  private:
    // The merge effect hidden, back to its pool.
    void ReturnMergeFx();
    void LoadUI(bool needShare);
    void StartCountdown();
    void SetCloseIn(float value);

    long shownSeconds_ = -1;  // the countdown's text as last written
};
