#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Align.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Out.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"

namespace engine::ui {

class Button;
class Canvas;
class CanvasGroup;
class Dropdown;
class InputField;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Writes a widget tree so that the code reads like the layout:
//
//   void PopupWarning::Build(ui::Builder& b) {
//       b.Image("Background").Size(720, 220).Color(0x000000CC)
//           .Child().Text("Message", &txtMessage).FontSize(34).Align(ui::Center).Stretch(24);
//   }
//
// A builder has a current node (the last element made, at first the root)
// and a parent that new elements go under (at first the root). Element
// calls (Image, Text, Button, ...) make a child of the parent, bind it to
// the given field and make it current; Child() descends into the current
// node (a scroll view's content), Up() climbs back, Children(fn) does both
// around a block. Every other call sets something on the current node.
// Every object made is on the "UI" layer with a RectTransform; a text call
// (FontSize, Label, ...) on a widget that is not itself a Text applies to
// its label (made on first use by Label).
//
// Misuse (a call that needs a component the node lacks, Up at the top) is
// logged as a warning naming the node and ignored, so a template keeps
// building.
class Builder {
  public:
    // Builds under root (given a RectTransform and the UI layer when it lacks them).
    explicit Builder(GameObject& root);

    // A new root object carrying a screen-space root canvas (with a raycaster)
    // at a sorting order, and a builder on it; also makes sure an event system exists.
    static Builder NewCanvas(std::string name = "Canvas", int sortingOrder = 0);

    // ---- Elements: a child of the parent, made current ----
    // An empty rectangle (a group or a placeholder).
    Builder& Node(std::string name, Out<RectTransform> out = {});
    Builder& Image(std::string name, Out<ui::Image> out = {});
    Builder& Text(std::string name, Out<ui::Text> out = {});
    // An image with a button whose target graphic is that image.
    Builder& Button(std::string name, Out<ui::Button> out = {});
    // An image with a toggle and a child "Checkmark" image shown while on.
    Builder& Toggle(std::string name, Out<ui::Toggle> out = {});
    // A background image with children "Fill" (stretched to the value) and "Handle".
    Builder& Slider(std::string name, Out<ui::Slider> out = {});
    // A clipping scroll rect (vertical) with a child "Content" anchored to the
    // top and stretched across; Child() descends into the content.
    Builder& ScrollView(std::string name, Out<ui::ScrollRect> out = {});
    // A scroll view with a recycling list of rows of rowHeight; set its rows
    // with Rows().
    Builder& List(std::string name, float rowHeight, Out<RecyclingList> out = {});
    // An image with a field, children "Placeholder" and "Text" (the display text).
    Builder& InputField(std::string name, Out<ui::InputField> out = {});
    // An image with a dropdown and a child "Label" (its caption).
    Builder& Dropdown(std::string name, Out<ui::Dropdown> out = {});
    // A child object with a canvas (and raycaster) stretched over the parent.
    // Nested under another canvas with a sortingOrder other than 0 it
    // overrides sorting (a unit of its own); with 0 it draws inside its parent.
    Builder& Canvas(std::string name, int sortingOrder = 0, Out<ui::Canvas> out = {});
    // A fresh copy of a registered template as a child (named as the
    // template makes it). Logs an error and makes an empty node when unknown.
    Builder& Instance(std::string_view templateName, Out<GameObject> out = {});

    // ---- Navigation ----
    // Following elements go under the current node (its content for a scroll view).
    Builder& Child();
    // Back up: the node Child() descended into becomes current again.
    Builder& Up(int levels = 1);
    // Child(), then fn() or fn(*this), then Up().
    template <typename F>
    Builder& Children(F&& fn);

    // ---- Rectangle of the current node ----
    Builder& Size(float width, float height);
    Builder& Width(float width);
    Builder& Height(float height);
    // anchoredPosition.
    Builder& Pos(float x, float y);
    // Anchors and pivot to one of nine places of the parent (size kept, position zero).
    Builder& Anchor(ui::Align a);
    Builder& Anchors(Vector2 min, Vector2 max);
    Builder& Pivot(float x, float y);
    // Over the whole parent, inset by margins.
    Builder& Stretch(float margin = 0.0f);
    Builder& Stretch(float left, float bottom, float right, float top);
    // Across the parent's width (left/right margins), height kept, at vertical place a (Top, Center, Bottom).
    Builder& StretchX(float left = 0.0f, float right = 0.0f, ui::Align a = Center);
    // Across the parent's height, width kept, at horizontal place a (Left, Center, Right).
    Builder& StretchY(float bottom = 0.0f, float top = 0.0f, ui::Align a = Center);
    Builder& Scale(float s);
    Builder& Rotation(float zDegrees);

    // ---- Object ----
    Builder& Active(bool active);
    Builder& Layer(std::string_view layerName);
    // Binds the current object, its transform or one of its components (by the field's type).
    template <typename T>
    Builder& Bind(T** field);
    template <typename T>
    Builder& Bind(Ref<T>* field);

