/*
 * Builds a hire board card in code and fills it with one candidate's data. Make creates the
 * widgets and stores them in the HireItem component; Init then sets pictures and texts and can be
 * run again for another candidate. Init switches both marks off and no click listener is added
 * here, so the code that holds the card does both.
 */
#include "game/heroes/HireItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Localization.h"

HireItem* HireItem::Make(engine::ui::Builder& b, int index) {
    HireItem* item = nullptr;
    engine::ui::Button* button = nullptr;
    b.Button("Candidate" + std::to_string(index), &button)
        .Size(190, 250)
        .Color(0x2E3B55FF)
        .AddTo<HireItem>(&item);
    item->btnClick = button;
    // Continues on the button node made above, so the parts become its children. They ignore
    // raycasts to leave the pointer to the button.
    b.Children([&] {
        engine::ui::Image* active = nullptr;
        b.Image("Viewed", &active).Stretch(-6).Color(0xFFD96699).RaycastTarget(false);
        item->imgActive = active->gameObject();
        b.Image("Avatar", &item->imgAvatar).Size(160, 160).Pos(0, 25).RaycastTarget(false);
        b.Image("Element", &item->imgElement).Size(46, 46).Pos(-65, 85).RaycastTarget(false);
        engine::ui::Image* talking = nullptr;
        b.Image("Negotiating", &talking).Size(50, 50).Pos(65, 85).Color(0x5AD16AFF).RaycastTarget(false);
        item->objNegotiating = talking->gameObject();
        b.Text("Name", &item->txtName)
            .Size(186, 40)
            .Pos(0, -75)
            .FontSize(22)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFFFFFFF)
            .RaycastTarget(false);
        b.Text("Count", &item->txtCount)
            .Size(186, 36)
            .Pos(0, -107)
            .FontSize(22)
            .Align(engine::ui::Center)
            .TextColor(0xC8D2E6FF)
            .RaycastTarget(false);
    });
    return item;
}

void HireItem::Init(const std::string& codeName, ELEMENT element, const std::string& count) {
    if (imgAvatar) imgAvatar->SetSprite(codeName);
    if (imgActive) imgActive->SetActive(false);
    if (objNegotiating) objNegotiating->SetActive(false);
    if (imgElement) {
        imgElement->SetSprite(std::string(EnumName(element)));
        // NONE has its picture made transparent instead of deactivated, so a later Init with a
        // real element shows it again through alpha alone.
        imgElement->SetAlpha(element == ELEMENT::NONE ? 0.0f : 1.0f);
    }
    if (txtName) txtName->SetText(Localization::Get(codeName));
    if (txtCount) txtCount->SetText(count);
}
