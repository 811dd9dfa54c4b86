/*
 * Keeps a text element in step with the current language. The key can be given as text or as an
 * enum member, but the lookup uses only the member. OnLocalize passes the text it finds to
 * SetValue, which picks the label or the input field that owns it.
 */
#include "game/ui/UILocalize.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/EventGlobalManager.h"
#include "game/ui/Localization.h"

void UILocalize::SetKey(std::string_view text) {
    key = std::string(text);
    for (const EnumEntry& e : EnumEntries<KEY_LOCALIZATION>()) {
        if (e.name == text) {
            keyLocalization = static_cast<KEY_LOCALIZATION>(e.value);
            return;
        }
    }
}

void UILocalize::SetKey(KEY_LOCALIZATION k) {
    key = std::string(EnumName(k));
    keyLocalization = k;
}

void UILocalize::Start() {
    mStarted = true;
    OnLocalize();
}

void UILocalize::OnEnable() {
    // Before Start has run, the first text is left to Start. A later enable redraws, because a
    // language change while disabled was not heard.
    if (mStarted) OnLocalize();
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnChangeLanguage.AddListener(this, &UILocalize::OnLocalize);
}

void UILocalize::OnDisable() {
    if (auto* hub = EventGlobalManager::Peek())
        hub->OnChangeLanguage.RemoveListener(this, &UILocalize::OnLocalize);
}

void UILocalize::OnLocalize() {
    SetValue(Localization::Get(keyLocalization));
}

void UILocalize::SetValue(const std::string& text) {
    if (text.empty()) return;
    auto* label = GetComponent<engine::ui::Text>();
    if (!label) return;
    // A field's display text is written through the field, so the field keeps it as its content.
    auto* field = GetComponentInParent<engine::ui::InputField>();
    if (field && field->textComponent() == label)
        field->SetText(text);
    else
        label->SetText(text);
}
