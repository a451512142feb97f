#pragma once

// Nested clip rectangles: each one pushed is cut to the one below it.

#include <optional>
#include <vector>

#include "engine/render/graphics.h"

namespace Engine {

class ClipStack {
 public:
  void Push(const ScreenRect& rect) { _clips.push_back(_clips.empty() ? rect : _clips.back().Intersect(rect)); }
  void Pop() {
    if (!_clips.empty()) _clips.pop_back();
  }
  void Clear() { _clips.clear(); }
  std::optional<ScreenRect> Current() const {
    if (_clips.empty()) return std::nullopt;
    return _clips.back();
  }
  std::size_t Depth() const { return _clips.size(); }

 private:
  std::vector<ScreenRect> _clips;
};

}  // namespace Engine
