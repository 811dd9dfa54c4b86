/*
 * Declares the settings popup, whose control references are filled by Build and then given their
 * stored values by Init. Show is the way to open it, since it also triggers OnAppear, which sets
 * the Setting pointer before Init reads it.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui
class GiftCodeClient;
class LocalSettingData;
class SettingOptionCompact;
class SettingOptionDropdown;
class SettingOptionSlider;
class SettingOptionSwitch;

// The player's local settings, id and versions, the links out, and gift
// codes (one redemption at a time).
class PopupSetting : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseButton, CloseBG;
    engine::Ref<SettingOptionSlider> BgmSlider, SfxSlider;
    std::vector<engine::Ref<SettingOptionSwitch>> AfkToggles, GraphicToggles;
    engine::Ref<SettingOptionCompact> NoviceBullet, Notify;
    engine::Ref<SettingOptionDropdown> Language;
    engine::Ref<engine::ui::Text> UserInfoLb, GamerVersionLb, txtDataversion;
    engine::Ref<engine::ui::InputField> inpGiftCode;
    engine::Ref<engine::ui::Button> btnCopyId, btnTerms, btnCommunity, btnSupport, btnGiftCode;
    // Not owned: points into the user profile, and is null when no profile is loaded.
    LocalSettingData* Setting = nullptr;

    static PopupSetting* Show();
    PopupSetting();
    // Defined in the .cpp, where GiftCodeClient is complete; an inline default here would not
    // compile.
    ~PopupSetting() override;

    UI_PANEL GetID() const override { return UI_PANEL::PopupSetting; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void Init();
    // Separate from Init so a language change can refresh the id and version texts without
    // resetting the controls.
    void InitOtherInfo();

    void CopyUserID();
    void TermOfService();
    void Community();
    void Support();
    void GiftCode();
    // A redemption waits for its answer.
    bool Redeeming() const;

  private:
    std::unique_ptr<GiftCodeClient> giftCodes_;
};
