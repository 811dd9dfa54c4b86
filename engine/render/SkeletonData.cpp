/*
 * Holds the named clips, their timed events and the skin names that playback looks up. Names are
 * unique within clips and within skins, and both are searched linearly. Events stay sorted by time
 * as they are added.
 */
#include "engine/render/SkeletonData.h"

#include <algorithm>

namespace engine {

SkeletonData::Animation& SkeletonData::Animation::AddEvent(Event e) {
    // upper_bound finds the first later event, so with events at 0.2 and 0.5 a new one at 0.2
    // lands between them.
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const Event& x) { return t < x.time; });
    events.insert(at, std::move(e));
    return *this;
}

std::shared_ptr<SkeletonData> SkeletonData::WithClip(std::string name, std::string clip, float duration) {
    auto data = std::make_shared<SkeletonData>(std::move(name));
    data->AddAnimation(std::move(clip), duration);
    return data;
}

SkeletonData::SkeletonData(std::string name) : name_(std::move(name)) {}

SkeletonData::Animation& SkeletonData::AddAnimation(std::string name, float duration) {
    if (duration < 0.0f) duration = 0.0f;
    for (Animation& a : animations_)
        if (a.name == name) {
            // Only the duration changes: the clip keeps its events and its address, so pointers to
            // it stay valid.
            a.duration = duration;
            return a;
        }
    animations_.push_back({std::move(name), duration, {}});
    return animations_.back();
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const Animation& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

void SkeletonData::AddSkin(std::string name) {
    if (!HasSkin(name)) skins_.push_back(std::move(name));
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

}  // namespace engine
