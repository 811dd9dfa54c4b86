#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/battle/IObject.h"
#include "game/config/HouseMoveData.h"
#include "game/config/PathData.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/ZONE.h"

class AbsEnemyController;
class AbsPlayerController;
class BulletUpdateInElement;
class ElementSpawnPlayer;
class IPlayerManager;

// The element scene's set-up and its fight: installs the fight's bullet
// passes, puts the zone's team on the field (sliding in from the left) and
// the stage's boss on its way home when a fight begins, lets the heroes
// attack once the boss is home, and clears the boss of a lost fight.
class ElementSpawner : public engine::Behaviour {
  public:
    static constexpr float kEntryOffset = 6.0f;   // the heroes start this far left of their places
    static constexpr float kEntrySeconds = 2.5f;  // and slide in over this,
    static constexpr float kEntryDelay = 0.5f;    // after this
    static constexpr float kBossShotDelay = 3.0f;
    static constexpr int kBossId = 9;
    static inline const engine::Vector3 kBossHome{4.0f, 0.0f, 0.0f};

    ElementSpawnPlayer* spawnPlayer = nullptr;
    BulletUpdateInElement* updateBullet = nullptr;
    // The boss, or empty; one list for the spawner's life (the passes hold it).
    std::shared_ptr<IObjectList> listEnemyController = std::make_shared<IObjectList>();
    HouseMoveData houseMove;
    PathData pathMove;
    float speedMove = 1.0f;

    // The scene's spawner, or null.
    static ElementSpawner* Peek() { return current_.get(); }
    // The zone's element (the boss fights with it).
    static ELEMENT ElementOf(ZONE zone);

    // On OnElementBeginBattle: the team and the boss.
    void BeginBattle();
    // On OnElementStartBattle: the heroes attack.
    void StartBattle();
    // On OnElementEndBattle: a lost fight's boss goes at once; the list empties.
    void EndBattle(bool isWin);
    // The zone's team from the saved formation, each sliding into its place.
    void LoadPlayer();
    // One hero of the team (placed, side 0, aiming at the boss list,
    // fighting with its element-mode total); null for NONE.
    AbsPlayerController* Spawn(HERO codeName, engine::Vector3 position, IPlayerManager* playerManager);
    // The stage's boss from its template, on its way home.
    AbsEnemyController* SpawnBoss();
    AbsEnemyController* Boss() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static inline engine::Ref<ElementSpawner> current_;
    bool listening_ = false;
};
