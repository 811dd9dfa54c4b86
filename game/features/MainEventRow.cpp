/*
 * Builds a bottom row of shortcut buttons from one list of types, then a strip of letters. The
 * type drives the whole button: its enum name is both node name and sprite name, and its value
 * goes to the badge and to the tap handler. The battle pass button also gets a status bar, and
 * Build hands that bar back to its caller.
 */
#include "game/features/MainEventRow.h"

#include <string>

#include "engine/ui/Builder.h"
#include "game/config/enums/ShortcutType.h"
#include "game/features/AlphabetController.h"
#include "game/features/BattlePassStatusBar.h"
#include "game/ui/NotifyItem.h"
#include "game/ui/Shortcut.h"
#include "game/ui/UISprite.h"

namespace {

constexpr ShortcutType kFeatures[] = {ShortcutType::Checkin, ShortcutType::BattlePass,
                                      ShortcutType::WeeklyQuest, ShortcutType::ChainQuest};

}  // namespace

BattlePassStatusBar* MainEventRow::Build(engine::ui::Builder& b) {
    // Set only in the BattlePass pass of the loop, so it stays null if that type leaves kFeatures.
    BattlePassStatusBar* passBar = nullptr;
    b.Node("Events").Size(560, 100).Anchor(engine::ui::Bottom).Pos(190, 36).Row(16).Children([&] {
        for (ShortcutType type : kFeatures) {
            const std::string name(EnumName(type));
            b.Button(name).Size(100, 100).Sprite(name);
            b.Children([&] {
                engine::ui::Image* badge = nullptr;
                b.Image("Badge", &badge)
                    .Size(30, 30)
                    .Anchor(engine::ui::TopRight)
                    .Pos(-4, -4)
                    .RaycastTarget(false);
                auto* icon = badge->gameObject()->AddComponent<UISprite>();
                icon->Atlas = "icons";
                icon->image = badge;
                auto* note = badge->gameObject()->AddComponent<NotifyItem>();
                note->Feature = type;
                note->Icon = icon;
                badge->gameObject()->SetActive(false);
                if (type == ShortcutType::BattlePass) {
                    b.Node("PassStatus").Stretch();
                    passBar = BattlePassStatusBar::BuildSimple(b, 100);
                }
            });
            // type is captured by value because the handler runs long after the loop variable is
            // gone.
            b.OnClick([type] { Shortcut::GoTo(type); });
        }
    });
    // Seven cells of 56 and six gaps of 6 give a width of 428. The cell size passed to
    // AlphabetController must change together with this one.
    b.Node("Letters").Size(7 * 56 + 6 * 6, 56).Anchor(engine::ui::Bottom).Pos(190, 150);
    AlphabetController::Build(b, 56);
    return passBar;
}
