/*
 * Lets the player type a new nickname and applies it, either at once or after the backend has
 * accepted it. OnAppear fixes the cost for this opening, and ChangeName picks its path by that
 * cost: zero applies locally straight away, anything above zero sends the name first and charges
 * in the answer. Both paths end in Changed, which tells the listeners, and then close the popup.
 * While a paid request is out, sending_ blocks another one.
 */
#include "game/features/PopupChangeName.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/SubsystemConfig.h"
#include "game/core/Context.h"
#include "game/core/RemoteText.h"
#include "game/data/NameChangeAction.h"
#include "game/data/Reward.h"
#include "game/data/UserProfile.h"
#include "game/features/SocialLayout.h"
#include "game/online/KorvaPlayerRequests.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/TutorialHelper.h"

namespace {

// Typing is bounded well above the longest name; the cleaner decides.
constexpr int kTypedMax = 64;

}  // namespace

PopupChangeName* PopupChangeName::Show() {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupChangeName>(UI_PANEL::PopupChangeNickName) : nullptr;
    if (popup) popup->OnAppear(0.0f);
    return popup;
}

bool PopupChangeName::NamingTutorial() {
    return TutorialHelper::ShowingTut() == Tutorial::SetupName && TutorialHelper::ShowingStep() == 1;
}

void PopupChangeName::Build(engine::ui::Builder& b) {
    SocialLayout::Frame(b, *this, 1000, 560, KEY_LOCALIZATION::ChangeNameTitle, &CloseButton, &CloseBG, [&] {
        b.InputField("Name", &NameInputField).Size(760, 100).Pos(0, 60).Color(0x0B1020FF);
        if (NameInputField) NameInputField->SetCharacterLimit(kTypedMax);
        b.Image("Gem", &gemSpr).Size(60, 60).Pos(-90, -90).Sprite("GEM").RaycastTarget(false);
        SocialLayout::Label(b, "Cost", &ResourcesText, 200, 60, 30, -90, 36, false, engine::ui::Left);
        SocialLayout::Button(b, "Confirm", &ChangeNameButton, 320, 90, 0, -200, 0x3A8F4BFF,
                             KEY_LOCALIZATION::Ok);
    });
}

void PopupChangeName::OnAppear(float dismissTimer) {
    UIPanel::OnAppear(dismissTimer);
    sending_ = false;
    const bool free = NamingTutorial();
    const ConfigManager* cfg = ConfigManager::Peek();
    // Zero during the naming tutorial or without a config, and zero takes the unpaid path in
    // ChangeName.
    changeNameCost = free ? 0 : cfg && cfg->SubsystemCfg ? cfg->SubsystemCfg->ChangeNameCost : 0;
    // Set in both directions on every opening, so a panel last used in the tutorial gets its close
    // button, background and gem icon back.
    if (CloseButton) CloseButton->gameObject()->SetActive(!free);
    if (CloseBG) CloseBG->SetInteractable(!free);
    if (ResourcesText) ResourcesText->SetText(free ? "" : std::to_string(changeNameCost));
    if (gemSpr) gemSpr->gameObject()->SetActive(!free);
    if (NameInputField) NameInputField->SetTextWithoutNotify("");
}

void PopupChangeName::RegisterEvent() {
    if (ChangeNameButton) {
        ChangeNameButton->onClick.RemoveAllListeners();
        ChangeNameButton->onClick.AddListener(this, &PopupChangeName::ChangeName);
    }
    // No clearing here, unlike the other two buttons: this one relies on UnregisterEvent having
    // removed its listener, so the two calls must stay paired.
    if (CloseButton)
        CloseButton->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (CloseBG) {
        CloseBG->onClick.RemoveAllListeners();
        CloseBG->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    }
}

void PopupChangeName::UnregisterEvent() {
    // Callbacks still waiting for a change are dropped here without being run, so Changed has to
    // come before Close in ChangeName.
    OnNameChanged.Clear();
    once_.clear();
    if (CloseButton) CloseButton->onClick.RemoveAllListeners();
}

bool PopupChangeName::VerifyResource() {
    const UserProfile* user = UserProfile::Peek();
    // The price is asked as a negative reward: a cost of 50 checks whether a GEM reward of -50 can
    // be taken. Without a profile the check fails with the same warning.
    if (user && user->CanGetReward(Reward("GEM", -changeNameCost))) return true;
    AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
    PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::INSUFFICIENT_RESOURCES_WARNING), 2.0f);
    return false;
}

bool PopupChangeName::VerifyName(const std::string& name) {
    if (RemoteText::CleanName(name)) return true;
    PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::NAME_LENGTH_WARNING), 2.0f);
    return false;
}

void PopupChangeName::ChangeName() {
    if (sending_) return;  // one change at a time
    if (changeNameCost > 0 && !VerifyResource()) return;
    const std::string typed = NameInputField ? NameInputField->text() : std::string();
    if (!VerifyName(typed)) return;
    // CleanName gave a value for this same text in VerifyName, so it can be dereferenced here.
    const std::string name = *RemoteText::CleanName(typed);
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    UserProfile* user = UserProfile::Peek();
    if (!user) return;
    if (changeNameCost <= 0) {
        if (!Applied(NameChangeAction::Apply(*user, name, 0))) return;
        Changed();
        Context::ChangeName();
        if (NamingTutorial()) PopupTutorial::NextStep();
        Close();
        return;
    }
    // Paid: the gems go only with a name the backend took.
    sending_ = true;
    // The request can outlive the popup, so name and cost are captured by value and the popup only
    // through a Ref. The copied cost also keeps the charge unchanged if a new opening recalculates
    // changeNameCost.
    engine::Ref<PopupChangeName> self(this);
    const std::int64_t cost = changeNameCost;
    KorvaPlayerRequests::SendName(name, [self, name, cost](bool sent) {
        if (self) self->sending_ = false;
        // Looked up again when the answer arrives instead of keeping the pointer from before the
        // request.
        UserProfile* u = UserProfile::Peek();
        if (!sent || !u) {
            PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::AdsNoInternet), 2.0f);
            return;
        }
        // VerifyResource ran before the request went out, so the outcome of Apply decides now, not
        // that earlier check.
        if (!Applied(NameChangeAction::Apply(*u, name, cost))) {
            UserProfile::WarnNotEnough();
            return;
        }
        // By now the change is in the profile; without the popup only its listeners and closing
        // are skipped.
        if (!self) return;
        self->Changed();
        if (self->IsOpen()) self->Close();
    });
}

void PopupChangeName::Changed() {
    OnNameChanged.Emit();
    std::vector<std::function<void()>> once;
    // Emptying once_ before the calls lets a callback add itself again: the new entry waits for
    // the next change and does not disturb this loop.
    once.swap(once_);
    for (auto& fn : once)
        if (fn) fn();
}
