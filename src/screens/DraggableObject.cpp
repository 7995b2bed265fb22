/*
 * Moves an object with the pointer and tracks the snap place under it. A press collects the places
 * with a matching tag, each drag step picks the nearest one in range, and the release hands it to
 * the action. Places are held by pointer, so they must outlive the drag, and lastSnap's place even
 * longer.
 */
#include "screens/DraggableObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

bool DraggableObject::HasTag(const std::string& tag) const {
  return std::find(Tags.begin(), Tags.end(), tag) != Tags.end();
}

bool DraggableObject::OnPointerDown(std::span<SnapLocation* const> places) {
  if (!CanDrag || Tags.empty()) return false;
  candidates_.clear();
  for (SnapLocation* place : places) {
    if (HasTag(place->tag)) candidates_.push_back(place);
  }
  isDragging = true;
  currentSnap = nullptr;
  return true;
}

void DraggableObject::OnDrag(float pointerX, float pointerY) {
  if (!isDragging) return;
  currentSnap = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (SnapLocation* place : candidates_) {
    const float dx = (pointerX - place->x) * PixelsPerUnit;
    const float dy = (pointerY - place->y) * PixelsPerUnit;
    // The range is centred on the place and excludes its edge: with a width of 100, 0.4 units (40
    // pixels) is inside and 0.5 is not.
    if (std::abs(dx) >= place->width / 2 || std::abs(dy) >= place->height / 2) continue;
    const float distance = std::hypot(dx, dy);
    if (distance < nearest) {
      nearest = distance;
      currentSnap = place;
    }
  }
  // An occupied or too distant place does not attract the object but stays in currentSnap, so the
  // release action still receives it.
  if (currentSnap && currentSnap->canSnap && nearest < snapThreshold) {
    x = currentSnap->x;
    y = currentSnap->y;
  } else {
    x = pointerX;
    y = pointerY;
  }
}

void DraggableObject::OnPointerUp() {
  if (!isDragging) return;
  isDragging = false;
  SnapLocation* place = std::exchange(currentSnap, nullptr);
  candidates_.clear();
  // A copy, so that the action may destroy this object.
  if (ReleaseAction action = releaseAction) action(place);
}

void DraggableObject::MoveTo(SnapLocation& place) {
  lastSnap = &place;
  x = place.x;
  y = place.y;
}

void DraggableObject::ReturnToSnap() {
  if (lastSnap) MoveTo(*lastSnap);
}
