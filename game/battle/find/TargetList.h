#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/battle/IObject.h"

// One opponent list packed for the target searches of a battle step: per
// entry, in list order, its unit, object instance id, position, hit box
// half-size, side and current hit points. While a step is open a list is
// packed on its first search of the step and again when its storage or size
// changed; units hold still while the step runs (they move in the frame).
// Hit point writes mark every pack's hit points stale (NoteHpWrite), so they
// are read again before the next search that needs them; a unit destroyed
// within the step reads as gone. Outside a step there are no packs and the
// searches walk the lists themselves. Main thread only.
class TargetList {
  public:
    // While one lives, the searches read the packs. Scopes do not nest.
    class StepScope {
      public:
        StepScope();
        ~StepScope();
        StepScope(const StepScope&) = delete;
        StepScope& operator=(const StepScope&) = delete;
    };

    // Whether a step is open.
    static bool InStep();
    // The step's pack of list; nullptr outside a step.
    static const TargetList* Of(const IObjectList& list);
    // Some unit's hit points changed.
    static void NoteHpWrite();

    std::size_t size() const { return size_; }
    // The entry's unit when it was packed and is still there (not destroyed,
    // the entry not replaced): the unit to read live.
    IObject* UnitAt(std::size_t i) const {
        IObject* u = present_[i] ? (*list_)[i].get() : nullptr;
        return u == units_[i] ? u : nullptr;
    }
    // Packed with a transform: only those can be targets.
    bool Present(std::size_t i) const { return present_[i] != 0; }
    float X(std::size_t i) const { return x_[i]; }
    float Y(std::size_t i) const { return y_[i]; }
    engine::Vector3 Position(std::size_t i) const { return {x_[i], y_[i], z_[i]}; }
    // Half the world size of the unit's hit box (0 without one).
    float HalfWidth(std::size_t i) const { return hx_[i]; }
    float HalfHeight(std::size_t i) const { return hy_[i]; }
    bool HasBox(std::size_t i) const { return box_[i] != 0; }
    int InstanceId(std::size_t i) const { return ids_[i]; }
    int Side(std::size_t i) const { return sides_[i]; }
    // Current hit points of every entry (0 for one not present), read again
    // after a hit point write.
    const double* Hp() const;
    const float* Xs() const { return x_.data(); }
    const float* Ys() const { return y_.data(); }
    const int* Ids() const { return ids_.data(); }

  private:
    friend struct TargetListSteps;

    void Take(const IObjectList& from, std::uint64_t step);
    void ReadHp() const;

    const IObjectList* list_ = nullptr;
    const engine::Ref<IObject>* data_ = nullptr;
    std::size_t size_ = 0;
    std::uint64_t step_ = 0;
    mutable std::uint64_t hpSeen_ = 0;
    std::vector<IObject*> units_;
    std::vector<float> x_, y_, z_, hx_, hy_;
    mutable std::vector<double> hp_;
    std::vector<int> ids_, sides_;
    mutable std::vector<std::uint8_t> present_;
    std::vector<std::uint8_t> box_;
};
