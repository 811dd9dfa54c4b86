/*
 * Reads one authored path from its JSON object into a PathData. PathData::Read takes the fields in
 * turn, ReadName maps setting names to enum values, and ReadEaseCurve builds the custom ease from
 * keys that ReadKey parses one by one. Most faults are recorded as errors on the object while a
 * bad ease curve is only a warning, and in both cases reading goes on with a usable value or
 * without the bad point.
 */
#include "game/config/PathData.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "game/config/ConfigReader.h"

namespace {

// Names of the tweening library's path settings as the patterns spell them.
template <typename E>
E ReadName(ConfigObject& o, const char* key, E fallback,
           std::initializer_list<std::pair<const char*, E>> names) {
    // An empty name takes the fallback silently. An unknown one takes it as well, but with an
    // error that lists the accepted names.
    std::string text = o.Get<std::string>(key, std::string());
    if (text.empty()) return fallback;
    for (const auto& [name, value] : names)
        if (text == name) return value;
    std::string known;
    for (const auto& [name, value] : names) known += std::string(known.empty() ? "" : ", ") + name;
    o.Error(key, "\"" + text + "\" is not one of " + known);
    return fallback;
}

// One authored key: [time, value], [time, value, inTangent, outTangent] or
// {"time", "value", "inTangent", "outTangent"} with optional tangents.
// False when it is none of these or a number is not finite.
bool ReadKey(const nlohmann::json& j, engine::Keyframe& key, bool& hasTangents) {
    std::vector<const nlohmann::json*> parts;
    // An array of three has no clear meaning, a single tangent, and ends in the final else as a
    // refusal.
    if (j.is_array() && (j.size() == 2 || j.size() == 4)) {
        for (const nlohmann::json& n : j) parts.push_back(&n);
    } else if (j.is_object()) {
        // Stops at the first missing name, so the parts keep this fixed order and their count
        // alone tells whether tangents were given. Time, value and inTangent without outTangent
        // make three parts and are refused.
        for (const char* name : {"time", "value", "inTangent", "outTangent"}) {
            auto it = j.find(name);
            if (it == j.end()) break;
            parts.push_back(&*it);
        }
        if (parts.size() != 2 && parts.size() != 4) return false;
        // Catches members the loop did not take: time, value and outTangent yield two parts from
        // three members, and a misspelt name is refused the same way.
        if (j.size() != parts.size()) return false;
    } else {
        return false;
    }
    // Tangents that were not authored stay 0 here; ReadEaseCurve replaces them once all keys are
    // known.
    float v[4] = {};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i]->is_number()) return false;
        v[i] = parts[i]->get<float>();
        if (!std::isfinite(v[i])) return false;
    }
    key = engine::Keyframe{v[0], v[1], v[2], v[3]};
    hasTangents = parts.size() == 4;
    return true;
}

// The custom ease as authored: keys in rising time with their tangents; a
// key without tangents takes the slope between its neighbours, so two keys
// from (0, 0) to (1, 1) ease linearly. A bad curve is warned of and reads
// as the straight line.
engine::AnimationCurve ReadEaseCurve(ConfigObject& o) {
    const engine::AnimationCurve linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Returns the straight line so that each failed check can warn and leave in one statement. One
    // bad key discards the whole curve, not just that key.
    auto bad = [&](const std::string& why) {
        o.Warning("easeCurve", why + "; the path eases linearly");
        return linear;
    };
    const nlohmann::json* curve = o.Raw("easeCurve");
    if (!curve) return bad("the Custom ease has no curve");
    if (!curve->is_array()) return bad("expected an array of keys");
    if (curve->size() < 2) return bad("needs at least two keys");
    std::vector<engine::Keyframe> keys(curve->size());
    std::vector<bool> authored(curve->size());
    for (std::size_t i = 0; i < curve->size(); ++i) {
        bool tangents = false;
        if (!ReadKey((*curve)[i], keys[i], tangents))
            return bad("key " + std::to_string(i) +
                       " is not [time, value], [time, value, inTangent, outTangent] or an object of those "
                       "finite numbers");
        authored[i] = tangents;
        // Equal times are refused too, which keeps the divisor of the slope below above zero.
        if (i > 0 && !(keys[i].time > keys[i - 1].time))
            return bad("key " + std::to_string(i) + " does not come after the key before it");
    }
    // A second pass, because the slope of a key needs the key after it, which the first pass has
    // not read yet.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (authored[i]) continue;
        // At either end the key itself stands in for the missing neighbour. Keys (0, 0), (0.5, 1)
        // and (1, 1) without tangents get the slopes 2, 1 and 0. With at least two keys, a and b
        // are never the same key.
        const engine::Keyframe& a = keys[i == 0 ? 0 : i - 1];
        const engine::Keyframe& b = keys[i + 1 == keys.size() ? i : i + 1];
        const float slope = (b.value - a.value) / (b.time - a.time);
        keys[i].inTangent = keys[i].outTangent = slope;
    }
    return engine::AnimationCurve(std::move(keys));
}

}  // namespace

