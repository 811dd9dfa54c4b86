/*
 * Draws one node of the stage bar by switching a stack of images on and off. Build creates all of
 * them, Init picks the ones for the node's state by comparing its Index with the controller's, and
 * UpdateTimeNode then drains the timer ring and swaps its colour. Build has to come first, and
 * Init must follow each change of the controller's Index.
 */
#include "game/features/StageInfoNode.h"

#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "game/config/CampaignConfig.h"
#include "game/config/ConfigManager.h"
#include "game/features/StageInfo.h"

void StageInfoNode::Build(engine::ui::Builder& b, float size) {
    using engine::ui::Image;
    b.Children([&] {
        b.Image("Normal", &bgNormal).Size(size * 0.6f, size * 0.6f).Color(0x5A6680FF).RaycastTarget(false);
        b.Image("Boss", &bgBoss).Size(size, size).Color(0xB0303AFF).RaycastTarget(false);
        b.Image("Passed", &passedNode).Size(size * 0.6f, size * 0.6f).Color(0x4CC26AFF).RaycastTarget(false);
        // At size 64 the ring is 70.4 wide and the current mark 48, so the ring reaches 11.2
        // beyond the mark on each side.
        b.Image("TimeBg", &imgBg).Size(size * 1.1f, size * 1.1f).Color(0x1A2030FF).RaycastTarget(false);
        b.Image("TimeYellow", &imgTimeYellow)
            .Size(size * 1.1f, size * 1.1f)
            .Color(0xF2C230FF)
            .Fill(1.0f, Image::FillMethod::Radial360)
            .RaycastTarget(false);
        b.Image("TimeRed", &imgTimeRed)
            .Size(size * 1.1f, size * 1.1f)
            .Color(0xE03A3AFF)
            .Fill(1.0f, Image::FillMethod::Radial360)
            .RaycastTarget(false);
        b.Image("Current", &currentNode)
            .Size(size * 0.75f, size * 0.75f)
            .Color(0xFFFFFFFF)
            .RaycastTarget(false);
    });
}

void StageInfoNode::Init() {
    // Everything goes off first, so nothing of the state before a stage change stays visible.
    for (engine::ui::Image* image : {bgNormal.get(), bgBoss.get(), currentNode.get(), passedNode.get(),
                                     imgBg.get(), imgTimeYellow.get(), imgTimeRed.get()})
        if (image) image->SetEnabled(false);
    const int position = controller ? controller->Index : 1;
    auto enable = [](engine::ui::Image* image) {
        if (image) image->SetEnabled(true);
    };
    // Tested first, so at position 10 the boss image stands alone until UpdateTimeNode turns a
    // ring on.
    if (Index == StageInfo::kNodes) {
        enable(bgBoss.get());  // the boss node never shows the current or passed marks
    } else if (Index > position) {
        enable(bgNormal.get());
    } else if (Index == position) {
        enable(currentNode.get());
        enable(imgBg.get());
        enable(imgTimeYellow.get());
        // The previous countdown may have left the ring partly drained.
        if (imgTimeYellow) imgTimeYellow->SetFillAmount(1.0f);
    } else {
        enable(passedNode.get());
    }
}

void StageInfoNode::UpdateTimeNode(float time) {
    const ConfigManager* cfg = ConfigManager::Peek();
    // With a stage time of 60, 15 seconds played fill (60 - 15) / 60 = 0.75 of the ring. A missing
    // config counts as 0.
    const float total = cfg && cfg->CampaignCfg ? static_cast<float>(cfg->CampaignCfg->StageTime) : 0.0f;
    // A stage time of 0 or less in the table shows an empty ring rather than dividing by it.
    const float fill = total > 0.0f ? (total - time) / total : 0.0f;
    // The colour depends on the seconds played, not on the share left, so it turns at the same
    // second whatever the stage time is.
    const bool red = time >= kRedFrom;
    engine::ui::Image* on = red ? imgTimeRed.get() : imgTimeYellow.get();
    engine::ui::Image* off = red ? imgTimeYellow.get() : imgTimeRed.get();
    if (on) {
        on->SetEnabled(true);
        on->SetFillAmount(fill);
    }
    if (off) off->SetEnabled(false);
}
