/*
 * Builds and fills one line of a ranking's reward table, with a text on the left and a reward list
 * on the right. The widgets come from a template that is registered once; Init only writes data
 * into them.
 */
#include "game/features/RankingRewardItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Text.h"
#include "game/data/RewardList.h"
#include "game/features/SocialLayout.h"
#include "game/ui/UIListReward.h"

void RankingRewardItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate(kTemplate, [](engine::ui::Builder& b) {
        // The component has to exist before the label is built, because its field receives the
        // label.
        auto* row = b.node().AddComponent<RankingRewardItem>();
        b.Size(1000, 130);
        b.Image("Bg").Stretch().Color(0x2A3550FF).RaycastTarget(false);
        SocialLayout::Label(b, "Text", &row->txt, 300, 110, -330, 0, 30, false, engine::ui::Left);
        row->scroll = SocialLayout::RewardRow(b, "Rewards", 640, 110, 170, 0, 100);
    });
}

void RankingRewardItem::Init(const std::string& text, const RewardList& reward) {
    if (txt) txt->SetText(text);
    if (scroll) scroll->Init(reward, "", false);
    gameObject()->SetActive(true);
}
