#pragma once

namespace engine {
class GameObject;
}

// A lightning effect that joins two objects.
class ISetPosLightning {
  public:
    virtual ~ISetPosLightning() = default;
    virtual void SetPosLightning(engine::GameObject* go1, engine::GameObject* go2) = 0;
};
