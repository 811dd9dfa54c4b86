/*
 * Builds a leaderboard row and fills it with data. The registered template lays out the widgets
 * through BuildRow, which binds them straight into the row's fields; Init then writes name, stage
 * and zone icon into them, and SetOwn toggles the tint behind the row. A widget that was not bound
 * is skipped.
 */
#include "game/features/RankingItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/enums/ZONE.h"
#include "game/core/StringExtensions.h"
#include "game/features/SocialLayout.h"
#include "game/ui/Localization.h"

void RankingItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate(kTemplate, [](engine::ui::Builder& b) {
        b.Size(760, 70);
        BuildRow(b, *b.node().AddComponent<RankingItem>(), 760);
    });
}

void RankingItem::BuildRow(engine::ui::Builder& b, RankingItem& row, float width) {
    b.Image("Own", &row.bgOwn).Stretch().Color(0x3C6FB455).RaycastTarget(false);
    b.Image("Zone", &row.uiZone).Size(56, 56).Anchor(engine::ui::Left).Pos(10, 0).RaycastTarget(false);
    // For the template's width of 760 the name label is 440 wide and the stage label is centred at
    // x = 260.
    SocialLayout::Label(b, "Name", &row.txtName, width - 320, 60, -70, 0, 28, true, engine::ui::Left);
    SocialLayout::Label(b, "Stage", &row.txtStage, 220, 60, width / 2 - 120, 0, 28, false, engine::ui::Right);
}

void RankingItem::Init(const std::string& name, int stage, int zone) {
    if (txtName) txtName->SetText(name);
    if (txtStage)
        txtStage->SetText(StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::Stage),
                                                       {std::to_string(stage)}));
    if (uiZone) uiZone->SetSprite(ZoneSprite(zone));
    gameObject()->SetActive(true);
}

std::string RankingItem::ZoneSprite(int zone) {
    // Both bounds are exclusive, so NONE and TOTAL themselves also fall back to THUNDER.
    const bool real = zone > EnumToInt(ZONE::NONE) && zone < EnumToInt(ZONE::TOTAL);
    return EnumToString(real ? static_cast<ZONE>(zone) : ZONE::THUNDER);
}

void RankingItem::SetOwn(bool own) {
    if (bgOwn) bgOwn->gameObject()->SetActive(own);
}
