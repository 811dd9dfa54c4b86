/*
 * Turns what the screen shows into injected taps, drags and text, one gesture at a time. The hook
 * set by Install runs OnFrame, which either advances the stored gesture through Continue or, once
 * nextLookAt_ has passed, takes a PlayerSight and offers it to the rounds in order. The first
 * round that returns a gesture hands it to Begin, and the remaining rounds are not asked. Rounds
 * can keep state between looks in Memory and Note.
 */
#include "game/launch/ScriptedPlayer.h"

#include <cstdio>
#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "game/launch/PlayerRounds.h"
#include "game/launch/PlayerSight.h"

namespace {

constexpr int kDragFrames = 10;
ScriptedPlayer* gCurrent = nullptr;

int NovicesShown(const PlayerSight& sight) {
    return static_cast<int>(sight.Field("Novice_").size());
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(std::uint64_t seed) : random_(seed) {
    startedAt_ = engine::Time::unscaledTime();
    // MS_PLAYER_TRACE=1: each action in the log, with the round that chose it.
    const char* trace = std::getenv("MS_PLAYER_TRACE");
    // Unset, empty or a value starting with 0 turns tracing off; 2 passes this test as well, so it
    // logs both looks and actions.
    trace_ = trace && *trace && *trace != '0';
    traceSight_ = trace && *trace == '2';
}

ScriptedPlayer* ScriptedPlayer::Install(engine::Application& app, std::uint64_t seed) {
    // Lives as long as the process: the hook outlives no player.
    static std::unique_ptr<ScriptedPlayer> kept;
    kept = std::make_unique<ScriptedPlayer>(seed);
    ScriptedPlayer* player = kept.get();
    gCurrent = player;
    // Stop and a later Install change gCurrent but leave this hook registered, so the comparison
    // is what silences it.
    app.AddHook(engine::FramePhase::PostLateUpdate, [player] {
        if (gCurrent == player) player->OnFrame();
    });
    return player;
}

ScriptedPlayer* ScriptedPlayer::Current() {
    return gCurrent;
}

void ScriptedPlayer::Stop() {
    gCurrent = nullptr;
}

double& ScriptedPlayer::Memory(std::string_view key) {
    auto it = memory_.find(key);
    // Map nodes do not move, so the returned reference stays good while other keys are added.
    if (it == memory_.end()) it = memory_.emplace(std::string(key), 0.0).first;
    return it->second;
}

std::string& ScriptedPlayer::Note(std::string_view key) {
    auto it = notes_.find(key);
    if (it == notes_.end()) it = notes_.emplace(std::string(key), std::string()).first;
    return it->second;
}

double ScriptedPlayer::Now() const {
    return engine::Time::unscaledTime() - startedAt_;
}

void ScriptedPlayer::OnFrame() {
    if (gesture_) {
        Continue();
        return;
    }
    // The wait runs from the last look, not from the gesture's end, so a drag that outlasts it is
    // followed by a look on the next frame.
    if (Now() < nextLookAt_) return;
    // A person looks again a little after each action.
    nextLookAt_ = Now() + random_.Range(0.3f, 0.8f);
    const PlayerSight sight = PlayerSight::Look();
    ++counts_.looks;
    if (traceSight_) {
        std::string seen;
        for (const PlayerSight::Seen& b : sight.buttons) seen += " [" + b.name + "]";
        for (const PlayerSight::Seen& f : sight.field)
            seen += fmt::format(" {}@{:.0f},{:.0f}", f.name, f.at.x, f.at.y);
        if (sight.arrowTip) seen += fmt::format(" arrow@{:.0f},{:.0f}", sight.arrowTip->x, sight.arrowTip->y);
        engine::Log(fmt::format("player {:.1f}s sees:{}", Now(), seen));
    }
    // Settles the last merge drag before a round can start another: 5 novices before and 4 now
    // count as one merge, 5 and 5 as none. -1 means no drag is pending.
    if (unitsBeforeMerge_ >= 0) {
        if (NovicesShown(sight) < unitsBeforeMerge_) ++counts_.merges;
        unitsBeforeMerge_ = -1;
    }
    for (const PlayerRound& round : PlayerRounds::All()) {
        std::optional<PlayerGesture> g = round.play(sight, *this);
        if (!g) continue;
        lastRound_ = round.name;
        if (trace_)
            engine::Log(fmt::format("player {:.1f}s: {} {} ({:.0f}, {:.0f})", Now(), round.name,
                                    g->kind == PlayerGesture::Kind::Drag ? "drags" : "taps", g->from.x,
                                    g->from.y));
        if (round.name == "merge") unitsBeforeMerge_ = NovicesShown(sight);
        Begin(*g);
        return;
    }
}

void ScriptedPlayer::Begin(const PlayerGesture& g) {
    if (g.kind != PlayerGesture::Kind::Drag) {
        ++counts_.taps;
        engine::ui::Input::InjectTap(g.from);
        // The text follows once the tap has focused the field.
        if (g.kind == PlayerGesture::Kind::Type) {
            gesture_ = g;
            gestureFrame_ = 0;
        }
        return;
    }
    ++counts_.drags;
    gesture_ = g;
    gestureFrame_ = 0;
    engine::ui::Input::InjectPointerDown(g.from);
}

void ScriptedPlayer::Continue() {
    const PlayerGesture& g = *gesture_;
    ++gestureFrame_;
    if (g.kind == PlayerGesture::Kind::Type) {
        // Begin tapped at frame 0, so two frames pass and the text goes in on the third.
        if (gestureFrame_ < 3) return;
        engine::ui::Input::InjectText(g.text);
        gesture_.reset();
        return;
    }
    if (gestureFrame_ <= kDragFrames) {
        // k climbs from 0.1 to 1 over ten frames: a drag from x 100 to x 300 is at 200 on the
        // fifth. The pointer lifts on the eleventh.
        const float k = static_cast<float>(gestureFrame_) / kDragFrames;
        engine::ui::Input::InjectPointerMove(g.from + (g.to - g.from) * k);
        return;
    }
    engine::ui::Input::InjectPointerUp(g.to);
    gesture_.reset();
}
