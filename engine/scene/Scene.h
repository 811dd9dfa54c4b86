#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene, by value. The kept objects (DontDestroyOnLoad) live in a
// scene of their own, named "DontDestroyOnLoad", build index -1; objects made
// before any scene load live in "Untitled" (build index -1) until the first load.
struct Scene {
    int handle = -1;  // unique per loaded scene instance; -1 for none
    int buildIndex = -1;
    std::string name;

    bool IsValid() const { return handle >= 0; }
    // True while this instance is loaded.
    bool isLoaded() const;
    // The scene's root objects, in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

}  // namespace engine
