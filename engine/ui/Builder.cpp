/*
 * Builds trees of UI objects through chained calls that share two pieces of state: current_, the
 * node being set up, and levels_, the stack of parents. An element call creates an object under
 * the top level's container and makes it current_, while Child and Up push and pop the stack.
 * Later calls act on current_, so a node must be made, and given the component a call needs,
 * before that call. The builder holds plain pointers, so its objects must outlive its use. Rows
 * and RegisterTemplate hand over functions that make a separate builder whenever they run.
 */
#include "engine/ui/Builder.h"

#include "engine/objects/LayerMask.h"
#include "engine/objects/Template.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

namespace {
// Reuses a RectTransform that is already there, so calling this again on the same object adds
// nothing.
RectTransform* EnsureRect(GameObject& go) {
    if (RectTransform* r = RectTransform::Of(go.transform())) return r;
    return go.AddComponent<RectTransform>();
}

void OnUiLayer(GameObject& go) {
    // The layer number is looked up on the first call and kept for the rest of the run. When it is
    // negative, objects stay on the layer they had.
    static const int kUi = LayerMask::NameToLayer("UI");
    if (kUi >= 0) go.SetLayer(kUi);
}

bool UnderCanvas(const GameObject& go) {
    // The walk starts at the parent, so a canvas on the object itself does not count.
    for (const Transform* t = go.transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<ui::Canvas>()) return true;
    return false;
}
}  // namespace

Builder::Builder(GameObject& root) : current_(&root) {
    EnsureRect(root);
    OnUiLayer(root);
    // Up() never pops this first level, so parent() has a level to read. Container() applies here
    // too: a builder opened on a scroll view puts its elements into the content.
    levels_.push_back(Level{&root, Container(&root)});
}

Builder Builder::NewCanvas(std::string name, int sortingOrder) {
    GameObject* go = GameObject::Create(std::move(name));
    Builder b(*go);
    b.AddCanvas(sortingOrder);
    EventSystem::Ensure();
    return b;
}

// A ScrollRect that has no content yet falls back to the node itself.
GameObject* Builder::Container(GameObject* node) const {
    if (auto* s = node->GetComponent<ScrollRect>())
        if (RectTransform* c = s->content()) return c->gameObject();
    return node;
}

GameObject& Builder::parent() const {
    return *levels_.back().container;
}

// Adds the RectTransform when it is missing, which is why the rectangle calls have no warning
// branch.
RectTransform& Builder::rect() const {
    return *EnsureRect(*current_);
}

void Builder::Warn(std::string_view what) const {
    Logf(LogLevel::Warning, "ui::Builder: {} (node '{}')", what, current_->name());
}

// Moves current_ but leaves levels_ alone, so two element calls in a row give siblings. Text after
// Image lands beside the image, and goes inside it only with Child() between them.
GameObject* Builder::MakeChild(std::string name) {
    GameObject* go = GameObject::Create(std::move(name), parent().transform());
    EnsureRect(*go);
    OnUiLayer(*go);
    current_ = go;
    return go;
}

// ---- Elements ----

Builder& Builder::Node(std::string name, Out<RectTransform> out) {
    out.Set(RectTransform::Of(MakeChild(std::move(name))->transform()));
    return *this;
}

// Inside the class the method name hides the type of the same name, so ui::Image has to stay
// qualified here and in the other methods. The same goes for Text, Button, Color and Align.
Builder& Builder::Image(std::string name, Out<ui::Image> out) {
    out.Set(MakeChild(std::move(name))->AddComponent<ui::Image>());
    return *this;
}

Builder& Builder::Text(std::string name, Out<ui::Text> out) {
    out.Set(MakeChild(std::move(name))->AddComponent<ui::Text>());
    return *this;
}

