/*
 * SetText and SetColor write to both elements where present, so the two stay alike. Awake has to
 * run before Start, which reads the starting colour from the element Awake may have found.
 */
#include "game/ui/UILabel.h"

#include "engine/ui/Text.h"

void UILabel::Awake() {
    if (!plainText && !richText) plainText = GetComponent<engine::ui::Text>();
}

void UILabel::Start() {
    // With both elements set, the rich text's colour wins, being read last.
    if (plainText) myColor = plainText->color();
    if (richText) myColor = richText->color();
}

void UILabel::SetText(const std::string& value) {
    myValue = value;
    if (plainText) plainText->SetText(value);
    if (richText) richText->SetText(value);
}

void UILabel::SetColor(const engine::Color& c) {
    myColor = c;
    if (plainText) plainText->SetColor(c);
    if (richText) richText->SetColor(c);
}

void UILabel::Show() {
    if (plainText) plainText->SetEnabled(true);
    if (richText) richText->SetEnabled(true);
}

void UILabel::Hide() {
    if (plainText) plainText->SetEnabled(false);
    if (richText) richText->SetEnabled(false);
}
