/*
 * Callers must expect null; an error-level log line marks each call.
 */
#include "game/ui/WaitingBox.h"

#include "engine/platform/Log.h"

WaitingBox* WaitingBox::Setup() {
    engine::LogError("waiting box setup");
    return nullptr;
}
