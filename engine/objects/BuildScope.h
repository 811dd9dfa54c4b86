#pragma once

namespace engine {

// While one is alive, components added get no Awake / OnEnable; when the
// outermost scope ends they get them in creation order (for objects then
// active in the hierarchy), as after a template or scene build. Main thread.
class BuildScope {
  public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

  private:
    bool active_;
};

}  // namespace engine
