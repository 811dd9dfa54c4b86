/*
 * Lays out the settings screen, fills its controls from the profile's LocalSettingData and redeems
 * gift codes. Show creates the panel and calls OnAppear, which stores the settings pointer and
 * runs Init; Init passes the stored values to the controls. Each control is built with the SETTING
 * key it stands for, and nothing in this code writes a setting back itself. InitOtherInfo fills
 * the id and version texts and runs again when the language changes. A gift code goes through
 * local checks before GiftCodeClient gets it, and the answer grants the rewards and opens
 * PopupShowReward.
 */
#include "game/features/PopupSetting.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/LocalSettingData.h"
#include "game/data/OtherData.h"
#include "game/data/RewardList.h"
#include "game/data/UserDataServices.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupShowReward.h"
#include "game/features/ProgressionLinks.h"
#include "game/features/SettingOptionCompact.h"
#include "game/features/SettingOptionDropdown.h"
#include "game/features/SettingOptionSlider.h"
#include "game/features/SettingOptionSwitch.h"
#include "game/features/SocialLayout.h"
#include "game/online/GiftCodeClient.h"
#include "game/online/KorvaIO.h"
#include "game/online/ProfileModel.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/Shortcut.h"

namespace {

// A missing settings object and a missing key both read as 0. For AFK that matches the first
// choice, 0 minutes; for GRAPHIC it matches none of the levels 1 to 3.
float Value(const LocalSettingData* s, SETTING k) {
    if (!s) return 0.0f;
    const auto it = s->Data.find(k);
    return it == s->Data.end() ? 0.0f : it->second;
}

// The choices the popup offers: idle minutes before the battery saver, graphics levels.
constexpr float kAfkMinutes[] = {0, 1, 3, 5};
// Init picks a switch by exact float equality, so a stored level such as 1.5 would select none.
// Small whole numbers are exact in a float, which makes that comparison reliable.
constexpr float kGraphicLevels[] = {1, 2, 3};

}  // namespace

// Returns null when there is no GUI manager or it yields no panel, so callers must check before
// using the result.
PopupSetting* PopupSetting::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupSetting>(UI_PANEL::PopupSetting) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

// Constructor and destructor are defined here, where GiftCodeClient is a complete type. The header
// has only a forward declaration, and unique_ptr cannot delete an incomplete type.
PopupSetting::PopupSetting() : giftCodes_(std::make_unique<GiftCodeClient>()) {}

PopupSetting::~PopupSetting() = default;

