#pragma once

// What a UI component answers to. The event system sends each event to the first running
// component that answers it, on the object under the pointer or on its nearest ancestor:
// a label inside a button clicks the button, a button inside a scroll view drags the view.

#include "engine/ui/pointer_event_data.h"

namespace Engine {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// The press that went down on this handler ended, wherever the pointer is now.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// Pressed and released over the same handler, without dragging in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// A drag starts once a pressed pointer moves past the event system's threshold, or at
// its first move for handlers that follow the pointer at once (sliders). Starting a drag
// cancels the click of the press.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual bool UsesDragThreshold() const { return true; }
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
  virtual void OnDrag(const PointerEventData& event) = 0;
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& event) = 0;
};

}  // namespace Engine
