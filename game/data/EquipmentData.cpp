#include "game/data/EquipmentData.h"

#include <optional>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/config/ConfigManager.h"
#include "game/core/TypeName.h"

namespace {

// Ids are five digits whose first digit is 0 to 8, the others 0.
constexpr int kIdDigits = 5;
constexpr int kFirstDigits = 9;

}  // namespace

EquipmentData::EquipmentData() : BaseUserData(DATA_KEY::NONE, ::TypeName<EquipmentData>()) {}

EquipmentItem* EquipmentData::GetEquipment(const std::string& key) {
    auto it = Data.find(key);
    return it == Data.end() ? nullptr : &it->second;
}

std::string EquipmentData::ToStringArray(const std::vector<int>& arr) {
    std::string text;
    for (int v : arr) text += std::to_string(v);
    return text;
}

EquipmentItem* EquipmentData::CreateUniqueItem(int id) {
    const ConfigManager* cfg = ConfigManager::Peek();
    const EquipmentConfig* row =
        cfg && cfg->EquipmentSystemCfg ? cfg->EquipmentSystemCfg->GetItem(id) : nullptr;
    std::optional<EquipmentItem> item = row ? EquipmentItem::CreateItem(*row) : std::nullopt;
    if (!item) {
        engine::Log("Null Data of this item: " + std::to_string(id));
        return nullptr;
    }

    // 00000 first; when taken, a first digit drawn uniformly among the free
    // ones, as drawing again until a free one comes up would give, but ending
    // when none is left.
    std::vector<int> digits(kIdDigits, 0);
    std::string candidate = ToStringArray(digits);
    if (Data.count(candidate)) {
        std::vector<std::string> free;
        for (int first = 0; first < kFirstDigits; ++first) {
            digits[0] = first;
            std::string text = ToStringArray(digits);
            if (!Data.count(text)) free.push_back(std::move(text));
        }
        if (free.empty()) {
            engine::LogWarning("[EquipmentData] all " + std::to_string(kFirstDigits) +
                               " equipment ids are taken; the piece of row " + std::to_string(id) +
                               " is not stored");
            return nullptr;
        }
        candidate = free[engine::Random::Index(free.size())];
    }
    item->uniqueId = candidate;
    return &Data.emplace(candidate, std::move(*item)).first->second;
}
