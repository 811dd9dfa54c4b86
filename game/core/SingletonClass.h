#pragma once

// A plain object (no scene object) created once, when the class is first
// touched, with T's parameterless constructor; it lives for the process.
template <typename T>
class SingletonClass {
  public:
    static T& Instance() {
        static T instance;
        return instance;
    }

  protected:
    SingletonClass() = default;
};
