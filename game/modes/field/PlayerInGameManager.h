#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "game/battle/IObject.h"
#include "game/battle/IPlayerManager.h"
#include "game/config/enums/HERO.h"
#include "game/core/SingletonDestroy.h"

class AbsPlayerController;
class InfoHero;
class MergeController;
namespace engine {
class Camera;
}

// The main field: its novices and heroes in spawn order, the only way units
// enter or leave it, the saved campaign formation written back from it, the
// pointer routed to the merge controls and the auto-play tick. A per-scene
// manager; the main scene holds one.
class PlayerInGameManager : public SingletonDestroy<PlayerInGameManager>, public IPlayerManager {
  public:
    static constexpr float AUTO_PLAY_DELAY_TIME = 0.3f;
    using UnitsByCode = std::vector<std::pair<HERO, std::vector<AbsPlayerController*>>>;

    static PlayerInGameManager* Peek() { return instance.get(); }

    // Created once and only changed in place: the bullet passes keep them.
    std::vector<AbsPlayerController*> ListNovices;
    std::vector<AbsPlayerController*> ListHeroes;
    // Pointer press, hold and release on the field, as world points.
    engine::Signal<engine::Vector3> OnControlDown, OnControlMove, OnControlUp;
    std::unique_ptr<MergeController> mergeController;
    engine::Camera* mainCamera = nullptr;
    float timeDelayAuto = 2.0f;
    float timeSinceLastAutoPlay = 0.0f;
    bool isAutoPlay = false;  // forces auto play on
    bool isReturn = false;    // a return sequence runs
    bool IsRush = false;      // a rush runs
    ELEMENT CurrentMergeElement = ELEMENT::NONE;
    engine::Ref<InfoHero> infoHero;  // the info panel over the held unit, while it is held

    PlayerInGameManager();
    ~PlayerInGameManager() override;

    void Init() override {}
    const PlayerList& GetPlayerNormal() const override { return ListNovices; }
    const PlayerList& GetPlayerElite() const override { return ListHeroes; }
    // Every novice and hero here is dead (also when there are none).
    bool IsLose() const override;

    // Every unit by code, codes in the order first added (a code stays once added).
    const UnitsByCode& DicPlayers() const { return players; }
    // The units of that code on the field (empty when none).
    const std::vector<AbsPlayerController*>& UnitsOf(HERO code) const;

    // A unit of the code at the position (z from the selection), set up to
    // enter by the flags and listed; with isAddToData the formation is saved
    // (with upload for a hero). Null for NONE, TOTAL or a hero already here.
    AbsPlayerController* Spawn(HERO codeName, engine::Vector3 position, bool isAddToData = false,
                               bool isMerge = false, bool isSpawnOffline = false, bool isNew = false,
                               bool isDoubleCombine = false, bool isDoubleSpawn = false);
    // Takes the units off the field and its lists; each waits, inactive, for the next spawn of its code.
    void Despawn(std::initializer_list<AbsPlayerController*> units);
    // Builds waiting units (first-initialised) of every code the hero table
    // gives a template, two of a novice tier and one of a hero, less those
    // waiting already: a tier's first pair or a hero's first appearance on
    // the field then builds nothing.
    void ReserveUnits();
    // Rebuilds the saved campaign novices and formation from the field and saves them.
    void SaveFormation(bool isPush);
    // After a formation edit: heroes that left it leave the field, new ones take free spots.
    void ReloadHero();
    // The merge controller takes the new double-merge chance.
    void UpdateBuff();
    // Every novice at the scale of the progress table.
    void ReloadScaleHero();
    // The scale of a novice of that code under the current table (1 without one).
    float GetScale(HERO codeName) const;
    // The unit of that hero on the field, or null.
    AbsPlayerController* FindHero(HERO codeName) const;
    // Timed auto play running, the permanent auto-play buff, or the template flag.
    bool IsAutoPlay() const;
    // Rebuilds the field from the saved formation (scene finished loading).
    void OnFinishLoadScene();
    // A unit held for a while: its info panel and raised health bar, every other unit pushed back.
    void OnActiveSelectHero(HERO hero);
    // The hold ended: every unit back to depth 0, the highlights and the info panel back to their pools.
    void OnDeactiveSelectHero();
    // The scene's camera, and where new units first appear.
    void InitCamera();
    // The pointer to the controls, then the auto-play tick (once per frame, after the rest).
    void ControlStep(float dt);

    // Seconds from OnStartReturn to OnEndReturn.
    static constexpr float kReturnSeconds = 8.0f;
    // A rush began (OnStartRush): the HUD and the ship hidden, the stage
    // frozen, the bullets released, every unit in its rush look; the rush
    // popup opens 1 s later. Nothing while a rush runs.
    void StartRush();
    // The rush ended (OnEndRush): HUD and ship back, the stage rebuilt.
    void FinishRush();
    // A return began (OnStartReturn): the field frozen and the UI hidden,
    // every novice then every hero vanishing in turn; OnEndReturn 8 s later.
    void ReturnHero();
    // The return ended (OnEndReturn): the UI back, the new zone's stage rebuilt.
    void FinishReturnHero();
    // The gap between two units vanishing: 3 s over all units, at most 0.1 s.
    static float ReturnStagger(std::size_t units);

  protected:
    // Answers the player model's field links, and serves its unit lists to
    // the targeting, while this scene's field stands.
    void OnCreated() override;
    void OnDestroy() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    AbsPlayerController* MakeUnit(HERO codeName, engine::Vector3 position);
    // One waiting unit of a code, set up as its first spawn would set it up,
    // its code's waiting list with room for `room` units.
    void ReserveUnit(HERO code, std::size_t room);
    // Waits, inactive, for the next spawn of its code; the code's waiting list.
    std::vector<engine::Ref<AbsPlayerController>>& Keep(AbsPlayerController* unit);
    std::vector<AbsPlayerController*>& ListOf(HERO code);
    void AddListeners();
    void RemoveListeners();
    engine::Routine ReturnSequence();
    // Stage flow paused, bullets released, out of the stage.
    void FreezeStage();
    // The stage flow resumed and its current stage rebuilt.
    void ResumeStage();
    // With a UI element under the pointer, a showing tutorial step may still let the field take the press.
    static bool TutorialLetsFieldBeTouched();

    UnitsByCode players;
    // Emptied code lists with room for a full field, taken by ListOf for a
    // code's first unit (ReserveUnits makes them).
    std::vector<std::vector<AbsPlayerController*>> spareLists_;
    // Units off the field, by code, waiting for their next spawn.
    std::vector<std::pair<HERO, std::vector<engine::Ref<AbsPlayerController>>>> pool_;
    // No enemies: the competitors of units spawned without a play field.
    std::shared_ptr<IObjectList> competitors_;
    bool listening_ = false;
};
