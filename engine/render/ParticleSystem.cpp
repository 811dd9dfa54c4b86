/*
 * Runs a particle emitter as a small state machine (stopped, playing, paused) stepped once per
 * frame by Update. Simulate first ages and moves the living particles, then, if playing, turns
 * elapsed time into bursts and a steady rate. The public calls fan out over Targets and act on
 * each system separately. After anything that may end a system, CheckStopped decides whether the
 * stop notice is due, with played_ making sure it is raised once per run.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/render/IParticleSystemStoppedHandler.h"
#include "engine/time/Time.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    std::vector<ParticleSystem*> out{this};
    // The child search can return this system too; skipping it avoids acting on it twice.
    if (withChildren && gameObject())
        for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (ps != this) out.push_back(ps);
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) ps->PlayOne();
}

void ParticleSystem::PlayOne() {
    if (state_ == State::Playing) return;
    if (state_ == State::Paused) {
        // Returns to the state before the pause, so a system paused while stopped does not start
        // emitting.
        state_ = pausedFrom_;
        return;
    }
    // Xorshift never leaves 0, so the seed must be nonzero; the | 1u guarantees that for the
    // derived one. A later Play continues the same stream.
    if (rng_ == 0) rng_ = settings_.randomSeed ? settings_.randomSeed : (GetInstanceID() * 2654435761u) | 1u;
    state_ = State::Playing;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    nextBurst_ = 0;
    // Arms the stop notice. Particles left from an earlier run are kept.
    played_ = true;
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* ps : Targets(withChildren)) ps->StopOne(behavior);
}

void ParticleSystem::StopOne(StopBehavior behavior) {
    state_ = State::Stopped;
    if (behavior == StopBehavior::StopEmittingAndClear) particles_.clear();
    // With particles still in the air this does nothing yet; Update raises the notice once the
    // last one dies.
    CheckStopped();
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        // Pausing twice would record Paused as the state to return to, and Play could then never
        // resume.
        if (ps->state_ == State::Paused) continue;
        ps->pausedFrom_ = ps->state_;
        ps->state_ = State::Paused;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        ps->particles_.clear();
        ps->CheckStopped();
    }
}

void ParticleSystem::Emit(int count) {
    if (rng_ == 0) rng_ = settings_.randomSeed ? settings_.randomSeed : (GetInstanceID() * 2654435761u) | 1u;
    for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::NextFloat() {
    // xorshift32: cheap, deterministic per system.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the largest result stays below 1.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::EmitOne() {
    // Emission over the cap is dropped, not postponed.
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
    Particle p;
    float spread = (NextFloat() * 2.0f - 1.0f) * settings_.shapeAngle * Mathf::Deg2Rad;
    Vector3 dir(-std::sin(spread), std::cos(spread), 0.0f);  // local up, turned by the spread
    Vector3 offset;
    if (settings_.shapeRadius > 0.0f) {
        float a = NextFloat() * 2.0f * Mathf::PI;
        // The square root spreads points evenly over the disc: a draw of 0.25 lands at half the
        // radius, which encloses a quarter of the area.
        float r = settings_.shapeRadius * std::sqrt(NextFloat());
        offset = Vector3(std::cos(a) * r, std::sin(a) * r, 0.0f);
    }
    if (settings_.worldSpace) {
        const Transform* t = transform();
        p.position = t->TransformPoint(offset);
        dir = t->TransformDirection(dir);
    } else {
        p.position = offset;
    }
    p.velocity = dir * settings_.startSpeed;
    p.lifetime = settings_.startLifetime > 0.0f ? settings_.startLifetime : 0.0001f;
    p.startSize = p.size = settings_.startSize;
    p.startColor = p.color = settings_.startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    // Age and move what is there, then emit: new particles start at age 0.
    std::size_t kept = 0;
    // Compacts in place. kept never passes i, so no unread particle is overwritten and the
    // survivors keep their order.
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity.y -= settings_.gravity * dt;
        p.position += p.velocity * dt;
        float t = p.age / p.lifetime;
        p.size = p.startSize * Mathf::Lerp(1.0f, settings_.endSizeMultiplier, t);
        p.color = settings_.colorOverLifetime ? p.startColor * settings_.colorOverLifetime->Evaluate(t)
                                              : p.startColor;
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    // A stopped system still gets this far, which lets its remaining particles age and die.
    if (state_ != State::Playing) return;
    auto byTime = [](const Burst& a, const Burst& b) { return a.time < b.time; };
    // settings() hands out mutable bursts, so order is checked each step; the nextBurst_ walk
    // relies on it.
    if (!std::is_sorted(settings_.bursts.begin(), settings_.bursts.end(), byTime))
        std::stable_sort(settings_.bursts.begin(), settings_.bursts.end(), byTime);
    // Times from here on exclude the start delay.
    float prev = std::max(time_ - settings_.startDelay, 0.0f);
    time_ += dt;
    float local = time_ - settings_.startDelay;
    if (local < 0.0f) return;
    const float duration = std::max(settings_.duration, 0.001f);
    // One pass per loop the step crosses (bounded, for a huge step on a short loop).
    for (int loops = 0; loops < 1000; ++loops) {
        const float end = std::min(local, duration);
        // Fractions carry over between steps: at rate 10 and dt 0.016 each step adds 0.16, and the
        // first particle comes on the seventh.
        emitDebt_ += settings_.rateOverTime * std::max(end - prev, 0.0f);
        while (nextBurst_ < settings_.bursts.size() && settings_.bursts[nextBurst_].time <= end) {
            for (int i = 0; i < settings_.bursts[nextBurst_].count; ++i) EmitOne();
            ++nextBurst_;
        }
        // With duration 5, a step from 4.9 to 5.2 emits for 0.1 in the first pass, then for 0.2 in
        // the next loop.
        if (local < duration) break;
        if (!settings_.loop) {
            // Particles already owed are still emitted below, since EmitOne does not look at the
            // state.
            state_ = State::Stopped;
            break;
        }
        local -= duration;
        prev = 0.0f;
        nextBurst_ = 0;
    }
    // The delay is added back, so later loops do not wait for it again.
    time_ = settings_.startDelay + local;
    const int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(whole);
    for (int i = 0; i < whole; ++i) EmitOne();
}

void ParticleSystem::CheckStopped() {
    if (played_ && !IsAlive()) {
        // Cleared before the call, so a handler that plays the system again arms a new notice that
        // is not wiped afterwards.
        played_ = false;
        NotifyStopped();
    }
}

void ParticleSystem::NotifyStopped() {
    GameObject* go = gameObject();
    if (!go) return;
    // Handlers may add or remove components, so receivers are gathered first and each Ref is
    // checked again just before its call.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : go->components())
        if (c->IsAlive() && dynamic_cast<IParticleSystemStoppedHandler*>(c.get()))
            receivers.emplace_back(c.get());
    for (const Ref<Component>& r : receivers)
        if (Component* c = r.get())
            dynamic_cast<IParticleSystemStoppedHandler*>(c)->OnParticleSystemStopped();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings_.playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    state_ = State::Stopped;
    particles_.clear();
    // Disarmed, so disabling raises no notice.
    played_ = false;
}

void ParticleSystem::Update() {
    if (state_ == State::Paused) return;
    float dt = settings_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // The speed scales the whole step: ageing, gravity, start delay and emission alike.
    Simulate(dt * settings_.simulationSpeed);
    CheckStopped();
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return settings_.worldSpace ? p.position : transform()->TransformPoint(p.position);
}

Bounds ParticleSystem::bounds() const {
    // Without particles the box falls back to the point at the transform.
    if (particles_.empty()) return Renderer::bounds();
    Bounds b(WorldPosition(particles_.front()), Vector3::zero());
    for (const Particle& p : particles_) b.Encapsulate(WorldPosition(p));
    return b;
}

}  // namespace engine
