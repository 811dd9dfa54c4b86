/*
 * Keeps the current tutorial step's targets in front and puts them back afterwards. UpdateObjects
 * drives it: it reverses the previous step, builds battle-field targets, then looks up the objects
 * listed in the popup's config and moves them forward. Canvas sorting is changed a frame later by
 * a coroutine, so the originals are kept in LastPosition, LastOrder and LastLayer, and currentObjs
 * says which objects are still forward. The static queries read the popup panel and the saved
 * profile, with fixed fallback values when these are missing.
 */
#include "game/ui/TutorialHelper.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/config/ConfigManager.h"
#include "game/config/TutSystemConfig.h"
#include "game/data/TutorialData.h"
#include "game/data/UserProfile.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PopupTutorial.h"
#include "game/ui/TutObjective.h"

namespace {

// A missing manager, a missing panel and a panel of another type all give nullptr, which the
// callers treat as no tutorial popup.
PopupTutorial* Popup() {
    GUIManager* gui = GUIManager::Peek();
    return gui ? dynamic_cast<PopupTutorial*>(gui->GetPanel(UI_PANEL::PopupTutorial)) : nullptr;
}

int MaxStep(Tutorial tut) {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->TutSystemCfg ? cfg->TutSystemCfg->GetTutMaxStep(tut) : 0;
}

// Ids that stay on the battle field: moved forward only, never raised.
bool OnField(TutObj id) {
    switch (id) {
        case TutObj::Novice1_1:
        case TutObj::Novice1_2:
        case TutObj::Ship:
        case TutObj::Novice2_1:
        case TutObj::Novice10_1:
        case TutObj::Novice10_2:
            return true;
        default:
            return false;
    }
}

constexpr int kRaisedOrder = 55;

}  // namespace

Tutorial TutorialHelper::ShowingTut() {
    const PopupTutorial* popup = Popup();
    return popup ? popup->CurrentTutorial : Tutorial::NONE;
}

int TutorialHelper::ShowingStep() {
    const PopupTutorial* popup = Popup();
    return popup ? popup->CurrentStep : -1;
}

bool TutorialHelper::IsShowingTut() {
    GUIManager* gui = GUIManager::Peek();
    const UIPanel* popup = gui ? gui->GetPanel(UI_PANEL::PopupTutorial) : nullptr;
    return popup && popup->gameObject()->activeInHierarchy();
}

bool TutorialHelper::IsDone(Tutorial tut) {
    const UserProfile* user = UserProfile::Peek();
    if (!user || !user->TutData) return false;
    auto it = user->TutData->Data.find(tut);
    return it != user->TutData->Data.end() && it->second >= MaxStep(tut);
}

int TutorialHelper::CurrentMaxStep() {
    return MaxStep(ShowingTut());
}

int TutorialHelper::GetLastStep(Tutorial tut) {
    const UserProfile* user = UserProfile::Peek();
    if (!user || !user->TutData) return 0;
    auto it = user->TutData->Data.find(tut);
    // A saved 3 resumes at 4; a saved 0 counts like no entry and starts at 0.
    return it != user->TutData->Data.end() && it->second > 0 ? it->second + 1 : 0;
}

void TutorialHelper::DismissTutorial() {
    if (!Popup()) return;
    if (GUIManager* gui = GUIManager::Peek()) gui->DismissPanelByID(UI_PANEL::PopupTutorial);
}

engine::GameObject* TutorialHelper::TryFindTutObj(TutObj id) {
    for (TutObjective* t : engine::Object::FindObjectsOfType<TutObjective>())
        if (t->Type == id) return t->gameObject();
    return nullptr;
}

void TutorialHelper::Register(TutObj id, engine::GameObject* go) {
    TutObjs[id] = go;
}

engine::GameObject* TutorialHelper::Target(TutObj id) {
    auto it = TutObjs.find(id);
    if (it != TutObjs.end() && it->second) return it->second.get();
    engine::GameObject* found = TryFindTutObj(id);
    // Kept so that later calls skip the scene search while the object lives.
    if (found) Register(id, found);
    return found;
}

