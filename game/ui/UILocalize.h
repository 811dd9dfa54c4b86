#pragma once

#include <string>
#include <string_view>

#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/ui/LocalizeBehaviour.h"

// A text element bound to one key: shows the key's text when it starts and
// again on every OnChangeLanguage of the hub while it is enabled. The text
// goes to the object's Text, or into the input field that shows it.
//
//   b.Text("Title").With<UILocalize>([](UILocalize& l) { l.SetKey("ShopLb"); });
class UILocalize : public LocalizeBehaviour {
  public:
    // The authored key text.
    std::string key;
    KEY_LOCALIZATION keyLocalization = KEY_LOCALIZATION::NONE;

    // Authoring: stores the text and, when it names a member exactly (case
    // counts), that member; otherwise keyLocalization keeps its value.
    void SetKey(std::string_view text);
    void SetKey(KEY_LOCALIZATION k);

    // Shows Localization::Get(keyLocalization); an empty text changes nothing.
    void OnLocalize() override;
    // Shows a given text the same way (an empty text changes nothing).
    void SetValue(const std::string& text);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool mStarted = false;
};
