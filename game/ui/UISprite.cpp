#include "game/ui/UISprite.h"

#include "engine/ui/Image.h"

void UISprite::Awake() {
    if (!image) image = GetComponent<engine::ui::Image>();
}

void UISprite::SetSprite(const std::string& name) {
    if (Atlas.empty() || !image) return;
    image->SetSprite(Atlas + "/" + name);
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
