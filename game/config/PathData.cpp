#include "game/config/PathData.h"

#include <string>

#include "game/config/ConfigReader.h"

namespace {

// Names of the tweening library's path settings as the patterns spell them.
template <typename E>
E ReadName(ConfigObject& o, const char* key, E fallback,
           std::initializer_list<std::pair<const char*, E>> names) {
    std::string text = o.Get<std::string>(key, std::string());
    if (text.empty()) return fallback;
    for (const auto& [name, value] : names)
        if (text == name) return value;
    std::string known;
    for (const auto& [name, value] : names) known += std::string(known.empty() ? "" : ", ") + name;
    o.Error(key, "\"" + text + "\" is not one of " + known);
    return fallback;
}

}  // namespace

engine::Vector3 ReadVector3(ConfigObject& o, const char* key) {
    std::vector<float> v = o.GetArray<float>(key);
    if (v.size() == 2 || v.size() == 3) return {v[0], v[1], v.size() == 3 ? v[2] : 0.0f};
    o.Error(key, "expected [x, y] or [x, y, z], got " + std::to_string(v.size()) + " numbers");
    return {};
}

engine::PathType PathData::GetPathType() const {
    return pathArray.size() > 1 ? pathType : engine::PathType::Linear;
}

PathData PathData::Read(ConfigObject& o) {
    PathData p;
    p.delay = o.Get<float>("delay", 0.0f);
    if (p.delay < 0) o.Error("delay", "must not be negative");
    if (const nlohmann::json* points = o.Raw("pathArray")) {
        if (!points->is_array()) {
            o.Error("pathArray", "expected an array of points");
        } else {
            for (std::size_t i = 0; i < points->size(); ++i) {
                const nlohmann::json& pt = (*points)[i];
                std::string field = "pathArray[" + std::to_string(i) + "]";
                bool ok = pt.is_array() && (pt.size() == 2 || pt.size() == 3);
                for (std::size_t k = 0; ok && k < pt.size(); ++k) ok = pt[k].is_number();
                if (!ok) {
                    o.Error(field, "expected [x, y] or [x, y, z]");
                    continue;
                }
                p.pathArray.push_back(
                    {pt[0].get<float>(), pt[1].get<float>(), pt.size() == 3 ? pt[2].get<float>() : 0.0f});
            }
        }
    }
    p.isClosePath = o.Get<bool>("isClosePath", false);
    p.pathType =
        ReadName(o, "pathType", engine::PathType::CatmullRom,
                 {{"Linear", engine::PathType::Linear}, {"CatmullRom", engine::PathType::CatmullRom}});
    p.pathMode = ReadName(o, "pathMode", engine::PathMode::TopDown2D,
                          {{"TopDown2D", engine::PathMode::TopDown2D}, {"Full3D", engine::PathMode::Full3D}});
    std::string ease = o.Get<std::string>("easeType", std::string("Linear"));
    if (ease == "Custom") {
        p.useEaseCurve = true;
        std::vector<std::vector<float>> keys = o.GetArray<std::vector<float>>("easeCurve");
        std::vector<engine::Keyframe> frames;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].size() != 2) {
                o.Error("easeCurve[" + std::to_string(i) + "]", "expected [time, value]");
                continue;
            }
            frames.push_back(engine::Keyframe{keys[i][0], keys[i][1]});
        }
        if (frames.size() < 2)
            o.Error("easeCurve", "needs at least two keys");
        else
            p.easeCurve = engine::AnimationCurve(std::move(frames));
    } else if (!engine::Easing::TryParse(ease, &p.easeType)) {
        o.Error("easeType", "\"" + ease + "\" is not an ease of the tweening library (or Custom)");
    }
    p.loopValue = o.Get<int>("loopValue", 1);
    if (p.loopValue == 0 || p.loopValue < -1) o.Error("loopValue", "must be -1 (endless) or at least 1");
    p.loopType = ReadName(o, "loopType", engine::LoopType::Restart,
                          {{"Restart", engine::LoopType::Restart},
                           {"Yoyo", engine::LoopType::Yoyo},
                           {"Incremental", engine::LoopType::Incremental}});
    return p;
}
