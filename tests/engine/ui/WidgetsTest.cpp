/*
 * Checks the event type that widgets use for callbacks, then toggles, sliders, dropdowns and
 * images. The UIEvent tests run without a UI and cover removing listeners by id, by object and
 * method, and during a call. The widget tests build a canvas, act through taps or direct pointer
 * calls, and compare the widget's value with the events it raised. Out-of-range values are passed
 * in too, to show that widgets clamp them.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

using namespace engine;
using namespace engine::ui;

namespace {

class WidgetsTest : public UiTest {};

// The two Close overloads make &Panel::Close ambiguous on its own, so AddListener has to pick the
// one that fits the event's arguments.
struct Panel {
    int closes = 0;
    int opens = 0;
    virtual ~Panel() = default;
    virtual void Close() { ++closes; }
    void Close(bool) { ++closes; }
};
// Its Close adds 10 where the base adds 1, so the counter tells which of them ran.
struct Popup : Panel {
    void Close() override { closes += 10; }
    void Open() { ++opens; }
};

TEST(UIEvent, AddRemoveByMethodAndRemoveAll) {
    UIEvent<> onClick;
    Popup p;
    int lambdas = 0;
    // Registered through the base class method but called on a Popup, so virtual dispatch gives 10
    // and not 1.
    onClick.AddListener(&p, &Panel::Close);  // the virtual override runs
    onClick.AddListener(&p, &Popup::Open);
    onClick.AddListener(&p, &Popup::Open);  // twice is twice
    const Connection id = onClick.AddListener([&] { ++lambdas; });
    onClick.Invoke();
    EXPECT_EQ(p.closes, 10);
    EXPECT_EQ(p.opens, 2);
    // Removing by object and method takes out both registrations and returns how many there were.
    EXPECT_EQ(onClick.RemoveListener(&p, &Popup::Open), 2);
    EXPECT_TRUE(onClick.RemoveListener(id));
    // The Close listener is still registered, but the Open and lambda counts must stay as they
    // were.
    onClick.Invoke();
    EXPECT_EQ(p.opens, 2);
    EXPECT_EQ(lambdas, 1);
    onClick.RemoveAllListeners();
    EXPECT_EQ(onClick.listenerCount(), 0u);
}

TEST(UIEvent, ListenerRemovingOthersDuringInvoke) {
    UIEvent<int> e;
    std::vector<int> seen;
    // Declared ahead of the first listener, which captures it by reference and reads the id
    // assigned further down.
    Connection second = 0;
    e.AddListener([&](int v) {
        seen.push_back(v);
        e.RemoveListener(second);
        e.AddListener([&](int w) { seen.push_back(w * 100); });
    });
    second = e.AddListener([&](int v) { seen.push_back(-v); });
    // The first listener logs 1, removes the second before its turn, so -1 is missing, and adds a
    // new one that does not run in this pass. Invoke(2) logs 2, then the added listener logs 200.
    // The one added during that second pass stays silent.
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 200}));
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    Builder b = Builder::NewCanvas();
    ToggleGroup* group = b.node().AddComponent<ToggleGroup>();
    Toggle* t[3] = {};
    std::vector<std::string> events;
    b.Node("Tabs").Row(10).Children([&] {
        for (int i = 0; i < 3; ++i) {
            b.Toggle("Tab" + std::to_string(i), &t[i]).Size(100, 60);
            t[i]->SetGroup(group);
            t[i]->onValueChanged.AddListener(
                [&events, i](bool on) { events.push_back(std::to_string(i) + (on ? " on" : " off")); });
        }
    });
    // The row places its toggles at the end of a frame. Without this step the tap on the third
    // could land on another one.
    app.Step();
    t[0]->SetIsOn(true);
    // Drops what the setup itself raised, so the list holds just the effects of the tap.
    events.clear();
    EXPECT_TRUE(EventSystem::Tap(t[2]->gameObject()).clicked);
    // The group switches the old toggle off before the new one reports on, so a listener does not
    // see two toggles on.
    EXPECT_EQ(events, (std::vector<std::string>{"0 off", "2 on"}));
    EXPECT_EQ(group->ActiveToggle(), t[2]);
    EXPECT_TRUE(t[2]->graphic()->activeSelf());
    EXPECT_FALSE(t[0]->graphic()->activeSelf());
    // Tapping the one that is on keeps it on.
    EventSystem::Tap(t[2]->gameObject());
    EXPECT_TRUE(t[2]->isOn());
}

TEST_F(WidgetsTest, SliderPressSetsTheValueAndDragsReportStartAndEnd) {
    Builder b = Builder::NewCanvas();
    Slider* s = nullptr;
    b.Slider("Volume", &s).Size(400, 40);
    s->SetRange(0, 10);
    std::vector<std::string> log;
    s->onDragStart.AddListener([&] { log.push_back("start"); });
    s->onDragEnd.AddListener([&] { log.push_back("end"); });
    EventSystem* es = EventSystem::Ensure();
    const Rect r = RectTransform::Of(s->transform())->worldRect();
    // A press on the track sets the value at once: three quarters of the range 0 to 10 is 7.5.
    es->ProcessPointerDown(0, {r.xMin() + 0.75f * r.width, r.center().y});
    EXPECT_NEAR(s->value(), 7.5f, 1e-3f);
    es->ProcessPointerMove(0, {r.xMin() + 0.25f * r.width, r.center().y});
    EXPECT_NEAR(s->value(), 2.5f, 1e-3f);
    es->ProcessPointerUp(0, {r.xMin() + 0.25f * r.width, r.center().y});
    // One start and one end for the whole gesture, however many moves lie between.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end"}));
    // The fill spans the value.
    EXPECT_NEAR(s->fillRect()->anchorMax().x, 0.25f, 1e-5f);
    s->SetWholeNumbers(true);
    s->SetValue(3.6f);
    // Whole numbers round to the nearest, so 3.6 becomes 4, and 99 is clamped to the upper end of
    // the range.
    EXPECT_EQ(s->value(), 4.0f);
    s->SetValue(99);
    EXPECT_EQ(s->value(), 10.0f);
}

TEST_F(WidgetsTest, DropdownOpensListAndChoosesByTap) {
    Builder b = Builder::NewCanvas();
    Dropdown* d = nullptr;
    b.Dropdown("Language", &d).Size(300, 60).Pos(0, 300);
    d->AddOptions({"English", "Tiếng Việt", "日本語"});
    int chosen = -1;
    d->onValueChanged.AddListener([&](int v) { chosen = v; });
    EXPECT_EQ(d->captionText()->text(), "English");

    ASSERT_TRUE(EventSystem::Tap("Canvas/Language").clicked);
    EXPECT_TRUE(d->isExpanded());
    // The list exists as a child of the dropdown while it is open. Items are numbered from zero,
    // so "Item 2" is the third option.
    ASSERT_TRUE(EventSystem::Tap("Canvas/Language/Dropdown List/Item 2").clicked);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(d->captionText()->text(), "日本語");
    EXPECT_FALSE(d->isExpanded());
    d->SetValue(9);
    EXPECT_EQ(d->value(), 2);  // clamped, unchanged, no event
    EXPECT_EQ(chosen, 2);
}

TEST_F(WidgetsTest, ImageFillAndNativeSize) {
    Builder b = Builder::NewCanvas();
    Image* img = nullptr;
    b.Image("Bar", &img).Size(300, 20).Fill(0.4f);
    img->SetFillAmount(1.7f);
    // The fill is a fraction and is held between 0 and 1 at both ends.
    EXPECT_EQ(img->fillAmount(), 1.0f);
    img->SetFillAmount(-2.0f);
    EXPECT_EQ(img->fillAmount(), 0.0f);
    img->SetSprite("bar_fill");  // no art: native size unknown
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->width(), 300.0f);
    // With a size given for the sprite, SetNativeSize takes over both width and height.
    img->SetSprite("bar_fill", {64, 16});
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->width(), 64.0f);
    EXPECT_EQ(img->rectTransform()->height(), 16.0f);
}

}  // namespace
