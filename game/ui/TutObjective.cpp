/*
 * Registers its object under Type at Start; when Peek gives no helper, nothing happens.
 */
#include "game/ui/TutObjective.h"

#include "game/ui/TutorialHelper.h"

void TutObjective::Start() {
    if (TutorialHelper* helper = TutorialHelper::Peek()) helper->Register(Type, gameObject());
}
