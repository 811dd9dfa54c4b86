/*
 * Reads equipment rows, whose options form a list of slots with each slot a list of options, and
 * finds rows by id. The nested arrays are walked by hand, and each fault is reported under the row
 * name of its slot or option. Duplicate ids are kept, and the last one wins in GetItem.
 */
#include "game/config/EquipmentSystemConfig.h"

#include <fmt/format.h>

#include <set>

#include "game/config/ConfigLookup.h"
#include "game/config/ConfigReader.h"

namespace {

Opt ReadOpt(ConfigObject& row) {
    Opt o;
    row.Field("type", o.type);
    row.Field("minValue", o.minValue);
    row.Field("maxValue", o.maxValue);
    row.Field("applyType", o.applyType, ApplyType::SINGLE);
    row.Field("rateRandom", o.rateRandom);
    // Equal bounds are allowed and describe a fixed value.
    if (o.maxValue < o.minValue)
        row.Error("maxValue", fmt::format("{} is below minValue {}", o.maxValue, o.minValue));
    if (o.rateRandom < 0.0f) row.Error("rateRandom", "must not be negative");
    return o;
}

EquipmentConfig ReadEquipment(ConfigObject& row) {
    EquipmentConfig e;
    row.Field("id", e.id);
    row.Field("element", e.element, ELEMENT::NONE);
    // Opts is a list of option slots, each a list of option rows.
    const nlohmann::json* slots = row.Raw("Opts");
    if (!slots) {
        row.Error("Opts", "missing required field");
    } else if (!slots->is_array()) {
        row.Error("Opts", "expected an array of option lists, got " + ConfigDescribe(*slots));
    } else {
        for (std::size_t s = 0; s < slots->size(); ++s) {
            std::string slotRow = ConfigReader::RowName(row.Row(), "Opts", s);
            const nlohmann::json& list = (*slots)[s];
            if (!list.is_array() || list.empty()) {
                row.Reader().Error(slotRow, "",
                                   "expected a non-empty array of options, got " + ConfigDescribe(list));
                // An empty slot is still added so that later slots keep their positions: if slot 1
                // is bad, slot 2 stays at index 2.
                e.Opts.emplace_back();
                continue;
            }
            std::vector<Opt> options;
            for (std::size_t k = 0; k < list.size(); ++k) {
                std::string name = slotRow + "[" + std::to_string(k) + "]";
                if (!list[k].is_object())
                    row.Reader().Error(name, "", "expected an object, got " + ConfigDescribe(list[k]));
                // An entry that isn't an object is read through a null pointer, so ReadOpt still
                // returns an Opt and the following options keep their index.
                ConfigObject opt(row.Reader(), list[k].is_object() ? &list[k] : nullptr, name);
                options.push_back(ReadOpt(opt));
                // This object is constructed here by hand, so its key check is called explicitly
                // too.
                opt.CheckKnownKeys();
            }
            e.Opts.push_back(std::move(options));
        }
    }
    return e;
}

}  // namespace

std::unique_ptr<EquipmentSystemConfig> EquipmentSystemConfig::Load(ConfigObject& root) {
    auto cfg = std::make_unique<EquipmentSystemConfig>();
    cfg->ListItems = root.GetRows("ListItems", ReadEquipment);
    return cfg;
}

// insert reports false for an id already seen. That is a warning and not an error, so a duplicate
// alone doesn't stop the tables from being committed.
void EquipmentSystemConfig::Validate(ConfigReader& reader) const {
    std::set<int> ids;
    for (std::size_t i = 0; i < ListItems.size(); ++i)
        if (!ids.insert(ListItems[i].id).second)
            reader.Warning(ConfigReader::RowName("", "ListItems", i), "id",
                           fmt::format("a second row with id {}; this later one is used", ListItems[i].id));
}

// The pointer refers into ListItems, so changing that vector can invalidate it.
const EquipmentConfig* EquipmentSystemConfig::GetItem(int id) const {
    return FindLastRow(ListItems, [id](const EquipmentConfig& e) { return e.id == id; });
}
