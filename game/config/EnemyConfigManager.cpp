/*
 * Holds the id-to-template maps for enemies, bosses and explosion effects, and resolves lookups in
 * them. Load turns JSON objects with text keys into integer maps, and Validate checks the key
 * rules the lookups depend on. At run time BossIndex turns game state into a number that
 * GetEnemyConfig passes to GetBossConfig, which wraps it into the boss list.
 */
#include "game/config/EnemyConfigManager.h"

#include <fmt/format.h>

#include <charconv>

#include "game/config/ConfigReader.h"

namespace {

// A JSON object from decimal keys to template names.
std::map<int, std::string> ReadIdMap(ConfigObject& root, const char* key) {
    std::map<int, std::string> out;
    const nlohmann::json* j = root.Raw(key);
    if (!j) {
        root.Error(key, "missing required field");
        return out;
    }
    if (!j->is_object()) {
        root.Error(key, "expected an object from enemy ids to template names, got " + ConfigDescribe(*j));
        return out;
    }
    for (auto it = j->begin(); it != j->end(); ++it) {
        const std::string& k = it.key();
        std::string field = std::string(key) + "." + k;
        int id = 0;
        auto [end, ec] = std::from_chars(k.data(), k.data() + k.size(), id);
        // from_chars stops at the first character it can't use, so "12a" yields 12 without an
        // error; comparing the end pointer rejects such keys. A minus sign is accepted.
        if (ec != std::errc() || end != k.data() + k.size()) {
            root.Error(field, "\"" + k + "\" is not an integer id");
            continue;
        }
        if (!it->is_string()) {
            root.Error(field, "expected a template name, got " + ConfigDescribe(*it));
            continue;
        }
        // Keys that differ as text but not in value, such as "1" and "01", share one entry, and
        // the one visited later wins.
        out[id] = it->get<std::string>();
    }
    return out;
}

void CheckNames(ConfigReader& reader, const std::map<int, std::string>& map, const char* key) {
    for (const auto& [id, name] : map)
        if (name.empty())
            reader.Error("", fmt::format("{}.{}", key, id), "the template name must not be empty");
}

}  // namespace

// The empty test also prevents a modulo by zero. C++ keeps the sign of the left operand in %,
// hence the correction: with 4 bosses, k = 6 gives 2, and k = -1 gives -1, then 3.
const std::string* EnemyConfigManager::GetBossConfig(int k) const {
    if (dictBoss.empty()) return nullptr;
    const int count = static_cast<int>(dictBoss.size());
    int index = k % count;
    if (index < 0) index += count;
    auto it = dictBoss.find(index);
    return it == dictBoss.end() ? nullptr : &it->second;
}

const std::string* EnemyConfigManager::GetEnemyConfig(int id, int bossIndex) const {
    // The boss id is handled before dictEnemy is searched, and bossIndex matters only on this
    // path.
    if (id == kBossId) return GetBossConfig(bossIndex);
    auto it = dictEnemy.find(id);
    return it == dictEnemy.end() ? nullptr : &it->second;
}

const std::string& EnemyConfigManager::GetFxExplo(int id) const {
    auto it = dicFxExplo.find(id);
    return it == dicFxExplo.end() ? fxExploDefault : it->second;
}

// Integer division groups stages by ten: 0 to 9 give 0, and 37 gives 3. The result may exceed the
// boss count, since GetBossConfig wraps it.
int EnemyConfigManager::BossIndex(MODE_PLAY mode, int elementBossIndex, int currentCampaignStage) {
    return mode == MODE_PLAY::ELEMENT_MODE ? elementBossIndex : currentCampaignStage / 10;
}

std::unique_ptr<EnemyConfigManager> EnemyConfigManager::Load(ConfigObject& root) {
    auto t = std::make_unique<EnemyConfigManager>();
    t->dictEnemy = ReadIdMap(root, "dictEnemy");
    t->dictBoss = ReadIdMap(root, "dictBoss");
    root.Field("fxExploDefault", t->fxExploDefault);
    t->dicFxExplo = ReadIdMap(root, "dicFxExplo");
    return t;
}

void EnemyConfigManager::Validate(ConfigReader& reader) const {
    if (dictEnemy.empty()) reader.Error("", "dictEnemy", "must not be empty");
    if (dictBoss.empty()) reader.Error("", "dictBoss", "must not be empty");
    // The boss lookup takes an index modulo the count, so the keys must be
    // exactly 0 .. count - 1.
    int expected = 0;
    // The map iterates in ascending order, so the first mismatch marks the gap: keys 0, 1, 3 stop
    // at 3 with 2 expected. Later keys would mismatch too, so one report is enough.
    for (const auto& [id, name] : dictBoss) {
        if (id != expected) {
            reader.Error("", fmt::format("dictBoss.{}", id),
                         fmt::format("boss keys must run 0 .. {} without gaps; key {} is missing",
                                     dictBoss.size() - 1, expected));
            break;
        }
        ++expected;
    }
    if (dictEnemy.count(kBossId))
        reader.Warning("", fmt::format("dictEnemy.{}", kBossId),
                       "id 9 is the stage boss; this row is never read");
    CheckNames(reader, dictEnemy, "dictEnemy");
    CheckNames(reader, dictBoss, "dictBoss");
    CheckNames(reader, dicFxExplo, "dicFxExplo");
    if (fxExploDefault.empty()) reader.Error("", "fxExploDefault", "must not be empty");
    // The boss id is exempt because its templates live in dictBoss.
    for (const auto& [id, name] : dicFxExplo)
        if (id != kBossId && !dictEnemy.count(id))
            reader.Warning("", fmt::format("dicFxExplo.{}", id), "no enemy has this id");
}
