#include "game/ui/ProfileNotices.h"

#include <string>
#include <vector>

#include "game/core/StringExtensions.h"
#include "game/data/Reward.h"
#include "game/data/UserDataLinks.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupWarning.h"

namespace {

std::string Fill(const std::string& format, const std::vector<std::string>& args) {
    switch (args.size()) {
        case 0:
            return format;
        case 1:
            return StringExtensions::FillFormat(format, {args[0]});
        default:
            return StringExtensions::FillFormat(format, {args[0], args[1]});
    }
}

}  // namespace

void ProfileNotices::Connect() {
    UserDataLinks::PlaySound = [](const std::string& sound) {
        TYPE_SOUND cue = StringExtensions::ToEnum<TYPE_SOUND>(sound);
        if (cue != TYPE_SOUND::NONE) AudioAssistant::Shot(cue);
    };
    UserDataLinks::ShowWarning = [](const std::string& key, float seconds) {
        PopupWarning::Show(Localization::Get(key), seconds);
    };
    UserDataLinks::ConfirmSpend = [](const std::string& titleKey, const std::string& contentKey,
                                     const std::vector<std::string>& contentArgs,
                                     const std::string& buttonKey, const Reward& cost,
                                     std::function<void()> ok) {
        PopupBuyConfirm::Show(Localization::Get(titleKey), Fill(Localization::Get(contentKey), contentArgs),
                              Localization::Get(buttonKey), cost, std::move(ok));
    };
}
