/*
 * Builds a ten-node progress bar for the current block of stages and keeps it up to date. Make
 * creates the bar, its nodes and a hidden info panel. Init then turns the zone's stage into Index,
 * from which the nodes, the bar value and the panel's place all follow. UpdateTime and UpdateInfo
 * pass on numbers of the running stage and rely on the Index of the last Init, so a change of
 * stage needs Init again.
 */
#include "game/features/StageInfo.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/CampaignData.h"
#include "game/data/UserProfile.h"
#include "game/data/ZoneData.h"
#include "game/features/StageInfoNode.h"
#include "game/ui/Localization.h"
#include "game/ui/UIProgressBar.h"

namespace {
// Replaces each "{i}" of text by args[i].
std::string FormatIndexed(std::string text, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own mark
        // cannot loop for ever.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + args[i].size()))
            text.replace(at, mark.size(), args[i]);
    }
    return text;
}
}  // namespace

StageInfo* StageInfo::Make(engine::ui::Builder& b, float width) {
    StageInfo* bar = nullptr;
    const float node = 64.0f;
    b.Node("StageInfo").Size(width, 140).AddTo<StageInfo>(&bar).AddCanvas(0, &bar->Root).Children([&] {
        engine::ui::Image *bg = nullptr, *fg = nullptr;
        b.Image("BarBG", &bg).Size(width, 16).Color(0x1A2030C0).RaycastTarget(false);
        b.Image("BarFG", &fg).Size(width, 16).Color(0x4CC26AFF).Fill(0.0f).RaycastTarget(false);
        bar->ProgressBar = b.node().AddComponent<UIProgressBar>();
        bar->ProgressBar->BG = bg;
        bar->ProgressBar->FG = fg;
        for (int i = 0; i < kNodes; ++i) {
            StageInfoNode* n = nullptr;
            // With a width of 1000 the third node sits at -500 + 1000 * 0.21 = -290. Init gives
            // the bar its value from the same table, which keeps fill and nodes in step.
            b.Node("Node" + std::to_string(i + 1))
                .Size(node, node)
                .Pos(-width / 2 + width * bar->valueProgess[static_cast<std::size_t>(i)], 0)
                .AddTo<StageInfoNode>(&n);
            // The last node's images are built at 89.6 instead of 64; the node's own rect stays
            // 64.
            n->Build(b, i + 1 == kNodes ? node * 1.4f : node);
            // StageInfoNode::Init compares Index with the controller's Index, so both must be set
            // before the bar's Init runs.
            n->controller = bar;
            n->Index = i + 1;
            bar->Nodes.emplace_back(n);
        }
        b.Node("Info", &bar->InfoObj).Size(220, 50).Pos(0, 60).Active(false).Children([&] {
            b.Text("Label", &bar->Label)
                .Stretch()
                .FontSize(26)
                .Align(engine::ui::Center)
                .RaycastTarget(false);
        });
    });
    return bar;
}

int StageInfo::PositionOf(int stage) {
    // Adding kNodes before the second modulo keeps negative stages in range. Stage 13 gives 3,
    // stage 20 gives 0 and so 10, stage -3 gives 7.
    const int r = (stage % kNodes + kNodes) % kNodes;
    return r == 0 ? kNodes : r;
}

void StageInfo::Init() {
    UserProfile* user = User();
    ZoneData* zone = user && user->Campaign ? user->Campaign->GetCurrentZone() : nullptr;
    // Index comes before the node loop because each node reads it through its controller. Without
    // a user, campaign or zone the bar stands at stage 1.
    Index = PositionOf(zone ? zone->CurrentStage() : 1);
    for (auto& node : Nodes)
        if (node) node->Init();
    if (ProgressBar) ProgressBar->SetValue(valueProgess[static_cast<std::size_t>(Index - 1)]);
    const std::size_t at = static_cast<std::size_t>(Index - 1);
    if (InfoObj && at < Nodes.size() && Nodes[at]) InfoObj->SetParent(Nodes[at]->transform(), false);
}

void StageInfo::Show() {
    if (Root) Root->SetEnabled(true);
}

void StageInfo::Hide() {
    if (Root) Root->SetEnabled(false);
}

void StageInfo::ShowInfo() {
    if (InfoObj) InfoObj->gameObject()->SetActive(true);
}

void StageInfo::HideInfo() {
    if (InfoObj) InfoObj->gameObject()->SetActive(false);
}

void StageInfo::UpdateTime(int time) {
    // An Index below 1 would wrap to a huge value here and fail the bounds check.
    const std::size_t at = static_cast<std::size_t>(Index - 1);
    if (at < Nodes.size() && Nodes[at]) Nodes[at]->UpdateTimeNode(static_cast<float>(time));
}

void StageInfo::UpdateInfo(int monsterLeft, int bossLeft) {
    if (Label)
        Label->SetText(FormatIndexed(Localization::Get(KEY_LOCALIZATION::StageInfoDetail),
                                     {std::to_string(monsterLeft), std::to_string(bossLeft)}));
}