// Picks novices for the three steps that point at units on the field; other steps need nothing
// here and return true. The two steps that need a pair return false before registering anything
// when fewer than two novices fit, so the loops over ids can index the list without a further
// check.
bool TutorialHelper::BuildFieldTargets(Tutorial tut, int step) {
    std::vector<std::pair<HERO, engine::GameObject*>> novices;
    if (FieldNovices) novices = FieldNovices();
    auto mark = [](engine::GameObject* go) {
        if (MarkNovice && go) MarkNovice(go);
    };
    auto registered = [this](TutObj id) {
        auto it = TutObjs.find(id);
        return it != TutObjs.end() && it->second;
    };
    if (tut == Tutorial::DispatchAndMerge && step == 7) {
        if (novices.size() < 2) return false;
        const TutObj ids[] = {TutObj::Novice1_1, TutObj::Novice1_2};
        for (int i = 0; i < 2; ++i) {
            // An id whose object still lives keeps it, so repeating the step neither swaps the
            // target nor marks another novice.
            if (registered(ids[i])) continue;
            Register(ids[i], novices[i].second);
            mark(novices[i].second);
        }
    } else if (tut == Tutorial::DoubleTapMerge && step == 12) {
        auto it = std::find_if(novices.begin(), novices.end(),
                               [](const auto& n) { return n.first == HERO::NOVICE2; });
        engine::GameObject* novice = it != novices.end() ? it->second : nullptr;
        mark(novice);
        if (!registered(TutObj::Novice2_1)) Register(TutObj::Novice2_1, novice);
    } else if (tut == Tutorial::FirstHero && step == 2) {
        std::vector<engine::GameObject*> tens;
        for (const auto& n : novices)
            if (n.first == HERO::NOVICE10 && tens.size() < 2) tens.push_back(n.second);
        if (tens.size() < 2) return false;
        const TutObj ids[] = {TutObj::Novice10_1, TutObj::Novice10_2};
        for (int i = 0; i < 2; ++i) {
            if (registered(ids[i])) continue;
            Register(ids[i], tens[i]);
            mark(tens[i]);
        }
    }
    return true;
}

bool TutorialHelper::UpdateObjects() {
    PopupTutorial* popup = Popup();
    if (!popup) return true;
    // Must come before MoveForward: an object used by both steps would otherwise have its forward
    // z of -10 saved as its original position.
    ReverseAllCurrentObj();
    if (!BuildFieldTargets(popup->CurrentTutorial, popup->CurrentStep)) return false;
    if (!popup->CurrentCfg) return true;
    for (TutObj id : popup->CurrentCfg->ListObject) {
        engine::GameObject* go = Target(id);
        if (!go) continue;  // neither registered nor in the scene: the step still shows
        MoveForward(go, id);
        if (id == TutObj::NONE) break;
    }
    return true;
}

// Saves the local position before changing z, as ReverseAllCurrentObj needs it. Battle-field
// objects and NONE stop after the move; the others get a canvas and raycaster if they lack them,
// and are raised a frame later.
void TutorialHelper::MoveForward(engine::GameObject* go, TutObj id) {
    engine::Transform* t = go->transform();
    LastPosition[go->GetInstanceID()] = t->localPosition();
    engine::Vector3 p = t->localPosition();
    p.z = -10.0f;
    t->SetLocalPosition(p);
    currentObjs.emplace_back(go);
    if (id == TutObj::NONE || OnField(id)) return;
    if (!go->activeSelf()) go->SetActive(true);
    if (!go->GetComponent<engine::ui::Canvas>()) go->AddComponent<engine::ui::Canvas>();
    if (!go->GetComponent<engine::ui::GraphicRaycaster>()) go->AddComponent<engine::ui::GraphicRaycaster>();
    StartRoutine(RaiseNextFrame(go));
}

