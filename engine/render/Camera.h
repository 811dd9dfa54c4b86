#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/ui/Rect.h"

namespace engine {

// An orthographic camera looking down +z from its transform (rotation
// included): it shows orthographicSize world units above and below its
// centre and orthographicSize x aspect to each side, on the part of the
// screen its viewport rect covers. Screen points are pixels from the
// lower-left corner (ui::Screen's size); viewport points run 0..1 over the
// camera's rect; in both, z is the distance in front of the camera.
class Camera : public Behaviour {
  public:
    Camera() = default;

    // Half the visible height in world units (values <= 0 are refused).
    float orthographicSize() const { return size_; }
    void SetOrthographicSize(float s);
    bool orthographic() const { return true; }
    // Width / height: as set, else the camera's pixel rect's.
    float aspect() const;
    void SetAspect(float a);
    void ResetAspect() { aspect_ = 0.0f; }
    // Normalised viewport on the screen (default 0, 0, 1, 1).
    const ui::Rect& rect() const { return rect_; }
    void SetRect(ui::Rect r) { rect_ = r; }
    // The viewport in pixels.
    ui::Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    const Color& backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    // Cameras draw in increasing depth.
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // World units per screen pixel.
    float WorldUnitsPerPixel() const;

    // The first enabled camera on an active object tagged "MainCamera"; nullptr when none.
    static Camera* main();
    // Enabled cameras on active objects, in enable order.
    static const std::vector<Camera*>& allCameras();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float size_ = 5.0f;
    float aspect_ = 0.0f;  // 0: from the pixel rect
    ui::Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    Color background_ = Color::FromRGBA(0x314D79FF);
    float depth_ = 0.0f;
};

}  // namespace engine