Builder& Builder::Button(std::string name, Out<ui::Button> out) {
    GameObject* go = MakeChild(std::move(name));
    auto* img = go->AddComponent<ui::Image>();
    auto* btn = go->AddComponent<ui::Button>();
    btn->SetTargetGraphic(img);
    out.Set(btn);
    return *this;
}

Builder& Builder::Toggle(std::string name, Out<ui::Toggle> out) {
    GameObject* go = MakeChild(std::move(name));
    auto* img = go->AddComponent<ui::Image>();
    auto* tog = go->AddComponent<ui::Toggle>();
    tog->SetTargetGraphic(img);
    // Made with GameObject::Create and not MakeChild, so current_ stays on the toggle and the next
    // chained call styles the toggle, not its checkmark. The other widgets make their inner parts
    // the same way.
    GameObject* check = GameObject::Create("Checkmark", go->transform());
    EnsureRect(*check)->Stretch(8.0f);
    OnUiLayer(*check);
    check->AddComponent<ui::Image>();
    tog->SetGraphic(check);
    out.Set(tog);
    return *this;
}

Builder& Builder::Slider(std::string name, Out<ui::Slider> out) {
    GameObject* go = MakeChild(std::move(name));
    go->AddComponent<ui::Image>();
    auto* s = go->AddComponent<ui::Slider>();
    GameObject* fill = GameObject::Create("Fill", go->transform());
    RectTransform* fr = EnsureRect(*fill);
    OnUiLayer(*fill);
    fill->AddComponent<ui::Image>()->SetRaycastTarget(false);
    // Size delta is added to the span between the anchors: zero makes the fill match that span
    // exactly, while the handle below gets 20 extra in width and nothing extra in height.
    fr->SetSizeDelta({0.0f, 0.0f});
    GameObject* handle = GameObject::Create("Handle", go->transform());
    RectTransform* hr = EnsureRect(*handle);
    OnUiLayer(*handle);
    handle->AddComponent<ui::Image>();
    hr->SetSizeDelta({20.0f, 0.0f});
    s->SetFillRect(fr);
    s->SetHandleRect(hr);
    s->SetTargetGraphic(handle->GetComponent<ui::Image>());
    fr->SetAnchoredPosition({});
    hr->SetAnchoredPosition({});
    out.Set(s);
    return *this;
}

Builder& Builder::ScrollView(std::string name, Out<ui::ScrollRect> out) {
    GameObject* go = MakeChild(std::move(name));
    // An invisible backdrop so drags between rows still reach the view.
    go->AddComponent<ui::Image>()->SetColor(engine::Color(1, 1, 1, 0));
    go->AddComponent<RectMask2D>();
    auto* sr = go->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", go->transform());
    RectTransform* cr = EnsureRect(*content);
    OnUiLayer(*content);
    // Pivot and anchors sit on the top edge, so the content grows downward as its height rises.
    // The zero size delta makes it as wide as the view and zero high until something sizes it.
    cr->SetPivot({0.5f, 1.0f});
    cr->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    cr->SetSizeDelta({0.0f, 0.0f});
    cr->SetAnchoredPosition({});
    sr->SetContent(cr);
    out.Set(sr);
    return *this;
}

Builder& Builder::List(std::string name, float rowHeight, Out<RecyclingList> out) {
    ScrollView(std::move(name));
    // ScrollView() has left the scroll object current, so the list joins the ScrollRect on one
    // object, where Rows() and ItemCount() look for it.
    auto* list = current_->AddComponent<RecyclingList>();
    list->SetRowHeight(rowHeight);
    out.Set(list);
    return *this;
}

