/*
 * Loads the item rows and finds them by resource code, the last row winning when a code repeats.
 * Validate only warns about repeated codes and resources without a row, so neither counts as an
 * error here.
 */
#include "game/config/ItemSystemConfig.h"

#include <fmt/format.h>

#include <set>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"
#include "game/config/enums/EnumTraits.h"

std::unique_ptr<ItemSystemConfig> ItemSystemConfig::Load(ConfigObject& root) {
    auto cfg = std::make_unique<ItemSystemConfig>();
    cfg->ListItems = root.GetRows("ListItems", ItemConfig::Read);
    return cfg;
}

void ItemSystemConfig::Validate(ConfigReader& reader) const {
    std::set<RESOURCE> codes;
    // insert reports false for a code already in the set: with rows A, B, A the warning names
    // index 2, the row GetItem returns.
    for (std::size_t i = 0; i < ListItems.size(); ++i)
        if (!codes.insert(ListItems[i].CodeName).second)
            reader.Warning(ConfigReader::RowName("", "ListItems", i), "CodeName",
                           fmt::format("a second row for {}; this later one is used", ListItems[i].CodeName));
    // The inventory shows any resource held; one without a row cannot be opened.
    for (RESOURCE r : EnumValuesBeforeTotal<RESOURCE>())
        if (!codes.count(r)) reader.Warning("", "ListItems", fmt::format("no row for {}", r));
}

const ItemConfig* ItemSystemConfig::GetItem(RESOURCE code) const {
    return FindLastRow(ListItems, [code](const ItemConfig& c) { return c.CodeName == code; });
}