engine::Vector3 ReadVector3(ConfigObject& o, const char* key) {
    std::vector<float> v = o.GetArray<float>(key);
    if (v.size() == 2 || v.size() == 3) return {v[0], v[1], v.size() == 3 ? v[2] : 0.0f};
    o.Error(key, "expected [x, y] or [x, y, z], got " + std::to_string(v.size()) + " numbers");
    return {};
}

void PathData::Reserve(std::size_t points, std::size_t curveKeys) {
    pathArray.reserve(points);
    easeCurve.Reserve(curveKeys);
}

engine::PathType PathData::GetPathType() const {
    // No curve can be laid through fewer than two points, so the authored type is left unused
    // there.
    return pathArray.size() > 1 ? pathType : engine::PathType::Linear;
}

// A fault does not end the read, so one pass reports the faults of the whole object. The caller
// gets a PathData either way and has to learn of errors from the reader.
PathData PathData::Read(ConfigObject& o) {
    PathData p;
    o.Field("delay", p.delay, 0.0f);
    if (p.delay < 0) o.Error("delay", "must not be negative");
    // A missing pathArray is no error here and leaves the path without points.
    if (const nlohmann::json* points = o.Raw("pathArray")) {
        if (!points->is_array()) {
            o.Error("pathArray", "expected an array of points");
        } else {
            for (std::size_t i = 0; i < points->size(); ++i) {
                const nlohmann::json& pt = (*points)[i];
                std::string field = "pathArray[" + std::to_string(i) + "]";
                bool ok = pt.is_array() && (pt.size() == 2 || pt.size() == 3);
                // Testing ok first keeps pt from being indexed when it is not an array of the
                // right size.
                for (std::size_t k = 0; ok && k < pt.size(); ++k) ok = pt[k].is_number();
                if (!ok) {
                    o.Error(field, "expected [x, y] or [x, y, z]");
                    // A bad point is left out, so later points move up in pathArray; the error
                    // names the index as authored.
                    continue;
                }
                p.pathArray.push_back(
                    {pt[0].get<float>(), pt[1].get<float>(), pt.size() == 3 ? pt[2].get<float>() : 0.0f});
            }
        }
    }
    o.Field("isClosePath", p.isClosePath, false);
    p.pathType =
        ReadName(o, "pathType", engine::PathType::CatmullRom,
                 {{"Linear", engine::PathType::Linear}, {"CatmullRom", engine::PathType::CatmullRom}});
    p.pathMode = ReadName(o, "pathMode", engine::PathMode::TopDown2D,
                          {{"TopDown2D", engine::PathMode::TopDown2D}, {"Full3D", engine::PathMode::Full3D}});
    std::string ease = o.Get<std::string>("easeType", std::string("Linear"));
    // Custom is handled before the parse because it is no ease of the library but a switch to
    // easeCurve; easeType then keeps its Linear default.
    if (ease == "Custom") {
        p.useEaseCurve = true;
        p.easeCurve = ReadEaseCurve(o);
    } else if (!engine::Easing::TryParse(ease, &p.easeType)) {
        o.Error("easeType", "\"" + ease + "\" is not an ease of the tweening library (or Custom)");
    }
    o.Field("loopValue", p.loopValue, 1);
    if (p.loopValue == 0 || p.loopValue < -1) o.Error("loopValue", "must be -1 (endless) or at least 1");
    p.loopType = ReadName(o, "loopType", engine::LoopType::Restart,
                          {{"Restart", engine::LoopType::Restart},
                           {"Yoyo", engine::LoopType::Yoyo},
                           {"Incremental", engine::LoopType::Incremental}});
    return p;
}
