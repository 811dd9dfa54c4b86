#include "game/ui/UISprite.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"

void UISprite::Awake() {
    if (!image) image = GetComponent<engine::ui::Image>();
}

void UISprite::SetSprite(const std::string& name) {
    if (Atlas.empty() || !image) return;
    // The generated set is one flat namespace ("GOLD"); a picture filed in
    // the atlas folder ("items/GOLD") wins when there is one.
    const std::string inFolder = Atlas + "/" + name;
    if (!engine::SpriteAtlas::Find(inFolder) && engine::SpriteAtlas::Find(name)) {
        image->SetSprite(name);
        return;
    }
    image->SetSprite(inFolder);
}

void UISprite::SetAlpha(float a) {
    if (image) image->SetAlpha(a);
}

void UISprite::SetColor(const engine::Color& c) {
    if (image) image->SetColor(c);
}

void UISprite::MakePixelPerfect() {
    if (image) image->SetNativeSize();
}

void UISprite::Show() {
    if (image) image->SetEnabled(true);
}

void UISprite::Hide() {
    if (image) image->SetEnabled(false);
}