void PopupSetting::Build(engine::ui::Builder& b) {
    SocialLayout::Frame(b, *this, 1500, 940, KEY_LOCALIZATION::SettingTitle, &CloseButton, &CloseBG, [&] {
        // Captions start from the lx column and most controls from wx; each row passes the same y
        // to both, which keeps a caption level with its control.
        const float lx = -560, wx = 40;
        SocialLayout::Caption(b, "MusicLb", 360, 60, lx, 330, 32, KEY_LOCALIZATION::SettingMusic,
                              engine::ui::Left);
        BgmSlider = SettingOptionSlider::Build(b, "Music", SETTING::BGM, wx, 330);
        SocialLayout::Caption(b, "SoundLb", 360, 60, lx, 250, 32, KEY_LOCALIZATION::SettingSound,
                              engine::ui::Left);
        SfxSlider = SettingOptionSlider::Build(b, "Sound", SETTING::SFX, wx, 250);
        SocialLayout::Caption(b, "AfkLb", 360, 60, lx, 170, 32, KEY_LOCALIZATION::SettingAfk,
                              engine::ui::Left);
        // AddTo stores the group pointer before Children is called, and the lambda captures afk by
        // reference, so the switches receive the filled pointer and share one group.
        engine::ui::ToggleGroup* afk = nullptr;
        b.Node("Afk").Size(700, 70).Pos(wx, 170).AddTo<engine::ui::ToggleGroup>(&afk).Children([&] {
            // The step of 175 puts the four switches at x = -270, -95, 80 and 255 inside the
            // 700-wide row.
            for (std::size_t i = 0; i < std::size(kAfkMinutes); ++i)
                AfkToggles.emplace_back(SettingOptionSwitch::Build(
                    b, fmt::format("Afk{}", i).c_str(), SETTING::AFK, kAfkMinutes[i], "SettingAfkMinutes",
                    afk, -270.0f + 175.0f * i, 0));
        });
        SocialLayout::Caption(b, "GraphicLb", 360, 60, lx, 90, 32, KEY_LOCALIZATION::SettingGraphic,
                              engine::ui::Left);
        engine::ui::ToggleGroup* graphic = nullptr;
        // Same step as the AFK row, so the three levels line up under its first three switches.
        b.Node("Graphic").Size(700, 70).Pos(wx, 90).AddTo<engine::ui::ToggleGroup>(&graphic).Children([&] {
            for (std::size_t i = 0; i < std::size(kGraphicLevels); ++i)
                GraphicToggles.emplace_back(SettingOptionSwitch::Build(
                    b, fmt::format("Graphic{}", i).c_str(), SETTING::GRAPHIC, kGraphicLevels[i],
                    "SettingGraphicLevel", graphic, -270.0f + 175.0f * i, 0));
        });
        SocialLayout::Caption(b, "BulletLb", 360, 60, lx, 10, 32, KEY_LOCALIZATION::SettingNoviceBullet,
                              engine::ui::Left);
        NoviceBullet = SettingOptionCompact::Build(b, "NoviceBullet", SETTING::NOVICE_BULLET, -150, 10);
        SocialLayout::Caption(b, "NotifyLb", 260, 60, 150, 10, 32, KEY_LOCALIZATION::SettingNotify,
                              engine::ui::Left);
        Notify = SettingOptionCompact::Build(b, "Notify", SETTING::NOTIFY, 420, 10);
        SocialLayout::Caption(b, "LanguageLb", 360, 60, lx, -70, 32, KEY_LOCALIZATION::SettingLanguage,
                              engine::ui::Left);
        Language = SettingOptionDropdown::Build(b, "Language", SETTING::LANGUAGE, -70, -70);

        b.InputField("GiftCode", &inpGiftCode).Size(560, 80).Pos(-320, -170).Color(0x0B1020FF);
        // The field stops typing at the client's own maximum, so both sides share one length
        // constant.
        if (inpGiftCode) inpGiftCode->SetCharacterLimit(GiftCodeClient::kCodeMax);
        SocialLayout::Button(b, "Redeem", &btnGiftCode, 260, 80, 110, -170, 0x3A8F4BFF,
                             KEY_LOCALIZATION::GiftCodeRedeem);
        SocialLayout::Button(b, "CopyId", &btnCopyId, 260, 80, 420, -170, 0x3C6FB4FF,
                             KEY_LOCALIZATION::SettingCopyId);
        SocialLayout::Button(b, "Terms", &btnTerms, 300, 80, -420, -280, 0x3C6FB4FF,
                             KEY_LOCALIZATION::SettingTerms);
        SocialLayout::Button(b, "Community", &btnCommunity, 300, 80, -100, -280, 0x3C6FB4FF,
                             KEY_LOCALIZATION::SettingCommunity);
        SocialLayout::Button(b, "Support", &btnSupport, 300, 80, 220, -280, 0x3C6FB4FF,
                             KEY_LOCALIZATION::SettingSupport);
        SocialLayout::Label(b, "UserId", &UserInfoLb, 600, 50, -380, -380, 28, false, engine::ui::Left);
        SocialLayout::Label(b, "Version", &GamerVersionLb, 400, 50, 150, -380, 28);
        SocialLayout::Label(b, "DataVersion", &txtDataversion, 260, 50, 560, -380, 24);
    });
    // These buttons are wired at build time, unlike the close buttons, which RegisterEvent and
    // UnregisterEvent add and clear. Moving them into RegisterEvent would need a matching removal
    // there.
    auto wire = [this](const engine::Ref<engine::ui::Button>& button, void (PopupSetting::*fn)()) {
        if (button) button->onClick.AddListener(this, fn);
    };
    wire(btnCopyId, &PopupSetting::CopyUserID);
    wire(btnTerms, &PopupSetting::TermOfService);
    wire(btnCommunity, &PopupSetting::Community);
    wire(btnSupport, &PopupSetting::Support);
    wire(btnGiftCode, &PopupSetting::GiftCode);
}

void PopupSetting::OnAppear(float) {
    // Until isInited is cleared, a repeated call changes nothing, so values the player has already
    // altered on screen are not reset by a second Show.
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    isInited = true;
    UserProfile* user = UserProfile::Peek();
    // Borrowed from the profile, which keeps ownership. It stays null without a profile, and the
    // controls then start from 0. It must be set before Init, which reads it.
    Setting = user ? user->LocalSetting.get() : nullptr;
    Init();
    if (txtDataversion) txtDataversion->SetText(std::to_string(UserDataServices::DataChangeCount()));
}

