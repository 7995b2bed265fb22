#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "growth/JewelManager.h"

// A place a draggable object may land on, tagged with what it takes. Its
// position is in world units, its range in pixels.
class SnapLocation {
 public:
  std::string tag;
  float width = 0.0f;
  float height = 0.0f;
  int index = 0;
  bool canSnap = true;  // free: nothing sits on it
  float x = 0.0f;
  float y = 0.0f;
};

// An object the pointer drags onto the snap places whose tag it carries.
class DraggableObject {
 public:
  using ReleaseAction = std::function<void(SnapLocation*)>;
  // Pixels per world unit: ranges and the threshold are measured in pixels.
  static constexpr float PixelsPerUnit = 100.0f;

  virtual ~DraggableObject() = default;

  // Starts dragging, when it may and has tags, over the places carrying one of its tags.
  [[nodiscard]] bool OnPointerDown(std::span<SnapLocation* const> places);
  // Each frame while dragging, with the pointer's world position.
  void OnDrag(float pointerX, float pointerY);
  // Stops dragging and runs the release action with the current place (or none).
  // The action may destroy this object.
  void OnPointerUp();
  // Sits on the place and remembers it.
  void MoveTo(SnapLocation& place);
  // Back to the remembered place.
  void ReturnToSnap();

  bool CanDrag = true;
  float snapThreshold = 100.0f;
  std::vector<std::string> Tags;
  ReleaseAction releaseAction;
  SnapLocation* lastSnap = nullptr;

  float x = 0.0f;
  float y = 0.0f;
  bool isDragging = false;
  SnapLocation* currentSnap = nullptr;

 private:
  bool HasTag(const std::string& tag) const;

  std::vector<SnapLocation*> candidates_;
};

// The picture of an equipped jewel on the jewel board.
class DraggableJewelIcon : public DraggableObject {
 public:
  Vandrel::QM::Core::JewelMarker marker;
  std::int32_t jewelId = 0;
  std::string iconPath;
};
