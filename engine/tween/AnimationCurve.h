#pragma once

#include <vector>

namespace engine {

// One key of an AnimationCurve; tangents are slopes (value per time).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve through keyframes with cubic Hermite segments (a custom ease,
// authored curves in data). Before the first key it holds the first value,
// after the last the last value; an empty curve reads 0.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);

    float Evaluate(float time) const;
    // Inserts a key, kept sorted; returns its index.
    int AddKey(Keyframe k);
    int AddKey(float time, float value);
    const std::vector<Keyframe>& keys() const { return keys_; }
    // Room for that many keys, so copying a curve of up to that many in allocates nothing.
    void Reserve(std::size_t keys) { keys_.reserve(keys); }
    int length() const { return static_cast<int>(keys_.size()); }
    // Sets every key's tangents to the slope between its neighbours.
    void SmoothTangents();

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
