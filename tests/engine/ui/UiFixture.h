/*
 * Shared base for the UI tests, plus a component that records pointer notices. The fixture sets
 * the screen size before and after a test, because that size is static state a test may change. A
 * recorder is attached to an element with a pointer to a log owned by the test, and the order of
 * entries then shows the order of dispatch.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/HeadlessApp.h"

// A headless application on the 1920 x 1080 reference screen.
class UiTest : public testing_support::HeadlessTest {
  protected:
    // A derived fixture that overrides this must call it before building a canvas, as layout
    // depends on the screen size.
    void SetUp() override { engine::ui::Screen::SetSize(1920, 1080); }
    void TearDown() override { engine::ui::Screen::SetSize(1920, 1080); }

    // The screen point at the middle of an element.
    static engine::Vector2 CenterOf(engine::GameObject* go) {
        // Uses the rectangle as it stands now. Elements placed by a row need a stepped frame
        // first.
        return engine::ui::RectTransform::Of(go->transform())->worldRect().center();
    }
};

// Writes every pointer notice it receives into a shared log as "<name>.<notice>".
class PointerRecorder : public engine::Behaviour,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IPointerHoldHandler,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler {
  public:
    // The log is borrowed, not owned, and must outlive every notice the component can still
    // receive.
    explicit PointerRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(engine::ui::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::ui::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::ui::PointerEventData&) override { Note("click"); }
    void OnPointerHold(engine::ui::PointerEventData&) override { Note("hold"); }
    void OnBeginDrag(engine::ui::PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(engine::ui::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(engine::ui::PointerEventData&) override { Note("endDrag"); }

  private:
    void Note(const char* what) {
        // Skips an entry just when it is a drag and the last entry is the same one, so down, drag,
        // drag, up is logged as down, drag, up. Other repeats are kept. The empty check comes
        // first because back() needs at least one element.
        if (log_->empty() || log_->back() != name() + "." + what || std::string(what) != "drag")
            log_->push_back(name() + "." + what);
    }
    std::vector<std::string>* log_;
};