engine::Routine TutorialHelper::RaiseNextFrame(engine::Ref<engine::GameObject> go) {
    co_await engine::NextFrame();
    if (!go) co_return;
    // Put back already (the step changed within the frame): nothing to raise.
    if (std::none_of(currentObjs.begin(), currentObjs.end(),
                     [&](const auto& o) { return o.get() == go.get(); }))
        co_return;
    auto* canvas = go->GetComponent<engine::ui::Canvas>();
    if (!canvas) co_return;
    const int id = canvas->GetInstanceID();
    // The originals are recorded before the override. An entry here also tells
    // ReverseAllCurrentObj and RestoreNextFrame that the canvas is raised.
    LastOrder[id] = canvas->sortingOrder();
    LastLayer[id] = canvas->sortingLayerName();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI");
    canvas->SetSortingOrder(kRaisedOrder);
}

// Takes the list apart from the back and skips destroyed objects. Sorting is restored only if the
// raise has run, that is, if both maps hold the canvas. An object reversed before that gets just
// its position back, and RaiseNextFrame then leaves it alone unless it was moved forward again.
void TutorialHelper::ReverseAllCurrentObj() {
    while (!currentObjs.empty()) {
        engine::Ref<engine::GameObject> go = currentObjs.back();
        currentObjs.pop_back();
        if (!go) continue;
        if (auto* canvas = go->GetComponent<engine::ui::Canvas>()) {
            const int id = canvas->GetInstanceID();
            auto order = LastOrder.find(id);
            auto layer = LastLayer.find(id);
            if (order != LastOrder.end() && layer != LastLayer.end()) {
                canvas->SetSortingOrder(order->second);
                canvas->SetSortingLayerName(layer->second);
                canvas->SetOverrideSorting(false);
                // The routine takes the layer name by value, since the map entry it comes from is
                // erased right below.
                StartRoutine(RestoreNextFrame(go, order->second, layer->second));
                LastOrder.erase(order);
                LastLayer.erase(layer);
            }
        }
        if (auto pos = LastPosition.find(go->GetInstanceID()); pos != LastPosition.end()) {
            go->transform()->SetLocalPosition(pos->second);
            LastPosition.erase(pos);
        }
    }
}

// Writes the originals a second time after a frame. When a step change raises the same object
// again, both routines wait one frame and either order works: a restore that runs first leaves the
// originals for the raise to save, and one that runs second finds the LastOrder entry and skips
// the writes.
engine::Routine TutorialHelper::RestoreNextFrame(engine::Ref<engine::GameObject> go, int order,
                                                 std::string layer) {
    co_await engine::NextFrame();
    if (!go) co_return;
    const bool wasActive = go->activeSelf();
    // An inactive object is switched on for the writes and off again below, so it ends up as it
    // was.
    if (!wasActive) go->SetActive(true);
    if (auto* canvas = go->GetComponent<engine::ui::Canvas>()) {
        // A raise of the same object since then wins.
        if (!LastOrder.count(canvas->GetInstanceID())) {
            canvas->SetSortingOrder(order);
            canvas->SetSortingLayerName(layer);
            canvas->SetOverrideSorting(false);
        }
    }
    if (!wasActive) go->SetActive(false);
}

void TutorialHelper::CheckNextTut() {
    switch (ShowingTut()) {
        case Tutorial::NONE:
        case Tutorial::DispatchAndMerge:
        case Tutorial::LevelUpAcademy:
        case Tutorial::DoubleTapMerge:
        case Tutorial::FirstHero:
        case Tutorial::FirstAutoPlay:
            StartRoutine(ChainAfterDelay());
            return;
        default:
            return;
    }
}

// The showing tutorial is read after the wait, so a change during it counts. The successor is the
// next enum value, which makes the order of Tutorial part of the chain; reaching TOTAL shows
// nothing.
engine::Routine TutorialHelper::ChainAfterDelay() {
    co_await engine::Wait(0.05);
    const Tutorial next = static_cast<Tutorial>(static_cast<int>(ShowingTut()) + 1);
    if (next != Tutorial::TOTAL) PopupTutorial::Show(next, 0);
}
