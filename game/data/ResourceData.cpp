/*
 * Keeps the player's holdings in a map where a missing code reads as 0. Checks and changes share
 * one saturating sum, so a huge change stops at the 64-bit limits instead of wrapping. A change
 * alters memory and, on request, the badges; storing it is left to a save of the part.
 */
#include "game/data/ResourceData.h"

#include <limits>

#include "engine/platform/Clock.h"
#include "game/config/ItemConfig.h"
#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"
#include "game/data/UserDataLinks.h"

namespace {

// A signed sum can only overflow when both operands have the same sign, so the sign of b alone
// tells which limit was passed.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

ResourceData::ResourceData() : BaseUserData(DATA_KEY::RESOURCE_DATA, ::TypeName<ResourceData>()) {}

void ResourceData::Fields(SavedFields& f) {
    f.Records(
        Data, &GameResource::CodeName, EnumValuesBeforeTotal<RESOURCE>(),
        RecordRule<GameResource>::When("Quantity", [](const GameResource& r) { return r.Quantity > 0; }));
}

std::int64_t ResourceData::GetResource(RESOURCE r) const {
    auto it = Data.find(r);
    return it == Data.end() ? 0 : it->second.Quantity;
}

// With 50 held, a cost of -80 gives -30 and is refused, while -50 gives 0 and passes.
bool ResourceData::EnoughResource(RESOURCE key, std::int64_t quantity) const {
    return SaturatingAdd(GetResource(key), quantity) >= 0;
}

void ResourceData::UpdateResource(RESOURCE key, std::int64_t quantityRelative, bool shouldRefreshNotify) {
    if (key == RESOURCE::NONE || key == RESOURCE::TOTAL || !EnumIsDefined<RESOURCE>(EnumToInt(key))) return;
    std::int64_t quantity = SaturatingAdd(GetResource(key), quantityRelative);
    if (quantity < 0) quantity = 0;
    auto it = Data.find(key);
    if (it != Data.end()) {
        GameResource& held = it->second;
        held.Quantity = quantity;
        // A code without an item configuration counts as not usable.
        if (quantityRelative > 0) {
            const ItemConfig* item = held.GetConfig();
            if (item && item->Useable) held.IsNew = true;
        }
    } else {
        // A loss on a code not held also lands here and leaves an entry of 0, which the load rule
        // in Fields does not admit.
        Data.emplace(key, GameResource{key, quantity, engine::Clock::Current()->Now(), true});
    }
    if (shouldRefreshNotify && UserDataLinks::RefreshBadge) {
        UserDataLinks::RefreshBadge(ShortcutType::Inventory);
        UserDataLinks::RefreshBadge(ShortcutType::Academy);
        UserDataLinks::RefreshBadge(ShortcutType::Commander);
    }
}
