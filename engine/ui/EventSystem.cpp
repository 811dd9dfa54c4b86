/*
 * Turns the pointer events of a frame into handler calls on UI objects. The newest live system is
 * the current one: its input hook begins the input frame, then its Update replays the events as
 * presses, moves and releases and finally checks for holds. Each pointer has an entry in pointers_
 * from press to release, which remembers the objects that took the press, the drag and the hold.
 * Targets come from raycasts against the canvas draw list, and Tap and TapAt send a scripted press
 * and release through the same steps.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
std::vector<Ref<EventSystem>> gSystems;  // newest last
// Scripted taps use a pointer of their own, so a finger held down is not disturbed.
constexpr int kScriptedPointer = 1000;

// A component that is not a Behaviour has no enabled switch, so being alive is enough.
bool Usable(Component* c) {
    if (!c->IsAlive()) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
    return true;
}

template <typename I>
bool HasHandler(const GameObject* go) {
    for (const auto& c : go->components())
        if (dynamic_cast<I*>(c.get()) && Usable(c.get())) return true;
    return false;
}

// The nearest object, from go upward, with a live handler of I.
template <typename I>
GameObject* FindHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->IsAlive() && HasHandler<I>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Calls fn on every live handler of I on go; handlers may change the object.
template <typename I, typename F>
void Send(GameObject* go, F&& fn) {
    if (!go || !go->IsAlive()) return;
    // Collected before any call, because a handler may add or remove components and break a loop
    // over them. The second check below skips a target that an earlier handler destroyed or
    // disabled.
    std::vector<std::pair<I*, Ref<Component>>> targets;
    for (const auto& c : go->components())
        if (auto* h = dynamic_cast<I*>(c.get()); h && Usable(c.get()))
            targets.emplace_back(h, Ref<Component>(c.get()));
    for (auto& [h, ref] : targets)
        if (ref && Usable(ref.get())) fn(*h);
}

bool Listed(const EventSystem* es) {
    for (const Ref<EventSystem>& r : gSystems)
        if (r.get() == es) return true;
    return false;
}
}  // namespace

// Before every other behaviour: UI notices of this frame's input come first.
EventSystem::EventSystem() {
    SetExecutionOrder(-1000);
}

EventSystem* EventSystem::current() {
    // References to destroyed systems turn null and are dropped here, so the last entry is a live
    // one.
    std::erase_if(gSystems, [](const Ref<EventSystem>& r) { return !r; });
    return gSystems.empty() ? nullptr : gSystems.back().get();
}

EventSystem* EventSystem::Ensure() {
    if (EventSystem* es = current()) return es;
    if (!Application::Current()) return nullptr;
    GameObject* go = GameObject::Create("EventSystem");
    if (!go) return nullptr;
    DontDestroyOnLoad(go);
    EventSystem* es = go->AddComponent<EventSystem>();
    // Inside a build, enabling waits for its end; the system is needed now.
    if (!Listed(es)) gSystems.emplace_back(es);
    return es;
}

void EventSystem::OnEnable() {
    if (!Listed(this)) gSystems.emplace_back(this);
    if (Application* app = Application::Current())
        inputHook_ = app->AddHook(FramePhase::Input, [this] {
            // Every enabled system adds a hook, but the input frame must begin once, so the others
            // do nothing.
            if (current() == this) Input::BeginFrame();
        });
}

void EventSystem::OnDisable() {
    if (inputHook_)
        if (Application* app = Application::Current()) app->RemoveHook(inputHook_);
    // Zero stands for no hook, which keeps a second disable from removing it again.
    inputHook_ = 0;
    std::erase_if(gSystems, [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
    // Presses in progress are dropped without a release or end-of-drag call.
    pointers_.clear();
    if (gSystems.empty()) Input::Reset();
}

void EventSystem::Update() {
    // Several systems handling the same events would send each click more than once.
    if (current() != this) return;
    // A copy: handlers may open panels that raycast, never inject into this frame.
    const std::vector<Input::PointerEvent> events = Input::pointerEventsThisFrame();
    for (const Input::PointerEvent& e : events) {
        switch (e.phase) {
            case Input::PointerPhase::Down:
                ProcessPointerDown(e.pointerId, e.position);
                break;
            case Input::PointerPhase::Move:
                ProcessPointerMove(e.pointerId, e.position);
                break;
            case Input::PointerPhase::Up:
                ProcessPointerUp(e.pointerId, e.position);
                break;
        }
    }
    // Runs after the events, so a release or drag from this frame cancels a hold that would now be
    // due.
    ProcessHolds();
}

namespace {

bool Hits(const DrawItem& d, Vector2 screenPoint) {
    // The flags come first because they are cheaper than the geometry tests. The screen point can
    // serve as a world point below because raycastable is set just for screen-space units, whose
    // world space is screen pixels.
    if (!d.raycastable || !d.blocksRaycasts || !d.graphic->raycastTarget()) return false;
    if (d.clipped && !d.clipRect.Contains(screenPoint)) return false;
    const RectTransform* r = d.graphic->rectTransform();
    return r && r->ContainsWorldPoint(screenPoint);
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> out;
    const std::vector<DrawItem> items = Canvas::CollectDrawList();
    // Reads the drawing order backwards, so the topmost graphic comes first and gets index 0.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const DrawItem& d = *it;
        if (!Hits(d, screenPoint)) continue;
        out.push_back(
            RaycastResult{d.graphic->gameObject(), d.graphic, d.unit, static_cast<int>(out.size())});
    }
    return out;
}

std::vector<GameObject*> EventSystem::RaycastTops(const std::vector<Vector2>& screenPoints) {
    std::vector<GameObject*> out(screenPoints.size(), nullptr);
    if (screenPoints.empty()) return out;
    // One draw list serves all the points, which saves a walk of the whole UI per point. A point
    // that hits nothing keeps its null entry.
    const std::vector<DrawItem> items = Canvas::CollectDrawList();
    for (std::size_t i = 0; i < screenPoints.size(); ++i)
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (Hits(*it, screenPoints[i])) {
                out[i] = it->graphic->gameObject();
                break;
            }
    return out;
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) {
    std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = selected_.get();
    if (old == go) return;
    // Changed before the old field is closed, so code that runs while it closes already sees the
    // new selection.
    selected_ = go;
    if (old)
        if (auto* field = old->GetComponent<InputField>(); field && field->isFocused())
            field->DeactivateInputField();
}

// An entry exists from press to release only, so this gives null for a pointer that is up. The
// address is that of the stored entry and must not be kept past the release.
const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    const PointerEventData* p = pointer(pointerId);
    // False for a pointer that isn't pressed, even if an element lies under it.
    return p && p->pointerCurrentRaycast;
}

void EventSystem::ProcessPointerDown(int pointerId, Vector2 pos) {
    if (pointers_.count(pointerId)) ProcessPointerUp(pointerId, pos);  // a lost release
    PointerState& p = pointers_[pointerId];
    p.data.pointerId = pointerId;
    p.data.position = p.data.pressPosition = pos;
    p.data.pressTime = Time::unscaledTime();
    p.data.eligibleForClick = true;
    GameObject* hit = RaycastTop(pos);
    p.data.pointerCurrentRaycast = hit;

    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    // The nearest press handler takes the press, wherever the click handlers are; a click handler
    // is looked for only when there is none. ProcessPointerUp later compares this object with the
    // one under the release.
    GameObject* press = down ? down : FindHandler<IPointerClickHandler>(hit);
    // Pressing elsewhere ends the editing of a focused field.
    if (GameObject* sel = selected_.get(); sel && sel != press) SetSelectedGameObject(nullptr);
    p.data.pointerPress = press;
    p.data.pointerDrag = FindHandler<IDragHandler>(hit);
    p.holdHandler = FindHandler<IPointerHoldHandler>(hit);
    // Sent last, so the handler sees the press, drag and raycast targets already filled in.
    if (down) Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
}

void EventSystem::ProcessPointerMove(int pointerId, Vector2 pos) {
    auto it = pointers_.find(pointerId);
    // A move without a press has no entry and is ignored.
    if (it == pointers_.end()) return;
    PointerState& p = it->second;
    // Must come before the position is overwritten: a move from (100, 100) to (103, 104) gives a
    // delta of (3, 4).
    p.data.delta = pos - p.data.position;
    p.data.position = pos;
    p.data.pointerCurrentRaycast = RaycastTop(pos);
    // Measured from where the press began, not from the last move, so many small steps add up to a
    // drag.
    const bool beyond = Vector2::Distance(pos, p.data.pressPosition) >= dragThreshold_;
    if (beyond) p.holdHandler.reset();  // a moving finger is no hold
    if (!p.data.dragging && beyond && p.data.pointerDrag) {
        p.data.dragging = true;
        GameObject* drag = p.data.pointerDrag.get();
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
        // The drag went to another element (a list under a button): the press ends without a click.
        if (GameObject* press = p.data.pointerPress.get(); press && press != drag) {
            Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
            p.data.eligibleForClick = false;
            // Clearing the press keeps the release from sending it OnPointerUp a second time.
            p.data.pointerPress = nullptr;
        }
    }
    // Also true in the move that began the drag, so OnBeginDrag is followed by an OnDrag at once.
    if (p.data.dragging)
        if (GameObject* drag = p.data.pointerDrag.get())
            Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void EventSystem::ProcessPointerUp(int pointerId, Vector2 pos) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // A release may arrive at a new position with no move before it. Handling that as a move first
    // lets a jump beyond the threshold begin its drag, which can also cost the press its click.
    if (pos != it->second.data.position) ProcessPointerMove(pointerId, pos);
    // Looked up again because handlers called by the move may have changed the map and made the
    // iterator stale.
    it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // Moved out: handlers below may press again with the same id.
    PointerState p = std::move(it->second);
    pointers_.erase(it);
    p.data.position = pos;
    // A new raycast, since the UI may have changed since the last move.
    GameObject* hit = RaycastTop(pos);
    p.data.pointerCurrentRaycast = hit;
    GameObject* press = p.data.pointerPress.get();
    if (press) Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    GameObject* clickHere = FindHandler<IPointerClickHandler>(hit);
    // A click needs the release to land on the object that took the press, or on a child with no
    // nearer click handler. A drag handled by the pressed object itself doesn't cancel it; one
    // that went elsewhere has already cleared the press.
    if (press && press == clickHere && p.data.eligibleForClick) {
        ++p.data.clickCount;
        lastClickHandler_ = press;
        Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    }
    // The end of the drag comes last, after the release and the click.
    if (p.data.dragging)
        if (GameObject* drag = p.data.pointerDrag.get())
            Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
}

void EventSystem::ProcessHolds() {
    const double now = Time::unscaledTime();
    // The ids are gathered first, because a hold handler may press or release pointers and change
    // the map. That is also why each id is looked up again below.
    std::vector<int> due;
    // The 1e-9 makes up for rounding, so a press held for exactly holdTime_ is not put off to the
    // next frame.
    for (auto& [id, p] : pointers_)
        if (!p.data.holdSent && !p.data.dragging && p.holdHandler &&
            now - p.data.pressTime + 1e-9 >= holdTime_)
            due.push_back(id);
    for (int id : due) {
        auto it = pointers_.find(id);
        if (it == pointers_.end()) continue;
        PointerState& p = it->second;
        // Set before the call, so a press gets one hold at most, however long it lasts.
        p.data.holdSent = true;
        GameObject* h = p.holdHandler.get();
        Send<IPointerHoldHandler>(h, [&](IPointerHoldHandler& x) { x.OnPointerHold(p.data); });
    }
}

EventSystem::TapResult EventSystem::TapAtInternal(Vector2 point, int pointerId, GameObject* target) {
    TapResult r;
    EventSystem* es = Ensure();
    if (!es) {
        r.error = "no running application";
        return r;
    }
    // Taken before the press, whose handlers may open or close what lies under the point.
    r.hit = RaycastTop(point);
    // ProcessPointerUp fills this in when it sends a click. Clearing it first keeps an earlier
    // click from being reported as this tap's.
    es->lastClickHandler_ = nullptr;
    es->ProcessPointerDown(pointerId, point);
    es->ProcessPointerUp(pointerId, point);
    r.clickHandler = es->lastClickHandler_.get();
    es->lastClickHandler_ = nullptr;
    // Without a target, any click handler that was reached counts as success.
    if (!target) {
        r.clicked = r.clickHandler != nullptr;
        return r;
    }
    // Accepts a handler above or below the target: tapping a label inside a button counts when the
    // button gets the click, and so does tapping a panel when a button within it does.
    if (GameObject* h = r.clickHandler)
        r.clicked = h == target || h->transform()->IsChildOf(target->transform()) ||
                    target->transform()->IsChildOf(h->transform());
    return r;
}

EventSystem::TapResult EventSystem::TapAt(Vector2 screenPoint, int pointerId) {
    // Positions may be out of date after changes made earlier in the frame, so the layout is
    // brought up to date before the point is tested.
    Canvas::ForceUpdateCanvases();
    return TapAtInternal(screenPoint, pointerId, nullptr);
}

EventSystem::TapResult EventSystem::Tap(std::string_view path) {
    GameObject* go = GameObject::Find(path);
    if (!go) {
        TapResult r;
        r.error = "no active object at '" + std::string(path) + "'";
        Logf(LogLevel::Warning, "Tap: {}", r.error);
        return r;
    }
    return Tap(go);
}

EventSystem::TapResult EventSystem::Tap(GameObject* target) {
    TapResult r;
    auto fail = [&r](std::string why) {
        r.error = std::move(why);
        Logf(LogLevel::Warning, "Tap: {}", r.error);
        return r;
    };
    if (!target || !target->IsAlive()) return fail("the object is gone");
    if (!target->activeInHierarchy()) return fail("'" + target->name() + "' is inactive");
    const RectTransform* rt = RectTransform::Of(target->transform());
    if (!rt) return fail("'" + target->name() + "' is not a UI element");
    Canvas::ForceUpdateCanvases();
    // The middle of the part that is not clipped away.
    Rect area = rt->worldRect();
    // Begins at the target, so a mask on the object itself counts too. If a row spans y 0 to 100
    // and the mask begins at 60, the part left is 60 to 100 and the tap lands at 80 instead of the
    // hidden middle at 50.
    for (const Transform* t = target->transform(); t; t = t->parent())
        for (RectMask2D* m : t->gameObject()->GetComponents<RectMask2D>())
            if (m->enabled())
                if (const RectTransform* mr = RectTransform::Of(t)) area = area.Intersect(mr->worldRect());
    // Nothing of the target is visible, so a tap would land on some other element.
    if (area.width <= 0.0f || area.height <= 0.0f)
        return fail("'" + target->name() + "' is scrolled out of view");
    r = TapAtInternal(area.center(), kScriptedPointer, target);
    // A click that went elsewhere is logged but adds no error text, so callers must check clicked
    // as well as error.
    if (!r.clicked)
        Logf(LogLevel::Warning, "Tap: '{}' did not get the click (hit '{}')", target->name(),
             r.hit ? r.hit->name() : std::string("nothing"));
    return r;
}

}  // namespace engine::ui
