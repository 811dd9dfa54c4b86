/*
 * Collects injected input in a queue and turns it into frame state at one point, BeginFrame(). The
 * Inject functions only append to the queue, and the getters read what the last BeginFrame() left,
 * so readers within a frame agree. Down and up flags, pointer events and typed text last one
 * frame, while held flags and positions carry over until a later event changes them.
 */
#include "engine/ui/Input.h"

#include <array>
#include <map>
#include <set>

#include "engine/platform/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {
// down and up mark changes within the frame, held is the state after them. A held key released and
// pressed again in one batch ends with all three set.
struct Flags {
    bool held = false;
    bool down = false;
    bool up = false;
};

// An entry stays in the map after release so its last position can still be read; that is why
// touchCount() counts held flags, not entries.
struct Pointer {
    Flags flags;
    Vector2 position;
};

enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Text };

// Key events use key, pointer events use pointerId and position, and Text uses text; the other
// fields keep their defaults.
struct Queued {
    Kind kind;
    KeyCode key = KeyCode::None;
    int pointerId = 0;
    Vector2 position;
    std::string text;
};

struct State {
    std::array<Flags, static_cast<std::size_t>(KeyCode::Count)> keys{};
    std::map<int, Pointer> pointers;
    std::vector<Input::PointerEvent> events;
    std::string text;
    std::vector<Queued> queue;
};

State& S() {
    static State s;
    return s;
}

// Gives nullptr for values outside the table; the getters then answer false and BeginFrame() skips
// the event.
Flags* KeyFlags(KeyCode k) {
    const int i = static_cast<int>(k);
    if (i <= 0 || i >= static_cast<int>(KeyCode::Count)) return nullptr;
    return &S().keys[static_cast<std::size_t>(i)];
}

Queued Make(Kind kind, KeyCode key, int id = 0, Vector2 pos = {}, std::string text = {}) {
    Queued q;
    q.kind = kind;
    q.key = key;
    q.pointerId = id;
    q.position = pos;
    q.text = std::move(text);
    return q;
}

void Push(Queued q) {
    S().queue.push_back(std::move(q));
    EventSystem::Ensure();  // someone has to apply it at the next frame
}
}  // namespace

bool Input::GetKey(KeyCode k) {
    const Flags* f = KeyFlags(k);
    return f && (f->held || f->down);
}

bool Input::GetKeyDown(KeyCode k) {
    const Flags* f = KeyFlags(k);
    return f && f->down;
}

bool Input::GetKeyUp(KeyCode k) {
    const Flags* f = KeyFlags(k);
    return f && f->up;
}

bool Input::anyKey() {
    for (const Flags& f : S().keys)
        if (f.held || f.down) return true;
    for (const auto& [id, p] : S().pointers)
        if (p.flags.held || p.flags.down) return true;
    return false;
}

bool Input::anyKeyDown() {
    for (const Flags& f : S().keys)
        if (f.down) return true;
    for (const auto& [id, p] : S().pointers)
        if (p.flags.down) return true;
    return false;
}

bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    auto it = S().pointers.find(0);
    return it != S().pointers.end() && (it->second.flags.held || it->second.flags.down);
}

bool Input::GetMouseButtonDown(int button) {
    if (button != 0) return false;
    auto it = S().pointers.find(0);
    return it != S().pointers.end() && it->second.flags.down;
}

bool Input::GetMouseButtonUp(int button) {
    if (button != 0) return false;
    auto it = S().pointers.find(0);
    return it != S().pointers.end() && it->second.flags.up;
}

// A default Vector2 until pointer 0 has had its first event.
Vector2 Input::mousePosition() {
    auto it = S().pointers.find(0);
    return it == S().pointers.end() ? Vector2{} : it->second.position;
}

int Input::touchCount() {
    int n = 0;
    for (const auto& [id, p] : S().pointers) n += p.flags.held ? 1 : 0;
    return n;
}

bool Input::GetPointerPosition(int pointerId, Vector2* out) {
    auto it = S().pointers.find(pointerId);
    if (it == S().pointers.end()) return false;
    // A null out is allowed, for asking only whether the pointer was ever seen.
    if (out) *out = it->second.position;
    return true;
}

const std::string& Input::inputString() {
    // This is the live buffer, which the next BeginFrame() clears; copy it to keep the text
    // longer.
    return S().text;
}

void Input::InjectKeyDown(KeyCode k) {
    Push(Make(Kind::KeyDown, k));
}
void Input::InjectKeyUp(KeyCode k) {
    Push(Make(Kind::KeyUp, k));
}

void Input::InjectKeyPress(KeyCode k) {
    // Both events normally land in one batch, and BeginFrame() then delays the release by a frame.
    InjectKeyDown(k);
    InjectKeyUp(k);
}

