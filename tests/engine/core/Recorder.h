#pragma once

#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"

// A behaviour that writes every notice it gets as "<object>.<Notice>" into a
// shared log, so tests can check the order of notices across objects.
class Recorder : public engine::Behaviour {
  public:
    // Empties the log (call in SetUp).
    static void Reset() {
        Log().clear();
        logFixed = false;
    }
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    // The log entries that start with prefix, in order.
    static std::vector<std::string> Only(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& e : Log())
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }

    int updates = 0;
    int fixedUpdates = 0;
    // FixedUpdate is logged only when asked (frames of 1/60 s hit fixed steps unevenly).
    static inline bool logFixed = false;

  protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        ++updates;
        Write("Update");
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (logFixed) Write("FixedUpdate");
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool p) override { Write(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool f) override { Write(f ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Write("Quit"); }

  private:
    void Write(const char* what) { Log().push_back(name() + "." + what); }
};
