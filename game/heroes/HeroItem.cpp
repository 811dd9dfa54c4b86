/*
 * Builds the hero card and fills it from one of three sources: a hero record, a config row or bare
 * values. Make creates the widgets and binds the tap, then an Init overload sets code_ and the
 * visuals. Data resolves the record from preview_ first and the owned heroes second, and both
 * Refresh and PeekInfo go through it. preview_ holds a record the owned collection may not have,
 * so that the card can show and open a hero the player lacks.
 */
#include "game/heroes/HeroItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/heroes/HeroLinks.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/ScreenHeroCollection.h"
#include "game/heroes/ScreenHeroDetail.h"
#include "game/heroes/StarBar.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {

// Works on the builder's current node, so it has to be called straight after the b.Image call
// whose picture it drives.
UISprite* Sprite(engine::ui::Builder& b) {
    auto* s = b.node().AddComponent<UISprite>();
    s->Atlas = "heroes";
    s->image = b.Get<engine::ui::Image>();
    return s;
}

// With shown false the name is not applied: the sprite is hidden and keeps whatever it had before.
void SetSprite(const engine::Ref<UISprite>& s, const std::string& name, bool shown = true) {
    if (!s) return;
    if (shown) {
        s->SetSprite(name);
        s->Show();
    } else {
        s->Hide();
    }
}

void SetText(const engine::Ref<UILabel>& l, const std::string& text) {
    if (l) l->SetText(text);
}

// The bound is exclusive: a RarityLevel of 11 is not a hero row, 12 is. Init and PeekInfo both
// branch on this.
bool IsHeroRow(const HeroConfig& cfg) {
    return EnumToInt(cfg.RarityLevel) > 11;
}

}  // namespace

HeroItem* HeroItem::Make(engine::ui::Builder& b, const std::string& name, float width, float height) {
    HeroItem* card = nullptr;
    b.Button(name).Size(width, height).Color(0x1B2236FF).AddTo<HeroItem>(&card);
    card->Interaction = b.Get<engine::ui::Button>();
    card->ColorBg = b.Get<engine::ui::Image>();
    // Offsets derive from the card size: at 200 x 280 the icon is 160 square, the name sits at y
    // -58, the combat point at -90 and the stars at -122. The child images and labels built here
    // refuse raycasts, so they don't take the tap meant for the card's button.
    b.Children([&] {
        b.Image("Shadow", &card->ColorShadow).Stretch(6).Alpha(0.45f).RaycastTarget(false);
        b.Image("Border").Stretch().RaycastTarget(false).Sliced();
        card->border = Sprite(b);
        b.Image("RarityBG").Stretch(10).RaycastTarget(false);
        card->rarityBG = Sprite(b);
        b.Image("Icon").Size(width - 40, width - 40).Pos(0, height * 0.08f).RaycastTarget(false);
        card->icon = Sprite(b);
        card->ItemIcon = card->icon;
        b.Image("Element").Size(48, 48).Anchor(engine::ui::TopLeft).Pos(30, -30).RaycastTarget(false);
        card->elementIcon = Sprite(b);
        b.Image("Rarity").Size(48, 48).Anchor(engine::ui::TopRight).Pos(-30, -30).RaycastTarget(false);
        card->rarityIcon = Sprite(b);
        b.Text("Name")
            .Size(width - 16, 36)
            .Pos(0, -height / 2 + 82)
            .FontSize(24)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .AddTo<UILabel>(&card->heroNameLb);
        b.Text("Rarity")
            .Size(width - 16, 26)
            .Pos(0, height / 2 - 70)
            .FontSize(18)
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .AddTo<UILabel>(&card->rarityName);
        b.Text("CP")
            .Size(width - 16, 30)
            .Pos(0, -height / 2 + 50)
            .FontSize(22)
            .Align(engine::ui::Center)
            .TextColor(0xFFD966FF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&card->CBLb);
        card->starBar = StarBar::Make(b, "Stars", 26);
        // Pos acts on the builder's current node, so this must stay between the star bar and the
        // next widget.
        b.Pos(0, -height / 2 + 18);
        b.Image("Lock").Stretch().Color(0x00000099).RaycastTarget(false).Active(false).Bind(&card->lockObj);
    });
    card->Interaction->onClick.AddListener(card, &HeroItem::PeekInfo);
    return card;
}

// The owned record is looked up by code on each call and not stored, so callers should use the
// pointer at once.
const Hero* HeroItem::Data() const {
    if (preview_) return &*preview_;
    return HeroLook::Owned(code_);
}