Builder& Builder::InputField(std::string name, Out<ui::InputField> out) {
    GameObject* go = MakeChild(std::move(name));
    auto* img = go->AddComponent<ui::Image>();
    auto* field = go->AddComponent<ui::InputField>();
    field->SetTargetGraphic(img);
    // Both texts are inset by 10 on every side and are not raycast targets, so the field's own
    // image is what a pointer hits.
    auto makeText = [go](const char* n) {
        GameObject* t = GameObject::Create(n, go->transform());
        EnsureRect(*t)->Stretch(10.0f);
        OnUiLayer(*t);
        auto* text = t->AddComponent<ui::Text>();
        text->SetAlignment(Left);
        text->SetRaycastTarget(false);
        return text;
    };
    ui::Text* placeholder = makeText("Placeholder");
    placeholder->SetItalic(true);
    placeholder->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    ui::Text* shown = makeText("Text");
    field->SetPlaceholder(placeholder);
    field->SetTextComponent(shown);
    out.Set(field);
    return *this;
}

Builder& Builder::Dropdown(std::string name, Out<ui::Dropdown> out) {
    GameObject* go = MakeChild(std::move(name));
    auto* img = go->AddComponent<ui::Image>();
    auto* dd = go->AddComponent<ui::Dropdown>();
    dd->SetTargetGraphic(img);
    // The name matters: NodeText() searches for a child called "Label", so Label(), FontSize() and
    // the other text calls reach this caption instead of needing a second text.
    GameObject* label = GameObject::Create("Label", go->transform());
    EnsureRect(*label)->Stretch(10.0f);
    OnUiLayer(*label);
    auto* text = label->AddComponent<ui::Text>();
    text->SetAlignment(Left);
    text->SetRaycastTarget(false);
    dd->SetCaptionText(text);
    out.Set(dd);
    return *this;
}

Builder& Builder::Canvas(std::string name, int sortingOrder, Out<ui::Canvas> out) {
    MakeChild(std::move(name));
    // The stretch is done here and not in AddCanvas(), because NewCanvas() also calls that on a
    // root object, which has no parent to fill.
    rect().Stretch();
    return AddCanvas(sortingOrder, std::move(out));
}

Builder& Builder::Instance(std::string_view templateName, Out<GameObject> out) {
    GameObject* go = Object::Instantiate(templateName, parent().transform());
    if (!go) {
        Logf(LogLevel::Error, "ui::Builder: no template '{}'; an empty node stands in", templateName);
        // An unknown name still yields a node, so the calls chained after this one and the bound
        // field have an object to work on.
        go = MakeChild(std::string(templateName));
    }
    current_ = go;
    EnsureRect(*go);
    out.Set(go);
    return *this;
}

// ---- Navigation ----

Builder& Builder::Child() {
    // Node and container are stored separately because they differ for a scroll view: new elements
    // go into the content, while Up() has to come back to the view itself.
    levels_.push_back(Level{current_, Container(current_)});
    return *this;
}

Builder& Builder::Up(int levels) {
    // Stops at the root level with a single warning. With three levels, Up(5) climbs two, warns on
    // the third pass and leaves current the node that the first Child() entered. Zero or a
    // negative count does nothing.
    for (int i = 0; i < levels; ++i) {
        if (levels_.size() <= 1) {
            Warn("Up past the root");
            break;
        }
        current_ = levels_.back().node;
        levels_.pop_back();
    }
    return *this;
}

// ---- Rectangle ----

Builder& Builder::Size(float width, float height) {
    rect().SetWidth(width);
    rect().SetHeight(height);
    return *this;
}

Builder& Builder::Width(float width) {
    rect().SetWidth(width);
    return *this;
}

Builder& Builder::Height(float height) {
    rect().SetHeight(height);
    return *this;
}

Builder& Builder::Pos(float x, float y) {
    rect().SetAnchoredPosition({x, y});
    return *this;
}

Builder& Builder::Anchor(ui::Align a) {
    rect().AnchorTo(a);
    return *this;
}

Builder& Builder::Anchors(Vector2 min, Vector2 max) {
    rect().SetAnchors(min, max);
    return *this;
}

Builder& Builder::Pivot(float x, float y) {
    rect().SetPivot({x, y});
    return *this;
}

Builder& Builder::Stretch(float margin) {
    rect().Stretch(margin);
    return *this;
}

