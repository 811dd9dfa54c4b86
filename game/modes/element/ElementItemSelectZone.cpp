/*
 * Builds a zone's card and shows whether the zone is open. Make creates the widgets once, and Init
 * sets the tap target, the stage number and the open or closed look. The card does not block taps
 * on a closed zone itself; it passes each tap to the screen, which decides what follows.
 */
#include "game/modes/element/ElementItemSelectZone.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/core/StringExtensions.h"
#include "game/modes/element/ScreenElement.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

ElementItemSelectZone* ElementItemSelectZone::Make(engine::ui::Builder& b, ZONE zone) {
    using engine::ui::Align;
    // One string serves as the card's node name, its icon's sprite name and the key of its title,
    // so the enum names, the atlas and the localization table have to agree.
    const std::string name(EnumName(zone));
    b.Button(name).Size(400, 560).Color(0xFFFFFFFF).Sprite("Panel").Sliced();
    // The builder's current node is the button just made, so the component and the Button it looks
    // up live on the same object.
    auto* item = b.node().AddComponent<ElementItemSelectZone>();
    item->zone = zone;
    item->btn = b.node().GetComponent<engine::ui::Button>();
    b.Children([&] {
        UISprite* icon = nullptr;
        b.Image("Icon").Size(220, 220).Pos(0, 90).RaycastTarget(false).AddTo<UISprite>(&icon);
        if (icon) {
            icon->Atlas = "elements";
            icon->SetSprite(name);
        }
        b.Text("Name")
            .Size(380, 70)
            .Anchor(Align::Top)
            .Pos(0, -30)
            .FontSize(44)
            .Bold()
            .Align(Align::Center)
            .RaycastTarget(false)
            .Label(Localization::Get(std::string_view(name)));
        // The two bars, at the bottom and the top edge, mark an open zone; Init switches them
        // together.
        b.Image("Active")
            .Size(380, 8)
            .Anchor(Align::Bottom)
            .Pos(0, 20)
            .Color(0x7CE08AFF)
            .RaycastTarget(false)
            .Bind(&item->objActive);
        b.Image("Active2")
            .Size(380, 8)
            .Anchor(Align::Top)
            .Pos(0, -8)
            .Color(0x7CE08AFF)
            .RaycastTarget(false)
            .Bind(&item->objActive2);
        b.Text("BestRecord")
            .Size(380, 50)
            .Pos(0, -90)
            .FontSize(30)
            .Align(Align::Center)
            .RaycastTarget(false)
            .Label(Localization::Get(KEY_LOCALIZATION::ElementBestRecord))
            .AddTo<UILabel>(&item->txtBestRecord);
        b.Text("BestStage")
            .Size(380, 70)
            .Pos(0, -150)
            .FontSize(44)
            .Bold()
            .Align(Align::Center)
            .RaycastTarget(false)
            .AddTo<UILabel>(&item->txtBestStage);
        // Shown only while the zone is closed, in the lower part of the card where the bottom bar
        // is then hidden.
        b.Text("Closed")
            .Size(380, 80)
            .Anchor(Align::Bottom)
            .Pos(0, 60)
            .FontSize(36)
            .Bold()
            .Align(Align::Center)
            .TextColor(0xFF8A80FF)
            .RaycastTarget(false)
            .Label(Localization::Get(KEY_LOCALIZATION::ElementZoneClosed))
            .Bind(&item->objClose);
    });
    return item;
}

void ElementItemSelectZone::Init(ScreenElement* controller, ZONE z, bool isActive, int stageBest) {
    zone = z;
    // The callback holds a Ref and tests it before use, so a tap does nothing once the reference
    // no longer yields a screen. The zone is captured by value for the same reason of not
    // depending on the card.
    engine::Ref<ScreenElement> screen(controller);
    PanelLayout::Rebind(btn.get(), [screen, z] {
        if (screen) screen->OnClickSelectZone(z);
    });
    // Only the alpha changes, so the label keeps its own colour and fades to 0.3 on a closed zone.
    // Init sets it on both paths, which lets a card go from closed to open again.
    colorTxtBestStage.a = isActive ? 1.0f : 0.3f;
    if (objClose) objClose->SetActive(!isActive);
    if (objActive) objActive->SetActive(isActive);
    if (objActive2) objActive2->SetActive(isActive);
    if (btn && btn->targetGraphic())
        btn->targetGraphic()->SetColor(isActive ? engine::Color::white() : kClosedGrey);
    // The stored value is the last stage passed, so the card shows the one after it: 0 reads as
    // stage 1 and 12 as stage 13.
    if (txtBestStage) {
        txtBestStage->SetColor(colorTxtBestStage);
        txtBestStage->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::Stage),
                                                           {std::to_string(stageBest + 1)}));
    }
    if (txtBestRecord) txtBestRecord->SetColor(engine::Color{1.0f, 1.0f, 1.0f, isActive ? 1.0f : 0.3f});
}
