#pragma once

#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"
#include "game/config/enums/AUTO_PLAY_TYPE.h"
#include "game/data/ProductionActions.h"
#include "game/modes/production/PopupAutoPlayCard.h"
#include "game/modes/production/PopupAutoPlayToggle.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class Buff;
class ProductData;

// Auto-play time: an ad card (videos per day, a 10 s cooldown after each),
// a ticket card, the subscription card, the time left (or the
// subscription's), and the on/off switch. A purchase is
// ProductionActions::BuyAutoPlay, one commit.
class PopupAutoPlay : public UIPanel {
  public:
    static constexpr double kAdsCooldownSeconds = 10.0;

    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::Button> BackgroundButton;  // a tap beside the box closes too
    engine::Ref<engine::ui::Text> TimerText;
    engine::Ref<engine::GameObject> TimerObject;
    PopupAutoPlayToggle Toggle;
    PopupAutoPlayCard WatchAd, UseTicket, Purchase;
    engine::Ref<engine::ui::Text> TicketOwnedText, WatchAdInfoText;
    ProductData* productData = nullptr;
    PopupAutoPlayCard* activeAutoPlayType = nullptr;
    float secondsLeft = 0.0f;
    engine::Ref<engine::GameObject> objAdsCouldown;
    engine::Ref<engine::ui::Text> txtAdsCouldown;
    bool isCouldown = false;
    engine::TimeSpan tp;

    static PopupAutoPlay* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupAutoPlay; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void RecoverData();
    void UpdateTime();
    void UpdateResources();
    void UpdateState();
    void UpdateBuffTime(const ::Buff& buff);
    void UpdateNoneBuffTime();
    void AddTime(AUTO_PLAY_TYPE type);
    void OnAdsComplete();

  private:
    void AddAds() { AddTime(AUTO_PLAY_TYPE::ADS); }
    void AddTicket() { AddTime(AUTO_PLAY_TYPE::TICKET); }
    void OpenSubscription();
    void OnToggle() { Toggle.Toggle(); }
    void SetCooldown(bool on);
    // A purchase's outcome, shown after its commit.
    void Bought(ProductionBuy outcome, PopupAutoPlayCard& card);
};