Builder& Builder::Stretch(float left, float bottom, float right, float top) {
    rect().Stretch(left, bottom, right, top);
    return *this;
}

Builder& Builder::StretchX(float left, float right, ui::Align a) {
    RectTransform& r = rect();
    // Read before the anchors change, since the height can depend on them. Once both anchors share
    // one y, the size delta alone is the height, so h can be written back unchanged.
    const float h = r.height();
    const float y = AlignPoint(a).y;
    // Pivot and anchors take the same y, so an anchored y of 0 puts the rectangle flush with the
    // chosen edge, or on the middle line for Center.
    r.SetPivot({r.pivot().x, y});
    r.SetAnchors({0.0f, y}, {1.0f, y});
    r.SetSizeDelta({-(left + right), h});
    // Moves the pivot to make up for unequal margins. With left 10, right 30 and pivot x 0.5 the
    // offset is 5 - 15 = -10: in a parent 100 wide the rectangle is 60 wide, centred at 40, and
    // runs from 10 to 70.
    r.SetAnchoredPosition({left * (1.0f - r.pivot().x) - right * r.pivot().x, 0.0f});
    return *this;
}

Builder& Builder::StretchY(float bottom, float top, ui::Align a) {
    RectTransform& r = rect();
    // Same method as StretchX with the axes swapped: the width is saved first, then written back
    // as the size delta once the anchors share one x.
    const float w = r.width();
    const float x = AlignPoint(a).x;
    r.SetPivot({x, r.pivot().y});
    r.SetAnchors({x, 0.0f}, {x, 1.0f});
    r.SetSizeDelta({w, -(bottom + top)});
    // With bottom 20, top 0 and pivot y 0.5 the offset is 10, so in a parent 100 high the
    // rectangle runs from 20 to 100.
    r.SetAnchoredPosition({0.0f, bottom * (1.0f - r.pivot().y) - top * r.pivot().y});
    return *this;
}

Builder& Builder::Scale(float s) {
    current_->transform()->SetLocalScale({s, s, 1.0f});
    return *this;
}

Builder& Builder::Rotation(float zDegrees) {
    current_->transform()->SetLocalEulerAngles({0.0f, 0.0f, zDegrees});
    return *this;
}

// ---- Object ----

Builder& Builder::Active(bool active) {
    current_->SetActive(active);
    return *this;
}

Builder& Builder::Layer(std::string_view layerName) {
    current_->SetLayer(layerName);
    return *this;
}

// ---- Graphic ----

Graphic* Builder::NodeGraphic() const {
    // Looks only at the node itself. On a button this is the background image, so Color() tints
    // the background and TextColor() is the call for the caption.
    return current_->GetComponent<Graphic>();
}

Builder& Builder::Color(std::uint32_t rgba) {
    return Color(engine::Color::FromRGBA(rgba));
}

Builder& Builder::Color(engine::Color c) {
    if (Graphic* g = NodeGraphic())
        g->SetColor(c);
    else
        Warn("Color needs an image or a text");
    return *this;
}

Builder& Builder::Alpha(float a) {
    if (Graphic* g = NodeGraphic())
        g->SetAlpha(a);
    else
        Warn("Alpha needs an image or a text");
    return *this;
}

Builder& Builder::RaycastTarget(bool on) {
    if (Graphic* g = NodeGraphic())
        g->SetRaycastTarget(on);
    else
        Warn("RaycastTarget needs an image or a text");
    return *this;
}

Builder& Builder::Sprite(std::string name, Vector2 nativeSize) {
    if (auto* img = Get<ui::Image>())
        img->SetSprite(std::move(name), nativeSize);
    else
        Warn("Sprite needs an image");
    return *this;
}

Builder& Builder::NativeSize() {
    if (auto* img = Get<ui::Image>())
        img->SetNativeSize();
    else
        Warn("NativeSize needs an image");
    return *this;
}