void Input::InjectPointerDown(Vector2 p, int id) {
    Push(Make(Kind::PointerDown, KeyCode::None, id, p));
}
void Input::InjectPointerMove(Vector2 p, int id) {
    Push(Make(Kind::PointerMove, KeyCode::None, id, p));
}
void Input::InjectPointerUp(Vector2 p, int id) {
    Push(Make(Kind::PointerUp, KeyCode::None, id, p));
}

void Input::InjectTap(Vector2 p, int id) {
    InjectPointerDown(p, id);
    InjectPointerUp(p, id);
}

void Input::InjectText(std::string_view text) {
    int dropped = 0;
    std::string clean = utf8::Sanitize(text, &dropped);
    if (dropped > 0)
        Logf(LogLevel::Warning, "Input: {} invalid UTF-8 bytes dropped from typed text", dropped);
    // Text with nothing left after cleaning is not queued.
    if (!clean.empty()) Push(Make(Kind::Text, KeyCode::None, 0, {}, std::move(clean)));
}

const std::vector<Input::PointerEvent>& Input::pointerEventsThisFrame() {
    return S().events;
}

// Call it once per frame, before anything reads input: a second call would clear the down and up
// flags, the events and the text before readers saw them.
void Input::BeginFrame() {
    State& s = S();
    for (Flags& f : s.keys) f.down = f.up = false;
    for (auto it = s.pointers.begin(); it != s.pointers.end(); ++it)
        it->second.flags.down = it->second.flags.up = false;
    s.events.clear();
    s.text.clear();

    std::vector<Queued> pending;
    // Taking the batch out first leaves the queue empty, so events held back below go to its
    // front, ahead of later injections, and the loop never walks a vector that is growing.
    pending.swap(s.queue);
    // A release right after a press in the same batch waits a frame, and so
    // does everything after it for that key or pointer, keeping the order.
    std::set<int> keyDownNow, keyHeldBack, ptrDownNow, ptrHeldBack;
    for (Queued& q : pending) {
        switch (q.kind) {
            case Kind::KeyDown:
            case Kind::KeyUp: {
                Flags* f = KeyFlags(q.key);
                if (!f) break;
                const int k = static_cast<int>(q.key);
                // Press, release, press of one key in a single batch: the first press applies now,
                // the release waits, and the second press waits because the key is already held
                // back. The next frame applies both, setting up and down and leaving the key held.
                if (keyHeldBack.count(k) || (q.kind == Kind::KeyUp && keyDownNow.count(k))) {
                    keyHeldBack.insert(k);
                    s.queue.push_back(std::move(q));
                    break;
                }
                if (q.kind == Kind::KeyDown) {
                    // A repeated press of a held key does not set down again, yet it still enters
                    // keyDownNow, so a release after it in this batch waits a frame.
                    if (!f->held) f->down = true;
                    f->held = true;
                    keyDownNow.insert(k);
                } else if (f->held) {
                    f->held = false;
                    f->up = true;
                }
                break;
            }
            case Kind::PointerDown:
            case Kind::PointerMove:
            case Kind::PointerUp: {
                const int id = q.pointerId;
                if (ptrHeldBack.count(id) || (q.kind == Kind::PointerUp && ptrDownNow.count(id))) {
                    ptrHeldBack.insert(id);
                    s.queue.push_back(std::move(q));
                    break;
                }
                Pointer& p = s.pointers[id];
                // Stored before the held checks, so hovering moves and ignored presses or releases
                // still update the position.
                p.position = q.position;
                PointerPhase phase = PointerPhase::Move;
                if (q.kind == Kind::PointerDown) {
                    // Leaving before ptrDownNow is filled means a release after a repeated press
                    // still applies this frame, unlike for keys.
                    if (p.flags.held) break;  // already down: a repeated press is ignored
                    p.flags.held = p.flags.down = true;
                    ptrDownNow.insert(id);
                    phase = PointerPhase::Down;
                } else if (q.kind == Kind::PointerUp) {
                    // A release without a press sets no flag and sends no event.
                    if (!p.flags.held) break;
                    p.flags.held = false;
                    p.flags.up = true;
                    phase = PointerPhase::Up;
                } else if (!p.flags.held) {
                    break;  // hovering: nothing for the UI
                }
                s.events.push_back(PointerEvent{id, phase, q.position});
                break;
            }
            case Kind::Text:
                // Several injections in one batch join in order. Text is never held back, so it
                // can arrive a frame before a delayed key event queued ahead of it.
                s.text += q.text;
                break;
        }
    }
}

void Input::Reset() {
    State& s = S();
    // Held keys and pointers are dropped without an up flag or an Up event, so code waiting for a
    // release will not see one.
    s = State{};
}

}  // namespace engine::ui
