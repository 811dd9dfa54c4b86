#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Application;
class AudioBackend;
class RenderBackend;
}  // namespace engine

// The window, its sound and offscreen drawing live in a module of their own
// beside the executable (libmergesquad_sdl.so, the SDL backend with the SDL
// libraries), opened the first time a run draws: a headless run never loads
// SDL and the many libraries it pulls in. Main thread.
class SdlModule {
  public:
    // What the module hands over (its entry point returns one).
    struct Api {
        bool (*hasDisplay)(std::string* why);
        std::unique_ptr<engine::RenderBackend> (*makeOffscreen)();
        bool (*saveScreenshot)(const std::filesystem::path& path, std::string* error);
        std::unique_ptr<engine::RenderBackend> (*openWindow)(engine::Application& app,
                                                             const std::string& title, int width, int height,
                                                             std::string* error);
        std::unique_ptr<engine::AudioBackend> (*openMixer)(std::string* error);
    };
    static constexpr const char* kEntry = "MergeSquadSdlModule";

    SdlModule() = delete;
    // A display is there (DISPLAY or WAYLAND_DISPLAY set and usable); the
    // module is opened only when one is named. *why tells why a named one
    // cannot be used.
    static bool HasDisplay(std::string* why);
    // Screen captures draw offscreen (through the module, opened on the
    // first capture) whenever no window does.
    static void InstallCaptureFactory();
    static bool SaveScreenshot(const std::filesystem::path& path, std::string* error);
    // nullptr and *error when there is no window, sound device or module.
    static std::unique_ptr<engine::RenderBackend> OpenWindow(engine::Application& app,
                                                             const std::string& title, int width, int height,
                                                             std::string* error);
    static std::unique_ptr<engine::AudioBackend> OpenMixer(std::string* error);

  private:
    // The module's hand-over, opened once; nullptr and *error when it cannot be.
    static const Api* Load(std::string* error);
};