Builder& Builder::Sliced() {
    // Sliced() and Fill() both set the image type, so the later of the two in a chain decides it.
    if (auto* img = Get<ui::Image>())
        img->SetType(ui::Image::Type::Sliced);
    else
        Warn("Sliced needs an image");
    return *this;
}

Builder& Builder::Fill(float amount, ui::Image::FillMethod method) {
    if (auto* img = Get<ui::Image>()) {
        img->SetType(ui::Image::Type::Filled);
        img->SetFillMethod(method);
        img->SetFillAmount(amount);
    } else {
        Warn("Fill needs an image");
    }
    return *this;
}

// ---- Text ----

ui::Text* Builder::NodeText(bool create) {
    // The node's own text wins over a "Label" child. Only Label() passes create as true; the
    // styling calls pass false and warn, so they must follow Label() on a widget that has no text
    // yet.
    if (auto* t = current_->GetComponent<ui::Text>()) return t;
    if (Transform* l = current_->transform()->Find("Label"))
        if (auto* t = l->gameObject()->GetComponent<ui::Text>()) return t;
    if (!create) return nullptr;
    GameObject* label = GameObject::Create("Label", current_->transform());
    EnsureRect(*label)->Stretch();
    OnUiLayer(*label);
    auto* t = label->AddComponent<ui::Text>();
    t->SetAlignment(Center);
    // Keeps the label out of raycasts, so that a press on the caption reaches the widget under it.
    t->SetRaycastTarget(false);
    return t;
}

Builder& Builder::Label(std::string text) {
    NodeText(true)->SetText(std::move(text));
    return *this;
}

Builder& Builder::FontSize(int size) {
    if (ui::Text* t = NodeText(false))
        t->SetFontSize(size);
    else
        Warn("FontSize needs a text (or a Label first)");
    return *this;
}

Builder& Builder::Align(ui::Align a) {
    if (ui::Text* t = NodeText(false))
        t->SetAlignment(a);
    else
        Warn("Align needs a text (or a Label first)");
    return *this;
}

Builder& Builder::Bold(bool on) {
    if (ui::Text* t = NodeText(false))
        t->SetBold(on);
    else
        Warn("Bold needs a text (or a Label first)");
    return *this;
}

Builder& Builder::TextColor(std::uint32_t rgba) {
    return TextColor(engine::Color::FromRGBA(rgba));
}

Builder& Builder::TextColor(engine::Color c) {
    if (ui::Text* t = NodeText(false))
        t->SetColor(c);
    else
        Warn("TextColor needs a text (or a Label first)");
    return *this;
}

Builder& Builder::RichText(bool on) {
    if (ui::Text* t = NodeText(false))
        t->SetRichText(on);
    else
        Warn("RichText needs a text (or a Label first)");
    return *this;
}

// ---- Behaviour ----

Builder& Builder::OnClick(std::function<void()> fn) {
    // A button is tried first, so on a node with both components the toggle gets no listener. Only
    // one branch runs, so fn is moved once.
    if (auto* b = Get<ui::Button>())
        b->onClick.AddListener(std::move(fn));
    else if (auto* t = Get<ui::Toggle>())
        t->onValueChanged.AddListener([fn = std::move(fn)](bool) {
            if (fn) fn();
        });
    else
        Warn("OnClick needs a button or a toggle");
    return *this;
}

Builder& Builder::Rows(std::function<void(Builder&)> rowBuild, RecyclingList::RowBinder bind) {
    auto* list = Get<RecyclingList>();
    if (!list) {
        Warn("Rows needs a List");
        return *this;
    }
    // The list keeps this factory and calls it after Rows() has returned, so rowBuild is moved
    // into it. Each row gets a builder rooted at that row, which leaves this builder's current
    // node and levels untouched.
    list->SetRowFactory([rowBuild = std::move(rowBuild)](Transform* parent) -> GameObject* {
        GameObject* row = GameObject::Create("Row", parent);
        if (!row) return nullptr;
        Builder b(*row);
        if (rowBuild) rowBuild(b);
        return row;
    });
    list->SetRowBinder(std::move(bind));
    // Comes last so that the factory and the binder are both in place when the window is brought
    // up to date.
    list->UpdateWindow();
    return *this;
}

