#pragma once
#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {

class RectTransform;

// A value picked by dragging a handle along a track, left to right. The fill rectangle's
// right anchor and the handle's anchor point follow the value.
class Slider : public scene::Behaviour, public PointerHandler {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    scene::Handle<RectTransform> fillRect;    // stretched inside the track, grows with the value
    scene::Handle<RectTransform> handleRect;  // slides along the track
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds, for whole numbers); tells the listener when the value changed.
    void SetValue(float v);
    // Sets the value without telling the listener (loading settings).
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    bool WantsDrag() const override { return interactable; }
    void HandlePointerDown(const PointerEvent& e) override;
    void HandleDrag(const PointerEvent& e) override;
    void Awake() override { UpdateVisuals(); }

  private:
    float Clamp(float v) const;
    void FromPointer(const PointerEvent& e);
    void UpdateVisuals();
    float value_ = 0.0f;
};

}  // namespace engine::ui
