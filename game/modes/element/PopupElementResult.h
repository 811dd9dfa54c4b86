#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
class TrainingHeroItemDamage;
class UILabel;

// What the win and the loss of an element fight show alike: every hero's
// share of the damage to the boss (highest first, a row per hero of the
// team), the total damage and the fight's time; it closes itself 10 s after
// it came in, or on a tap, and sends the screen back to its stage view.
class PopupElementResult : public UIPanel {
  public:
    static constexpr float kCloseSeconds = 10.0f;
    static constexpr std::size_t kRowsPerLine = 6;

    struct Share {
        HERO hero = HERO::NONE;
        double damage = 0.0;
        float percent = 0.0f;
    };

    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<UILabel> txtTotalTime, txtTotalDamage, txtCloseIn;
    std::vector<engine::Ref<TrainingHeroItemDamage>> listHeroDamage;
    engine::Ref<engine::ui::Image> imgProgess;
    engine::Ref<engine::GameObject> heroes;  // the rows' container
    float timeClose = kCloseSeconds;         // the countdown's value, 10 to 0
    float closeRate = 1.0f;                  // its fall per second
    bool isCounting = false;

    // Highest damage first (equal damages keep the map's order); each share
    // of total = 1 + the sum, so a fight without damage divides by 1.
    static std::vector<Share> Shares(const std::map<HERO, double>& damage, double& total);

    void Build(engine::ui::Builder& b) override;
    // time: the fight's elapsed seconds.
    void OnAppear(float time) override;
    void UpdateTimeClose(float y);
    void RegisterEvent() override;
    void UnregisterEvent() override;

  protected:
    void Update() override;
    // Closes once; true when this call closed it.
    bool CloseOnce();
    virtual KEY_LOCALIZATION TitleKey() const = 0;
    virtual std::uint32_t TitleColor() const = 0;

  private:
    void EnsureRows(std::size_t n);
};
