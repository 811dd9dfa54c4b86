#include "engine/ui/Screen.h"

#include "engine/platform/Log.h"

namespace engine::ui {

namespace {
int gWidth = 1920;
int gHeight = 1080;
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

}  // namespace engine::ui
