/*
 * Computes fan and aiming angles, finds transforms by tag and waits on the bullet clock. The
 * aiming calls all end in NegatedHeading: transform forms reduce to positions, and the axis
 * chooses which two differences are compared.
 */
#include "game/bullets/pipeline/SalvixUtil.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "game/bullets/pipeline/SalvixTimer.h"

namespace {
constexpr float kRad2Deg = 57.29578f;

// atan2(d1, d2) in degrees, brought into 0..360, negated.
float NegatedHeading(float d1, float d2) {
    // The x difference comes first, so 0 lies along the second axis. A target straight to the
    // right gives 90, then -90; one to the left gives -90, wrapped to 270, then -270, the same
    // direction as +90.
    return -engine::Mathf::Wrap360(std::atan2(d1, d2) * kRad2Deg);
}
}  // namespace

// Even ways step to one side and odd ways to the other. With base 0 and a step of 10, ways 0 to 4
// give 0, 10, -10, 20, -20.
float SalvixUtil::GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle) {
    if (wayIndex % 2 == 0) return baseAngle + static_cast<float>(wayIndex) * betweenAngle * -0.5f;
    return baseAngle + std::ceil(static_cast<float>(wayIndex) * 0.5f) * betweenAngle;
}

float SalvixUtil::Get360Angle(float angle) {
    return engine::Mathf::Wrap360(angle);
}

float SalvixUtil::GetZangleFromTwoPosition(engine::Vector3 from, engine::Vector3 to) {
    return NegatedHeading(to.x - from.x, to.y - from.y);
}

float SalvixUtil::GetZangleFromTwoPosition(const engine::Transform* from, const engine::Transform* to) {
    if (!from || !to) return 0.0f;
    return GetZangleFromTwoPosition(from->position(), to->position());
}

float SalvixUtil::GetYangleFromTwoPosition(engine::Vector3 from, engine::Vector3 to) {
    // The z difference stands in for y, so 0 lies along +z and height is ignored.
    return NegatedHeading(to.x - from.x, to.z - from.z);
}

float SalvixUtil::GetYangleFromTwoPosition(const engine::Transform* from, const engine::Transform* to) {
    if (!from || !to) return 0.0f;
    return GetYangleFromTwoPosition(from->position(), to->position());
}

float SalvixUtil::GetAngleFromTwoPosition(engine::Vector3 from, engine::Vector3 to, AXIS axis) {
    switch (axis) {
        case AXIS::X_AND_Y:
            return GetZangleFromTwoPosition(from, to);
        case AXIS::X_AND_Z:
            return GetYangleFromTwoPosition(from, to);
    }
    // Reached only by a value cast to AXIS from outside its two enumerators.
    return 0.0f;
}

float SalvixUtil::GetAngleFromTwoPosition(const engine::Transform* from, const engine::Transform* to,
                                          AXIS axis) {
    if (!from || !to) return 0.0f;
    return GetAngleFromTwoPosition(from->position(), to->position(), axis);
}

engine::Transform* SalvixUtil::GetTransformFromTagName(std::string_view tag) {
    if (tag.empty()) return nullptr;
    engine::GameObject* go = engine::GameObject::FindWithTag(tag);
    return go ? go->transform() : nullptr;
}

engine::Routine SalvixUtil::WaitForSeconds(float waitTime) {
    float elapsed = 0.0f;
    while (elapsed < waitTime) {
        // The current step is added before the first suspension. With steps of 0.02, a wait of
        // 0.05 suspends three times, as the sum goes 0.02, 0.04, 0.06.
        elapsed += SalvixTimer::Instance()->deltaTime();
        co_await engine::NextFrame();
    }
}
