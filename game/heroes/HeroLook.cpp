/*
 * Lookups and number formats shared by the hero displays. Config and the colour getters go through
 * Table, and Owned goes through Profile, so a missing config or an unloaded profile ends in null
 * or white instead of a crash.
 */
#include "game/heroes/HeroLook.h"

#include <cmath>
#include <cstdint>

#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/Utils.h"
#include "game/data/HeroesData.h"
#include "game/data/UserProfile.h"
#include "game/ui/UILocalize.h"

namespace {
engine::Color ToColor(const ConfigColor& c) {
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

const HeroSystemConfig* HeroLook::Table() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg.get() : nullptr;
}

const HeroConfig* HeroLook::Config(HERO hero) {
    const HeroSystemConfig* table = Table();
    return table ? table->GetHeroByName(hero) : nullptr;
}

// A profile that exists but has not finished loading counts as absent.
UserProfile* HeroLook::Profile() {
    UserProfile* p = UserProfile::Peek();
    return p && p->Loaded ? p : nullptr;
}

Hero* HeroLook::Owned(HERO hero) {
    UserProfile* p = Profile();
    return p && p->Heroes ? p->Heroes->GetHero(hero) : nullptr;
}

engine::Color HeroLook::Color(RARITY rarity) {
    const HeroSystemConfig* table = Table();
    return table ? ToColor(table->GetColor(EnumToInt(rarity))) : engine::Color::white();
}

engine::Color HeroLook::BGColor(RARITY rarity) {
    const HeroSystemConfig* table = Table();
    return table ? ToColor(table->GetBGColor(EnumToInt(rarity))) : engine::Color::white();
}

engine::Color HeroLook::TextColor(RARITY rarity) {
    const HeroSystemConfig* table = Table();
    return table ? ToColor(table->GetTextColor(EnumToInt(rarity))) : engine::Color::white();
}

// llround takes halves away from zero: 2.5 gives 3.
std::string HeroLook::Whole(double value) {
    return Utils::ToFormatString(static_cast<std::int64_t>(std::llround(value)));
}

// Rounds once, in thousandths, so a carry reaches the whole part: 1.9996 becomes 2000 and prints
// 2.000. The fraction is padded on the left: 2.05 gives 2050, remainder 50, printed 2.050.
std::string HeroLook::ThreeDecimals(double value) {
    const bool negative = value < 0;
    const auto thousandths = static_cast<std::int64_t>(std::llround(std::fabs(value) * 1000.0));
    std::string frac = std::to_string(thousandths % 1000);
    frac.insert(0, 3 - frac.size(), '0');
    return (negative ? "-" : "") + Utils::ToFormatString(thousandths / 1000) + "." + frac;
}

std::string HeroLook::Fill(std::string_view format, const std::string& arg) {
    std::string out(format);
    // The search resumes behind the inserted text, so an argument that itself contains {0} cannot
    // loop forever.
    for (std::size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + arg.size()))
        out.replace(at, 3, arg);
    return out;
}

void HeroLook::Localize(engine::GameObject& node, std::string_view key) {
    engine::ui::Text* text = node.GetComponent<engine::ui::Text>();
    if (!text) text = node.GetComponentInChildren<engine::ui::Text>(true);
    if (!text) return;
    // Reuses an existing UILocalize, so a repeated call changes the key and does not stack a
    // second component.
    auto* localize = text->gameObject()->GetComponent<UILocalize>();
    if (!localize) localize = text->gameObject()->AddComponent<UILocalize>();
    localize->SetKey(key);
}
