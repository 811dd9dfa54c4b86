/*
 * Fills one drone row; the name is looked up from the kind's enum name, and the last argument is
 * not used.
 */
#include "game/features/SearchItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Localization.h"

void SearchItem::LoadData(bool isActive, DRONE code, const std::string& sprite, int count,
                          const std::string&) {
    kind = code;
    if (objDrone) objDrone->gameObject()->SetActive(isActive);
    // A hidden row still records its kind, while its picture and texts stay as they were.
    if (!isActive) return;
    if (imgDrone) imgDrone->SetSprite(sprite);
    if (txtCount) txtCount->SetText(std::to_string(count));
    if (txtName) txtName->SetText(Localization::Get(EnumName(code)));
}