void PopupSetting::RegisterEvent() {
    for (engine::ui::Button* close : {CloseButton.get(), CloseBG.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (auto* hub = EventGlobalManager::Instance()) {
        // Removing first keeps a repeated registration from leaving two listeners, which would
        // rebuild the texts twice per language change.
        hub->OnChangeLanguage.RemoveListener(this, &PopupSetting::InitOtherInfo);
        hub->OnChangeLanguage.AddListener(this, &PopupSetting::InitOtherInfo);
    }
}

void PopupSetting::UnregisterEvent() {
    for (engine::ui::Button* close : {CloseButton.get(), CloseBG.get()})
        if (close) close->onClick.RemoveAllListeners();
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnChangeLanguage.RemoveListener(this, &PopupSetting::InitOtherInfo);
}

void PopupSetting::Init() {
    // At most one distinct level equals the stored value, so the others are initialised as off.
    for (auto& t : GraphicToggles)
        if (t) t->Init(t->Value == Value(Setting, SETTING::GRAPHIC));
    for (auto& t : AfkToggles)
        if (t) t->Init(t->Value == Value(Setting, SETTING::AFK));
    // The map holds floats, so a switch counts as on at exactly 1; 0 or a missing entry is off.
    if (NoviceBullet) NoviceBullet->Init(Value(Setting, SETTING::NOVICE_BULLET) == 1.0f);
    if (Notify) Notify->Init(Value(Setting, SETTING::NOTIFY) == 1.0f);
    if (BgmSlider) BgmSlider->Init(Value(Setting, SETTING::BGM));
    if (SfxSlider) SfxSlider->Init(Value(Setting, SETTING::SFX));
    if (Language) {
        // The flag goes in before Init, so that Init already sees the dropdown as the language
        // one.
        Language->isLanguage = true;
        Language->Init();
    }
    InitOtherInfo();
}

// Runs from Init and as the OnChangeLanguage listener, because these lines mix a translated
// pattern with a value and have to be composed again in the new language. Without a profile or its
// Other record the id shows as 0.
void PopupSetting::InitOtherInfo() {
    const UserProfile* user = UserProfile::Peek();
    const std::string id = user && user->Other ? std::to_string(user->Other->ID) : "0";
    if (UserInfoLb)
        UserInfoLb->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::UserID), {id}));
    // GameVersion is a hook that may be unset; the label then gets an empty version instead of a
    // call through an empty hook.
    const std::string version =
        ProgressionLinks::GameVersion ? ProgressionLinks::GameVersion() : std::string();
    if (GamerVersionLb)
        GamerVersionLb->SetText(
            StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::GameVersion), {version}));
}

// Copies the bare number, without the translated text that surrounds it on the label. With no
// profile data the clipboard is left as it was.
void PopupSetting::CopyUserID() {
    const UserProfile* user = UserProfile::Peek();
    if (user && user->Other) engine::Clipboard::SetText(std::to_string(user->Other->ID));
}

void PopupSetting::TermOfService() {
    Shortcut::GoTo(ShortcutType::TermOfService);
}

void PopupSetting::Community() {
    Shortcut::GoTo(ShortcutType::Fanpage);
}

void PopupSetting::Support() {}

// Taps on the redeem button are ignored while this is true, which keeps to one request at a time.
bool PopupSetting::Redeeming() const {
    return giftCodes_ && giftCodes_->Busy();
}

void PopupSetting::GiftCode() {
    if (!inpGiftCode || inpGiftCode->text().empty() || Redeeming()) return;
    // A live connection is enough by itself; the general internet check is consulted only when
    // that state is not reached.
    const bool online = KorvaIO::Instance().connectState() == KorvaIO::ConnectState::ACTION_CONNECTED ||
                        KorvaIO::IntenetAvaiable();
    if (!online) {
        PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::AdsNoInternet), 2.0f);
        return;
    }
    // A code that cannot be cleaned ends here: no request is sent, and the typed text stays for
    // the player to correct.
    const std::optional<std::string> code = GiftCodeClient::CleanCode(inpGiftCode->text());
    if (!code) {
        PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::ErrorTit), 2.0f);
        return;
    }
    // A profile without an id sends an empty string.
    const std::string userId = Context::CurrentUserPlayfabProfile()->KorvaId.value_or("");
    // The answer may arrive after the popup has closed, so the callback goes through self and
    // tests it before touching the input field. Granting and showing the rewards do not depend on
    // the popup.
    engine::Ref<PopupSetting> self(this);
    giftCodes_->Redeem(*code, userId, [self](std::optional<RewardList> rewards, bool badEntry) {
        UserProfile* user = UserProfile::Peek();
        // The tests run left to right, so AddReward is reached only with both rewards and a
        // profile. It receives a clone, which leaves the original list for the reward popup below.
        if (!rewards || !user || !user->AddReward(rewards->Clone(), AnalyticEnum::Action::Free, true, true)) {
            PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::ErrorTit), 2.0f);
            // An answer whose rewards do not read keeps the typed code.
            if (self && self->inpGiftCode && !badEntry) self->inpGiftCode->SetTextWithoutNotify("");
            return;
        }
        // Opened after the grant has succeeded, as the reward popup itself only displays. It is
        // given 5 seconds.
        PopupShowReward::Show(*rewards, "", 5.0f);
        // The code is used up, so the field is emptied, without raising the field's change event.
        if (self && self->inpGiftCode) self->inpGiftCode->SetTextWithoutNotify("");
    });
}
