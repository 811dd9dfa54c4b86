/*
 * Builds and drives a world-space badge parented to a unit on the training field. Make creates the
 * canvas, button, number, element icon and stars once, then subscribes the badge to the
 * battle-start event. Init fills those parts for a slot and side, and can run again on the same
 * badge because it replaces the listener and shows the hidden parts again. The event hides element
 * and stars until the next Init, while the shared Context::stateTraining decides whether a tap
 * still opens the slot popup.
 */
#include "game/modes/training/SlotHeroTraining.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Context.h"
#include "game/core/EventGlobalManager.h"
#include "game/heroes/StarBar.h"
#include "game/modes/training/PopupTrainingSelectSlotHero.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {
// Canvas pixels to local units: the 220 x 150 badge spans 2.2 x 1.5 before the unit's own scale
// applies.
constexpr float kWorldPerPixel = 0.01f;
enum : std::uintptr_t { kStart = 1 };
}  // namespace

SlotHeroTraining* SlotHeroTraining::Make(engine::GameObject& unit) {
    engine::GameObject* root = engine::GameObject::Create("SlotHeroTraining", unit.transform());
    engine::ui::Builder b(*root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
    canvas->SetSortingLayerName("UI");
    canvas->SetSortingOrder(40);
    b.Anchor(engine::ui::Center).Size(220, 150);
    root->transform()->SetLocalPosition({0.0f, 0.0f, -1.0f});
    // The opponent's units are mirrored; the badge reads the right way round.
    const float flip = unit.transform()->localScale().x < 0.0f ? -1.0f : 1.0f;
    // The two signs cancel: under a unit with x scale -1 the root gets -0.01, which multiplies out
    // to +0.01. The sign is read only here, so a unit flipped later would mirror its badge.
    root->transform()->SetLocalScale({kWorldPerPixel * flip, kWorldPerPixel, 1.0f});

    auto* slot = root->AddComponent<SlotHeroTraining>();
    slot->cvRoot = canvas;
    slot->sprBg = {engine::Color::FromRGBA(0x2F7DE1FF), engine::Color::FromRGBA(0xD6453DFF)};
    slot->font = {engine::Color::white(), engine::Color::FromRGBA(0xFFF1C9FF)};
    b.Button("Slot", &slot->button)
        .Size(56, 56)
        .Pos(-kButtonOffset, 60)
        .Bind(&slot->buttonImage)
        .Children([&] {
            b.Text("Number")
                .Stretch()
                .FontSize(34)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .AddTo<UILabel>(&slot->txtLevel);
        });
    b.Image("Element").Size(40, 40).Pos(0, 60).RaycastTarget(false).AddTo<UISprite>(&slot->uiElement);
    slot->uiElement->Atlas = "elements";
    slot->starBar = StarBar::Make(b, "Stars", 22);
    b.Pos(0, -64);
    // An OnEnable run inside AddComponent would have found cvRoot still null, so this call, made
    // after the fields are bound, is the one sure to set the camera. Repeating it is harmless:
    // listening_ allows a single subscription.
    slot->OnEnable();
    return slot;
}

void SlotHeroTraining::Init(int slotIndex, int sideType, int star, RARITY rarity, ELEMENT element) {
    stt = slotIndex;
    // Any value but 1 counts as the player's side, which keeps type a valid index into the
    // two-entry colour arrays.
    type = sideType == 1 ? 1 : 0;
    if (buttonImage) buttonImage->SetColor(sprBg[static_cast<std::size_t>(type)]);
    if (button) {
        if (auto* rect = button->gameObject()->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition(engine::Vector2{type == 0 ? -kButtonOffset : kButtonOffset, 60.0f});
        // Cleared first so that a repeated Init does not open the popup twice per tap. An
        // opponent's badge is left with no listener.
        button->onClick.RemoveAllListeners();
        if (type == 0) button->onClick.AddListener(this, &SlotHeroTraining::OnClickButton);
    }
    if (txtLevel) {
        // Slots count from 0 but the badge counts from 1: slot 0 reads "1".
        txtLevel->SetText(std::to_string(stt + 1));
        txtLevel->SetColor(font[static_cast<std::size_t>(type)]);
    }
    if (uiElement) {
        // Undoes the hiding done by OnStartBattle, as the same badge may serve another round.
        uiElement->gameObject()->SetActive(true);
        uiElement->SetSprite(std::string(EnumName(element)));
    }
    if (starBar) {
        starBar->gameObject()->SetActive(true);
        starBar->Setup(star, rarity, false);
    }
}

void SlotHeroTraining::OnStartBattle() {
    if (uiElement) uiElement->gameObject()->SetActive(false);
    if (starBar) starBar->gameObject()->SetActive(false);
}

void SlotHeroTraining::OnClickButton() {
    if (Context::stateTraining == STATE_TRAINING::START_BATTLE) return;
    PopupTrainingSelectSlotHero::Show(stt);
}

void SlotHeroTraining::OnEnable() {
    if (cvRoot) cvRoot->SetWorldCamera(engine::Camera::main());
    EventGlobalManager* hub = EventGlobalManager::Instance();
    // With no hub, listening_ stays false, so a later enable tries again.
    if (listening_ || !hub) return;
    listening_ = true;
    hub->OnTrainingStartBattle.AddListener(this, kStart, [this] { OnStartBattle(); });
}

void SlotHeroTraining::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    // The hub may already be gone when the badge is disabled; there is then nothing to unsubscribe
    // from.
    if (EventGlobalManager* hub = EventGlobalManager::Peek())
        hub->OnTrainingStartBattle.RemoveListener(this, kStart);
}
