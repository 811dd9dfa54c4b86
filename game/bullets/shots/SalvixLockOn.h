#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Log.h"
#include "engine/routines/Routine.h"
#include "game/bullets/pipeline/SalvixUtil.h"

// The lock-on form of a unit-free pattern: before firing, the pattern's
// aimed field (Field) points from the shot at the target, found by tag
// when none is set; no target: a warning and nothing fired. EndWhenBusy
// forms ignore a Shoot during a firing; Aiming forms can keep re-aiming
// every frame while m_aiming and the firing last.
template <typename Base, auto Field, bool EndWhenBusy, bool Aiming>
class SalvixLockOn : public Base {
  public:
    using LockedBase = Base;
    bool m_setTargetFromTag = true;
    std::string m_targetTagName = "Player";
    engine::Ref<engine::Transform> m_targetTransform;
    bool m_aiming = false;  // only the aiming forms read it

    void Shoot() override {
        if (EndWhenBusy && this->m_shooting) return;
        if (!Aim()) return;
        Base::Shoot();
        if (Aiming && m_aiming && this->m_shooting) this->StartRoutine(AimRoutine());
    }

  private:
    bool Aim() {
        if (!m_targetTransform && m_setTargetFromTag)
            m_targetTransform = SalvixUtil::GetTransformFromTagName(m_targetTagName);
        engine::Transform* target = m_targetTransform.get();
        if (!target) {
            engine::LogWarning("Cannot shot because TargetTransform is not set.");
            return false;
        }
        this->*Field = SalvixUtil::GetZangleFromTwoPosition(this->cachedTransform(), target);
        return true;
    }
    engine::Routine AimRoutine() {
        while (m_aiming && this->m_shooting) {
            co_await engine::NextFrame();
            if (!m_aiming || !this->m_shooting) break;
            if (engine::Transform* target = m_targetTransform.get())
                this->*Field = SalvixUtil::GetZangleFromTwoPosition(this->cachedTransform(), target);
        }
    }
};