    // ---- Graphic (the node's image or text) ----
    // 0xRRGGBBAA.
    Builder& Color(std::uint32_t rgba);
    Builder& Color(engine::Color c);
    Builder& Alpha(float a);
    Builder& RaycastTarget(bool on);
    // Image: sprite by name and optional native size; Sliced / Filled types.
    Builder& Sprite(std::string name, Vector2 nativeSize = {});
    Builder& NativeSize();
    Builder& Sliced();
    Builder& Fill(float amount, ui::Image::FillMethod method = ui::Image::FillMethod::Horizontal);

    // ---- Text (the node's own Text, else its label) ----
    // The string shown; on a widget without a Text of its own, a stretched,
    // centred child "Label" is made for it first.
    Builder& Label(std::string text);
    Builder& FontSize(int size);
    Builder& Align(ui::Align a);
    Builder& Bold(bool on = true);
    Builder& TextColor(std::uint32_t rgba);
    Builder& TextColor(engine::Color c);
    Builder& RichText(bool on);

    // ---- Behaviour ----
    // Listener for the node's button (or toggle, value ignored).
    Builder& OnClick(std::function<void()> fn);
    // Rows of a List: each row is built by rowBuild on a fresh node of the
    // row height; bind is called as rows take indices.
    Builder& Rows(std::function<void(Builder&)> rowBuild, RecyclingList::RowBinder bind);
    // Row count of a List.
    Builder& ItemCount(int n);
    Builder& Interactable(bool on);

    // ---- Components on the current node ----
    // A canvas and a raycaster on the node (nested: overriding sorting when sortingOrder != 0).
    Builder& AddCanvas(int sortingOrder = 0, Out<ui::Canvas> out = {});
    Builder& AddGroup(Out<CanvasGroup> out = {});
    Builder& AddRaycaster();
    Builder& AddMask();
    // A layout group for the children: a column, a row or a grid.
    Builder& Column(float spacing = 0.0f, LayoutGroup::Padding padding = {}, Out<LayoutGroup> out = {});
    Builder& Row(float spacing = 0.0f, LayoutGroup::Padding padding = {}, Out<LayoutGroup> out = {});
    Builder& Grid(Vector2 cellSize, Vector2 spacing = {}, Out<LayoutGroup> out = {});
    // The node's size follows its layout group's children.
    Builder& FitContent();
    // Adds a T (built with args).
    template <typename T, typename... Args>
    Builder& Add(Args&&... args);
    // Adds a T and stores it in field.
    template <typename T>
    Builder& AddTo(Out<T> field);
    // Calls fn with the node's T, adding one when missing.
    template <typename T, typename F>
    Builder& With(F&& fn);
    // Calls fn with the current object.
    template <typename F>
    Builder& Do(F&& fn);

    // ---- Access ----
    GameObject& node() const { return *current_; }
    RectTransform& rect() const;
    // The object new elements go under now.
    GameObject& parent() const;
    template <typename T>
    T* Get() const {
        return current_->GetComponent<T>();
    }

    // Registers a template built by build on a root stretched over its parent.
    static void RegisterTemplate(std::string name, std::function<void(Builder&)> build);
    // Registers a template whose root carries a T built by T::Build(Builder&)
    // (a panel's own layout, binding its fields).
    template <typename T>
    static void RegisterTemplate(std::string name);

  private:
    struct Level {
        GameObject* node;       // what Up() returns to
        GameObject* container;  // where children go
    };
    GameObject* MakeChild(std::string name);
    GameObject* Container(GameObject* node) const;
    ui::Text* NodeText(bool create);
    Graphic* NodeGraphic() const;
    void Warn(std::string_view what) const;

    GameObject* current_;
    std::vector<Level> levels_;
};

template <typename F>
Builder& Builder::Children(F&& fn) {
    Child();
    if constexpr (std::is_invocable_v<F&, Builder&>)
        fn(*this);
    else
        fn();
    return Up();
}

template <typename T>
Builder& Builder::Bind(T** field) {
    if constexpr (std::is_same_v<T, GameObject>)
        *field = current_;
    else if constexpr (std::is_base_of_v<Transform, T>)
        *field = dynamic_cast<T*>(current_->transform());
    else
        *field = current_->GetComponent<T>();
    if (!*field) Warn("Bind: no component of the field's type");
    return *this;
}

template <typename T>
Builder& Builder::Bind(Ref<T>* field) {
    T* p = nullptr;
    Bind(&p);
    *field = p;
    return *this;
}

template <typename T, typename... Args>
Builder& Builder::Add(Args&&... args) {
    current_->AddComponent<T>(std::forward<Args>(args)...);
    return *this;
}

template <typename T>
Builder& Builder::AddTo(Out<T> field) {
    field.Set(current_->AddComponent<T>());
    return *this;
}

template <typename T, typename F>
Builder& Builder::With(F&& fn) {
    T* c = current_->GetComponent<T>();
    if (!c) c = current_->AddComponent<T>();
    if (c) fn(*c);
    return *this;
}

template <typename F>
Builder& Builder::Do(F&& fn) {
    fn(*current_);
    return *this;
}

template <typename T>
void Builder::RegisterTemplate(std::string name) {
    RegisterTemplate(std::move(name), [](Builder& b) {
        T* c = b.node().AddComponent<T>();
        if (c) c->Build(b);
    });
}

}  // namespace engine::ui
