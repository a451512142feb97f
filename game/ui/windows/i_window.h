#pragma once

#include "game/ui/windows/i_window_builder.h"

namespace App::Scripts::UI {

// A window that builds itself once created; the UI service calls Construct right after
// creating it.
class IWindow : public virtual IWindowBuilder {
 public:
  virtual void Construct() = 0;
};

// The same for a window built from a payload.
template <class TPayload>
class IPayloadWindow : public virtual IWindowBuilder {
 public:
  virtual void Construct(TPayload payload) = 0;
};

}  // namespace App::Scripts::UI
