/*
 * Keeps the screen settings in file-local variables shared by the whole process. The size and the
 * requested resolution are stored separately, and the resolution getters fall back to the size
 * while no request was made. A refused size or resolution leaves both old numbers in place.
 */
#include "engine/ui/Screen.h"

#include "engine/platform/Log.h"

namespace engine::ui {

namespace {
int gWidth = 1920;
int gHeight = 1080;
int gResWidth = 0;  // 0: follows the screen size
int gResHeight = 0;
bool gSleepAllowed = true;
int gQuality = 3;
}  // namespace

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Logf(LogLevel::Error, "Screen::SetSize: {} x {} is not a screen size", width, height);
        return;
    }
    gWidth = width;
    gHeight = height;
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Logf(LogLevel::Error, "Screen::SetResolution: {} x {} is not a resolution", width, height);
        return;
    }
    // From here on the resolution no longer follows SetSize, and since 0 is refused above, no call
    // brings that back.
    gResWidth = width;
    gResHeight = height;
}

int Screen::resolutionWidth() {
    return gResWidth > 0 ? gResWidth : gWidth;
}

int Screen::resolutionHeight() {
    return gResHeight > 0 ? gResHeight : gHeight;
}

void Screen::SetSleepAllowed(bool allowed) {
    gSleepAllowed = allowed;
}

bool Screen::sleepAllowed() {
    return gSleepAllowed;
}

void Screen::SetQualityLevel(int level) {
    // Negative levels are stored as 0, so -2 becomes 0.
    gQuality = level < 0 ? 0 : level;
}

int Screen::qualityLevel() {
    return gQuality;
}

}  // namespace engine::ui