Builder& Builder::ItemCount(int n) {
    if (auto* list = Get<RecyclingList>())
        list->SetItemCount(n);
    else
        Warn("ItemCount needs a List");
    return *this;
}

Builder& Builder::Interactable(bool on) {
    // A widget takes precedence: on a node that also has a CanvasGroup, only the widget changes
    // and the group keeps its setting.
    if (auto* s = Get<Selectable>())
        s->SetInteractable(on);
    else if (auto* g = Get<CanvasGroup>())
        g->SetInteractable(on);
    else
        Warn("Interactable needs a widget or a canvas group");
    return *this;
}

// ---- Components ----

Builder& Builder::AddCanvas(int sortingOrder, Out<ui::Canvas> out) {
    // Judged by the ancestors at the time of the call, so the node must already be in its place in
    // the tree. A nested canvas with order 5 overrides sorting; with order 0, or without a canvas
    // above, the flag is not touched.
    const bool nested = UnderCanvas(*current_);
    auto* c = current_->AddComponent<ui::Canvas>();
    // Lets AddRaycaster() come earlier in the chain without the node ending up with two.
    if (!current_->GetComponent<GraphicRaycaster>()) current_->AddComponent<GraphicRaycaster>();
    c->SetSortingOrder(sortingOrder);
    if (nested && sortingOrder != 0) c->SetOverrideSorting(true);
    out.Set(c);
    return *this;
}

Builder& Builder::AddGroup(Out<CanvasGroup> out) {
    out.Set(current_->AddComponent<CanvasGroup>());
    return *this;
}

Builder& Builder::AddRaycaster() {
    current_->AddComponent<GraphicRaycaster>();
    return *this;
}

Builder& Builder::AddMask() {
    current_->AddComponent<RectMask2D>();
    return *this;
}

Builder& Builder::Column(float spacing, LayoutGroup::Padding padding, Out<LayoutGroup> out) {
    auto* g = current_->AddComponent<LayoutGroup>();
    g->SetKind(LayoutGroup::Kind::Vertical);
    g->SetSpacing(spacing);
    g->SetPadding(padding);
    out.Set(g);
    return *this;
}

Builder& Builder::Row(float spacing, LayoutGroup::Padding padding, Out<LayoutGroup> out) {
    auto* g = current_->AddComponent<LayoutGroup>();
    g->SetKind(LayoutGroup::Kind::Horizontal);
    g->SetSpacing(spacing);
    g->SetPadding(padding);
    out.Set(g);
    return *this;
}

Builder& Builder::Grid(Vector2 cellSize, Vector2 spacing, Out<LayoutGroup> out) {
    auto* g = current_->AddComponent<LayoutGroup>();
    g->SetKind(LayoutGroup::Kind::Grid);
    g->SetCellSize(cellSize);
    g->SetSpacing(spacing);
    out.Set(g);
    return *this;
}

Builder& Builder::FitContent() {
    // Works on a group that is already there, so in a chain it comes after Column(), Row() or
    // Grid().
    if (auto* g = Get<LayoutGroup>())
        g->SetFitContent(true);
    else
        Warn("FitContent needs a Column, Row or Grid");
    return *this;
}

void Builder::RegisterTemplate(std::string name, std::function<void(Builder&)> build) {
    Template::Register(std::move(name), [build = std::move(build)](GameObject& root) {
        Builder b(root);
        // Runs before build, so a template that wants another size or anchor can set it on its
        // root and have that stand. An empty build leaves just the stretched root.
        b.Stretch();
        if (build) build(b);
    });
}

}  // namespace engine::ui
