#pragma once

#include "engine/objects/Ref.h"
#include "game/config/enums/PRODUCT_BOOST_TYPE.h"
#include "game/data/ProductionActions.h"
#include "game/modes/production/PopupProductionBoostCard.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class ProductData;

// The production boost: three cards (an ad, gems, a ticket), the running
// one's time left, the tickets held. Only one kind runs; the purchase is
// ProductionActions::BuyBoost (charge and boost in one commit).
class PopupProductionBoost : public UIPanel {
  public:
    PopupProductionBoostCard WatchAd, UseGem, UseTicket;
    engine::Ref<engine::ui::Text> TicketOwnedText, txtCost25;
    engine::Ref<engine::ui::Button> CloseButton, BackgroundButton;
    ProductData* productData = nullptr;
    PopupProductionBoostCard* activeBoost = nullptr;
    float secondsLeft = 0.0f;

    static PopupProductionBoost* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupProductionBoost; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void RecoverData();
    void UpdateResources();
    void UpdateProductionBoostTime();
    void UpdateActiveProductionBoost();
    void Buy(PRODUCT_BOOST_TYPE type);
    bool HasHigherTypeInUse(PRODUCT_BOOST_TYPE type) const;
    PopupProductionBoostCard* CardOf(PRODUCT_BOOST_TYPE type);
    void OnAdsComplete();
    void ForceSetUseGem();
    void ForceSetUseTicket();
    // Each second: the time left, the idle look once it ran out.
    void UpdateTime();

  private:
    void TrySetWatchAd();
    void TrySetUseGem();
    void TrySetUseTicket();
    // The outcome of a purchase, shown after its commit.
    void Bought(ProductionBuy outcome);
    void BuyAds() { Buy(PRODUCT_BOOST_TYPE::ADS); }
    void BuyGem() { Buy(PRODUCT_BOOST_TYPE::GEM); }
    void BuyTicket() { Buy(PRODUCT_BOOST_TYPE::TICKET); }
};
