/*
 * Joins the text found for key and the number with one space.
 */
#include "game/ui/UILocalizeWithNumber.h"

#include "engine/ui/Text.h"
#include "game/ui/Localization.h"

void UILocalizeWithNumber::OnLocalize() {
    if (txtText) txtText->SetText(Localization::Get(std::string_view(key)) + " " + std::to_string(number));
}
