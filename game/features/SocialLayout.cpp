/*
 * Supplies the pieces that popups are put together from: texts, buttons, a titled frame and two
 * kinds of list. Fixed wording is given as a localization key instead of finished text. Both list
 * builders place one inactive row under the content and hand it to a UIScrollview as Prefab, with
 * the content as Root, so the row's template needs a UIItem component.
 */
#include "game/features/SocialLayout.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/features/PopupFrame.h"
#include "game/features/RewardItem.h"
#include "game/ui/UIItem.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UIScrollview.h"

// With plain set, rich text is off, so markup inside the string is shown as typed; use it for text
// that must not be styled.
void SocialLayout::Label(engine::ui::Builder& b, const char* name, engine::Ref<engine::ui::Text>* out,
                         float w, float h, float x, float y, int size, bool plain, engine::ui::Align align) {
    b.Text(name, out)
        .Size(w, h)
        .Pos(x, y)
        .FontSize(size)
        .Align(align)
        .TextColor(0xFFFFFFFF)
        .RichText(!plain)
        .RaycastTarget(false);
}

void SocialLayout::Frame(engine::ui::Builder& b, UIPanel& panel, float w, float h, KEY_LOCALIZATION title,
                         engine::Ref<engine::ui::Button>* close, engine::Ref<engine::ui::Button>* close2,
                         const std::function<void()>& body) {
    // The frame returns its title text here just so that the key can be attached to it; callers
    // never receive it.
    engine::Ref<engine::ui::Text> text;
    PopupFrame::Build(b, panel, w, h, &text, close, close2, body);
    if (text) text->gameObject()->AddComponent<UILocalize>()->SetKey(title);
}

void SocialLayout::Button(engine::ui::Builder& b, const char* name, engine::Ref<engine::ui::Button>* out,
                          float w, float h, float x, float y, std::uint32_t colour,
                          KEY_LOCALIZATION caption) {
    // CaptionButton takes the key as an int, hence the cast.
    PopupFrame::CaptionButton(b, name, out, w, h, x, y, colour, static_cast<int>(caption));
}

// Unlike Label, this hands out no reference, as the text is set through its key and not by the
// caller.
void SocialLayout::Caption(engine::ui::Builder& b, const char* name, float w, float h, float x, float y,
                           int size, KEY_LOCALIZATION key, engine::ui::Align align) {
    b.Text(name)
        .Size(w, h)
        .Pos(x, y)
        .FontSize(size)
        .Align(align)
        .TextColor(0xC8D2E6FF)
        .RaycastTarget(false)
        .With<UILocalize>([key](UILocalize& l) { l.SetKey(key); });
}

UIScrollview* SocialLayout::ScrollList(engine::ui::Builder& b, const char* name, float w, float h, float x,
                                       float y, const char* rowTemplate, float spacing) {
    engine::ui::ScrollRect* scroll = nullptr;
    UIScrollview* list = nullptr;
    b.ScrollView(name, &scroll).Size(w, h).Pos(x, y).AddTo<UIScrollview>(&list);
    // A separate builder on the scroll content, so the row lands inside it and the caller's
    // builder keeps its place. The column is fitted to its rows, which lets it outgrow the visible
    // area.
    engine::ui::Builder inner(*scroll->content()->gameObject());
    inner.Column(spacing).FitContent();
    engine::GameObject* row = nullptr;
    // The row serves as the pattern for the list and stays inactive so that it is not seen as an
    // entry. Its template must be registered before this call.
    inner.Instance(rowTemplate, &row).Active(false);
    list->Root = scroll->content();
    // Prefab is null if no row was made or it has no UIItem.
    list->Prefab = row ? row->GetComponent<UIItem>() : nullptr;
    return list;
}

UIListReward* SocialLayout::RewardRow(engine::ui::Builder& b, const char* name, float w, float h, float x,
                                      float y, float cell) {
    // Registered here, so callers need not do it before the Instance call below.
    RewardItem::RegisterTemplate();
    UIListReward* rewards = nullptr;
    UIScrollview* scroll = nullptr;
    // Both components share one node, and both pointers are set before the child code fills in
    // scroll.
    b.Node(name).Size(w, h).Pos(x, y).AddTo<UIListReward>(&rewards).AddTo<UIScrollview>(&scroll).Children(
        [&] {
            engine::ui::RectTransform* content = nullptr;
            engine::GameObject* row = nullptr;
            b.Node("Content", &content).Stretch().Row(12);
            b.Children([&] { b.Instance(RewardItem::kTemplate, &row).Size(cell, cell).Active(false); });
            scroll->Root = content;
            scroll->Prefab = row ? row->GetComponent<UIItem>() : nullptr;
        });
    // The reward list works through this scroll view, so the two have to be linked before it is
    // filled.
    rewards->ScrollView = scroll;
    return rewards;
}
