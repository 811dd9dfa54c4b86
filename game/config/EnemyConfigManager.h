#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/config/enums/MODE_PLAY.h"

class ConfigObject;
class ConfigReader;

// Registry of the enemy and boss templates (by template name) and their
// explosion effects.
class EnemyConfigManager {
  public:
    // Enemy id of the stage boss in level patterns.
    static constexpr int kBossId = 9;

    std::map<int, std::string> dictEnemy;
    // Boss templates under the keys 0 .. count - 1.
    std::map<int, std::string> dictBoss;
    std::string fxExploDefault;
    std::map<int, std::string> dicFxExplo;

    // Template of an enemy id, or null. For the boss id the template is
    // dictBoss[bossIndex mod count] (bossIndex from BossIndex below); for any
    // other id dictEnemy[id].
    const std::string* GetEnemyConfig(int id, int bossIndex) const;
    // dictBoss[k mod count] (a negative k wraps too); null without bosses.
    const std::string* GetBossConfig(int k) const;
    // Explosion effect of an enemy id; fxExploDefault when it has none.
    const std::string& GetFxExplo(int id) const;

    // The boss index the game state gives: the element boss index in the
    // element mode, else the current stage of the current zone / 10.
    static int BossIndex(MODE_PLAY mode, int elementBossIndex, int currentCampaignStage);

    static std::unique_ptr<EnemyConfigManager> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;
};