void HeroItem::Init(const Hero* hero) {
    if (!hero) {
        engine::Object::Destroy(gameObject());
        return;
    }
    code_ = hero->CodeName;
    // preview_ only ever holds records marked IsFake. Refresh can therefore pass preview_ itself
    // in here: it is assigned to itself and never reset while hero still points into it.
    if (hero->IsFake)
        preview_ = *hero;
    else
        preview_.reset();
    MyCfg = hero->GetConfig();
    // Without a config row the card already answers to the new code, but its widgets keep their
    // earlier content.
    if (!MyCfg) return;
    const RARITY rarity = MyCfg->Rarity;
    const std::string member(EnumName(rarity));
    SetSprite(icon, std::string(EnumName(code_)));
    if (starBar) starBar->Setup(hero->Star, rarity, false);
    SetSprite(elementIcon, std::string(EnumName(MyCfg->Element)));
    SetSprite(border, "FRAME_" + member);
    SetText(heroNameLb, Localization::Get(std::string_view(EnumName(code_))));
    SetText(CBLb, HeroLook::Whole(HeroLinks::CombatPoint(code_)));
    SetSprite(rarityIcon, member);
    if (rarityBG) {
        SetSprite(rarityBG, "RarityBG_" + member);
        rarityBG->MakePixelPerfect();
    }
    SetText(rarityName, Localization::Get(std::string_view(member)));
    if (ColorBg) ColorBg->SetColor(HeroLook::Color(rarity));
    if (ColorShadow) ColorShadow->SetColor(HeroLook::Color(rarity));
    if (lockObj) lockObj->SetActive(false);
}

// MyCfg keeps the address of cfg, so the row must outlive the card's use of it. Rows that are not
// heroes get 0 stars and no element, rarity icon or rarity background; hero rows are drawn with 4
// stars.
void HeroItem::Init(const HeroConfig& cfg) {
    MyCfg = &cfg;
    code_ = cfg.CodeName;
    preview_.reset();
    const bool hero = IsHeroRow(cfg);
    const std::string member(EnumName(cfg.Rarity));
    SetSprite(icon, std::string(EnumName(code_)));
    if (starBar) starBar->Setup(hero ? 4 : 0, cfg.Rarity, false);
    SetSprite(elementIcon, std::string(EnumName(cfg.Element)), hero);
    SetSprite(rarityIcon, member, hero);
    SetSprite(rarityBG, "RarityBG_" + member, hero);
    SetSprite(border, "FRAME_" + member);
    SetText(heroNameLb, Localization::Get(std::string_view(EnumName(code_))));
    SetText(CBLb, "");
    SetText(rarityName, Localization::Get(std::string_view(member)));
    if (ColorBg) ColorBg->SetColor(HeroLook::BGColor(cfg.Rarity));
    if (ColorShadow) ColorShadow->SetColor(HeroLook::BGColor(cfg.Rarity));
    // The lock shows on heroes not owned.
    if (lockObj) lockObj->SetActive(hero && !HeroLook::Owned(code_));
}

// Touches only the icon, element, stars and background. While MyCfg is still null, PeekInfo finds
// the row through code_.
void HeroItem::Init(HERO code, ELEMENT element, RARITY rarity, int star) {
    code_ = code;
    SetSprite(icon, std::string(EnumName(code)));
    SetSprite(elementIcon, std::string(EnumName(element)));
    if (starBar) starBar->Setup(star, rarity, false);
    if (ColorBg) ColorBg->SetColor(HeroLook::BGColor(rarity));
}

void HeroItem::Refresh() {
    if (const Hero* hero = Data()) Init(hero);
}

void HeroItem::PeekInfo() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    const HeroConfig* cfg = MyCfg ? MyCfg : HeroLook::Config(code_);
    if (!cfg) return;
    if (IsHeroRow(*cfg)) {
        // Builds the preview once; on later taps Data returns it and this block is skipped. A
        // rarity value of 0 or less starts at 1 star, any higher one at 4.
        if (!Data()) {
            Hero fake(cfg->CodeName);
            fake.Level = 1;
            fake.Materials = {1};
            fake.Star = EnumToInt(cfg->Rarity) <= 0 ? 1 : 4;
            fake.UpgradeLevel = Hero::EmptyUpgrades();
            fake.Upgrade2Level = Hero::EmptyUpgrades();
            fake.EvolveRewards = {0, 0, 0, 0};
            fake.IsFake = true;
            preview_ = fake;
        }
        // Data cannot be null here: either it found a record above or preview_ has just been set.
        ScreenHeroDetail::Show(*Data(), {});
    } else if (auto* collection = ScreenHeroCollection::Opened()) {
        collection->ShowStats(cfg->CodeName);
    }
}
