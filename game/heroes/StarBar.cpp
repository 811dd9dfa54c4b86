/*
 * Draws a hero's stars, either as a row of copied sprites or as a single badge. Make builds both
 * groups with the badge hidden, and Setup compares the request with the last one, clears the old
 * stars and lets Init choose the group. A row is finished a frame later by UpdateStarDepth, which
 * needs the layout to have placed the stars first.
 */
#include "game/heroes/StarBar.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UISprite.h"

namespace {
// The current node must already have its Image, because the new UISprite is linked to it here.
UISprite* SpriteOn(engine::ui::Builder& b) {
    auto* sprite = b.node().AddComponent<UISprite>();
    sprite->Atlas = StarBar::kAtlas;
    sprite->image = b.Get<engine::ui::Image>();
    return sprite;
}

constexpr const char* kStarTemplate = "Widgets.Star";

// The star sprite is a template of its own, so that the bar can copy it.
void RegisterStarTemplate() {
    // Each Make call comes through here, so a template already present is kept.
    if (engine::Template::Has(kStarTemplate)) return;
    engine::ui::Builder::RegisterTemplate(kStarTemplate, [](engine::ui::Builder& b) {
        b.With<engine::ui::Image>([](engine::ui::Image& image) { image.SetRaycastTarget(false); });
        SpriteOn(b);
    });
}
}  // namespace

StarBar* StarBar::Make(engine::ui::Builder& b, const std::string& name, float starSize) {
    StarBar* bar = nullptr;
    b.Node(name).Size(starSize * kMaxNormalStar, starSize).AddTo<StarBar>(&bar).Children([&] {
        RegisterStarTemplate();
        b.Instance(kStarTemplate).Size(starSize, starSize).Active(false);
        // Get reads the current node, so this must directly follow the Instance call.
        bar->templateStar = b.Get<UISprite>();
        b.Node("Stars", &bar->Root).Stretch().Row(0.0f, {}, &bar->layout);
        bar->normalGroup = &b.node();
        b.Node("Super").Stretch().Active(false).Children([&] {
            b.Image("SuperBG").Size(starSize * 1.5f, starSize * 1.5f).RaycastTarget(false);
            bar->superBG = SpriteOn(b);
            b.Image("SuperLevel").Size(starSize * 0.6f, starSize * 0.6f).RaycastTarget(false);
            bar->superLevel = SpriteOn(b);
        });
        bar->superGroup = &b.node();
    });
    if (bar->layout) bar->layout->SetChildAlignment(engine::ui::Center);
    return bar;
}

// Marks cycle 1, 2, 3 above 7: star 8 gives 1, star 10 gives remainder 0 and so 3, star 11 gives 1
// again.
int StarBar::SuperStarOf(int star) {
    const int r = (star - kMaxNormalStar) % 3;
    return r == 0 ? 3 : r;
}

// Three stars share a tier, rounded up: 8 to 10 give 1, and 11 gives 4 / 3 + 1 = 2.
int StarBar::SuperLevelOf(int star) {
    const int steps = star - kMaxNormalStar;
    return steps % 3 != 0 ? steps / 3 + 1 : steps / 3;
}

void StarBar::Setup(int star, RARITY rarity, bool sameSize) {
    // firstInit forces the first draw, as a request for 4 and NONE would otherwise match the
    // defaults and be skipped. A change of sameSize alone doesn't redraw.
    if (!firstInit && star == Star && rarity == Rarity) return;
    firstInit = false;
    Star = star;
    Rarity = rarity;
    Clear();
    if (star != 0) Init(sameSize);
}

void StarBar::Clear() {
    for (auto& sprite : ListObjects)
        if (sprite) engine::Object::Destroy(sprite->gameObject());
    ListObjects.clear();
}

void StarBar::Init(bool sameSize) {
    // An earlier ordering may have switched the layout off, and new stars need it to be placed.
    if (layout) layout->SetEnabled(true);
    const std::string rarityName(EnumName(Rarity));
    if (Star > kMaxNormalStar) {
        if (superGroup) superGroup->SetActive(true);
        if (normalGroup) normalGroup->SetActive(false);
        SuperStar = SuperStarOf(Star);
        SuperLevel = SuperLevelOf(Star);
        if (superBG) {
            // Star 12 has 2 marks and tier 2, so the frame name ends in "_2" and the number is
            // "Number_2".
            superBG->SetSprite(rarityName + "_" + std::to_string(SuperStar));
            superBG->MakePixelPerfect();
        }
        if (superLevel) {
            superLevel->SetSprite("Number_" + std::to_string(SuperLevel));
            superLevel->MakePixelPerfect();
        }
        return;
    }
    if (superGroup) superGroup->SetActive(false);
    if (normalGroup) normalGroup->SetActive(true);
    std::vector<engine::Ref<UISprite>> stars;
    for (int i = 0; i < Star; ++i) {
        UISprite* sprite = NewStar(i, false);
        if (!sprite) continue;
        sprite->SetSprite("STAR_" + rarityName);
        stars.emplace_back(sprite);
    }
    for (std::size_t i = static_cast<std::size_t>(Star); i < ListObjects.size(); ++i)
        if (ListObjects[i]) ListObjects[i]->gameObject()->SetActive(false);
    ListObjects = std::move(stars);
    // Drops a pending ordering, so that only the one with the latest sameSize runs.
    StopRoutine(ordering_);
    ordering_ = {};
    if (gameObject()->activeInHierarchy()) ordering_ = StartRoutine(UpdateStarDepth(sameSize));
}

// Reuses the star at index if there is one, else copies the template. The copy is activated
// because the template is inactive. Init skips a null result.
UISprite* StarBar::NewStar(int index, bool /*isSuper*/) {
    engine::Transform* parent = Root ? static_cast<engine::Transform*>(Root.get()) : transform();
    if (index < static_cast<int>(ListObjects.size()) && ListObjects[static_cast<std::size_t>(index)]) {
        UISprite* sprite = ListObjects[static_cast<std::size_t>(index)].get();
        sprite->gameObject()->SetActive(true);
        sprite->transform()->SetParent(parent, false);
        return sprite;
    }
    if (!templateStar) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(templateStar->gameObject(), parent);
    if (!copy) return nullptr;
    copy->SetActive(true);
    return copy->GetComponent<UISprite>();
}

engine::Routine StarBar::UpdateStarDepth(bool sameSize) {
    co_await engine::NextFrame();
    // Switched off before reordering, or the row would be laid out again in the new order.
    if (layout) layout->SetEnabled(false);
    // Moving each to the front in turn reverses the siblings: 0, 1, 2 becomes 2, 1, 0, with the
    // first star last.
    for (auto& sprite : ListObjects)
        if (sprite) sprite->transform()->SetAsFirstSibling();
    for (auto& sprite : ListObjects)
        if (sprite) sprite->transform()->SetLocalScale(engine::Vector3::one());
    // Either flag, the argument or the member, keeps the first star at normal size.
    if (!sameSize && !SameSize && !ListObjects.empty() && ListObjects.front())
        ListObjects.front()->transform()->SetLocalScale(engine::Vector3::one() * kFirstStarScale);
}
