/*
 * Shows one channel slot of a hero as locked, empty or filled with a supporter. Make builds all
 * the parts and wires the taps, and Init works out the slot's state from the owner's evolve level
 * and channel list. GoToChannel uses what Init stored: an open slot leads to the channel popup, a
 * locked one to a warning that names the evolve level needed.
 */
#include "game/heroes/ChannelHeroItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "game/config/HeroSystemConfig.h"
#include "game/data/ChannelActions.h"
#include "game/data/Hero.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/PopupChannel.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILabel.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

ChannelHeroItem* ChannelHeroItem::Make(engine::ui::Builder& b, const std::string& name, float size) {
    ChannelHeroItem* item = nullptr;
    b.Button(name).Size(size, size).Color(0x2C3A5CFF).AddTo<ChannelHeroItem>(&item);
    item->Interaction = b.Get<engine::ui::Button>();
    b.Children([&] {
        b.Image("Empty")
            .Stretch(8)
            .Color(0x3E4E78FF)
            .RaycastTarget(false)
            .Bind(&item->emptyObj)
            .Label("+")
            .FontSize(static_cast<int>(size / 2));
        item->hero = HeroItem::Make(b, "Hero", size, size);
        // Acts on the card that HeroItem::Make has just left as the builder's current node,
        // centring it in the slot.
        b.Pos(0, 0);
        b.Image("Locked").Stretch(4).Color(0x1A1F2EE6).RaycastTarget(false).Bind(&item->lockObj);
        b.Image("LevelBG")
            .Size(size * 0.6f, 26)
            .Anchor(engine::ui::Bottom)
            .Pos(0, 13)
            .Color(0x000000B0)
            .RaycastTarget(false)
            .Bind(&item->levelGroup)
            .Children([&] {
                b.Text("Level")
                    .Stretch()
                    .FontSize(20)
                    .Align(engine::ui::Center)
                    .RaycastTarget(false)
                    .AddTo<UILabel>(&item->channelLevel);
            });
    });
    item->Interaction->onClick.AddListener(item, &ChannelHeroItem::GoToChannel);
    // The supporter's card covers the slot: its tap is the slot's.
    if (item->hero && item->hero->Interaction) {
        // The card's own listeners go first, so a tap on it does nothing but open the channel.
        item->hero->Interaction->onClick.RemoveAllListeners();
        item->hero->Interaction->onClick.AddListener(item, &ChannelHeroItem::GoToChannel);
    }
    return item;
}

void ChannelHeroItem::Init(HERO target, int index) {
    // Stored before the early return below, which leaves the slot's look, IsUnlocked and
    // UnlockRequire as they were.
    Data = target;
    Index = index;
    const Hero* owner = HeroLook::Owned(target);
    const HeroSystemConfig* table = HeroLook::Table();
    if (!owner || !table || !table->GetEvolveConfigByLevel(owner->EvolveLevel())) return;
    // Stays 7 if no row of the table opens this slot.
    UnlockRequire = 7;
    // Takes the first row that opens enough slots, so the rows must be in rising order of evolve
    // level. If the rows for levels 1 to 4 open 0, 1, 1 and 2 slots, index 1 needs 2 and gets
    // level 4.
    for (const HeroEvolveConfig& row : table->EvolveCfgs)
        if (row.UnlockChannel >= index + 1) {
            UnlockRequire = static_cast<int>(row.EvolveLevel);
            break;
        }
    // The index counts from 0 and OpenSlots is a count: two open slots cover indices 0 and 1.
    IsUnlocked = ChannelActions::OpenSlots(*owner) >= index + 1;
    if (IsUnlocked) {
        Show(lockObj, false);
        Show(levelGroup, true);
        if (channelLevel) channelLevel->SetText(std::to_string(ChannelActions::SlotLevel(*owner, index)));
        // The list may be shorter than the number of open slots; a slot beyond its end counts as
        // empty.
        const HERO code = static_cast<std::size_t>(index) < owner->ListChannel.size()
                              ? owner->ListChannel[static_cast<std::size_t>(index)]
                              : HERO::NONE;
        // A listed supporter that HeroLook::Owned does not find also leaves the slot empty.
        const Hero* supporter = code == HERO::NONE ? nullptr : HeroLook::Owned(code);
        if (hero) hero->gameObject()->SetActive(supporter != nullptr);
        if (supporter && hero) hero->Init(supporter);
        Show(emptyObj, supporter == nullptr);
    } else {
        // Both branches set all four parts, so a slot can be initialised again for another hero
        // without traces of the last one.
        Show(lockObj, true);
        if (hero) hero->gameObject()->SetActive(false);
        Show(emptyObj, false);
        Show(levelGroup, false);
    }
}

void ChannelHeroItem::GoToChannel() {
    if (IsUnlocked) {
        // The owner is looked up again at the tap instead of keeping a pointer from Init; if it is
        // not found, nothing opens.
        if (const Hero* owner = HeroLook::Owned(Data)) PopupChannel::Show(*owner, Index);
        return;
    }
    PopupWarning::Show(HeroLook::Fill(Localization::Get(std::string_view("ChannelUnlockWarning")),
                                      std::to_string(UnlockRequire)),
                       2.0f);
}
