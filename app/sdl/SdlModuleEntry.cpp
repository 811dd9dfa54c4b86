// The drawing module's entry: the SDL backend's window, mixer and offscreen
// drawing for the executable (app/SdlModule.h). Every engine symbol it uses
// is the executable's own, so both share one engine.
#include "app/SdlModule.h"
#include "engine/sdl/MixerBackend.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/WindowBackend.h"

extern "C" __attribute__((visibility("default"))) const SdlModule::Api* MergeSquadSdlModule() {
    static const SdlModule::Api api{
        [](std::string* why) { return engine::sdl::SdlPlatform::HasDisplay(why); },
        []() -> std::unique_ptr<engine::RenderBackend> {
            return std::make_unique<engine::sdl::OffscreenBackend>();
        },
        [](const std::filesystem::path& path, std::string* error) {
            return engine::sdl::SdlPlatform::SaveScreenshot(path, error);
        },
        [](engine::Application& app, const std::string& title, int width, int height,
           std::string* error) -> std::unique_ptr<engine::RenderBackend> {
            return engine::sdl::WindowBackend::Open(app, title, width, height, error);
        },
        [](std::string* error) -> std::unique_ptr<engine::AudioBackend> {
            return engine::sdl::MixerBackend::Open(error);
        },
    };
    return &api;
}
