#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/platform/DateTime.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class AbsPlayerController;
struct BoostCfg;
class ProductConfig;
class ProductData;

// The production ship: fills with one stored novice per production period
// up to its capacity, and on a tap or an auto-play tick opens and, 0.2 s
// later, drops a NOVICE1 (by chance a NOVICE2) beside itself. Drops raise
// the ship's tier and may call in the supply box.
class ShipController : public engine::Behaviour {
  public:
    engine::ui::Image* processBar = nullptr;
    engine::Animator* animator = nullptr;
    engine::ui::Text* shipInfo = nullptr;
    engine::Ref<engine::GameObject> effectGrowLight, effectKhoi1, effectKhoi2;
    std::vector<engine::Ref<engine::GameObject>> effRayline;  // one per ship tier
    engine::Ref<engine::GameObject> currentRay;
    engine::ui::Text* shipTierLb = nullptr;
    engine::DateTime lastShipAddedTimestamp;
    std::int64_t totalPreProducedShip = 0;
    float produceTimePassed = 0.0f;
    bool isOpenning = false;
    float shipOpenDelay = 0.2f;
    const BoostCfg* activeProductionBoost = nullptr;

    const ProductConfig* ProductCfg() const;
    ProductData* Product() const;
    int MaxPreProducedShip() const;
    float ProduceTime() const;

    // A tap on the ship: the UI gate, then OpenShip.
    void OnTap();
    // Manual opening: refused with a warning while the field holds its novice cap.
    void OpenShip();
    // Automatic opening (each auto-play tick): skipped silently while full, rushing or returning.
    void OnAuto();
    // Starts one drop when the ship holds a novice and no opening runs.
    void AutoPlayAction();
    // The drop itself (0.2 s after the opening).
    void Spawn();
    // The tier rises on the drop that passes the tier's limit, up to the last configured tier.
    void UpdateShipTier();
    void ShowTierInfo();
    void SetTierInfoActive(bool on);
    void ActiveRayline();
    // 11 chances in 200 per drop, while today's boxes are not used up.
    void CheckSpawnSuppliesBox();
    // At start: the novices produced since the reference time, up to the capacity.
    void UpdateProducedShip();
    void AddNewShip();
    // Each frame: production by the scaled frame time (times a running boost).
    void ProduceShip();

  protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void RefreshInfo();
    // The last dropped unit, hidden for its first frame, and its scale.
    engine::Ref<AbsPlayerController> hidden_;
    engine::Vector3 hiddenScale_;
    bool listening_ = false;
};
