#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A skeletal-animation asset as the engine sees it: a name, skins and named
// animations with their durations and timed events. The bones and meshes
// are the art's concern.
class SkeletonData {
  public:
    struct Event {
        float time = 0.0f;
        std::string name;
        int intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };
    struct Animation {
        std::string name;
        float duration = 0.0f;
        std::vector<Event> events;  // time order
        // Adds an event after those of equal time.
        Animation& AddEvent(Event e);
        Animation& AddEvent(float time, std::string name, int intValue = 0) {
            return AddEvent(Event{time, std::move(name), intValue, 0.0f, {}});
        }
    };

    explicit SkeletonData(std::string name);
    // An asset of one looping-or-not clip: what a view plays when only the
    // asset's name is known.
    static std::shared_ptr<SkeletonData> WithClip(std::string name, std::string clip, float duration);

    const std::string& name() const { return name_; }
    // Adds (or replaces, by name) an animation; negative durations count as 0.
    Animation& AddAnimation(std::string name, float duration);
    const Animation* FindAnimation(std::string_view name) const;
    const std::deque<Animation>& animations() const { return animations_; }

    // "default" is always there.
    void AddSkin(std::string name);
    bool HasSkin(std::string_view name) const;
    const std::vector<std::string>& skins() const { return skins_; }

  private:
    std::string name_;
    std::deque<Animation> animations_;  // stable: track entries point into it
    std::vector<std::string> skins_{"default"};
};

using SkeletonDataPtr = std::shared_ptr<SkeletonData>;

}  // namespace engine
