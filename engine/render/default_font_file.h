#pragma once

// The font file of text whose style names no font. Each platform finds it its own way:
// the desktop asks fontconfig for DejaVu Sans, a browser build ships the same font in
// its data.

#include <filesystem>
#include <optional>

namespace Engine::Internal {

// Nothing, after an error line, when the platform has no such font.
std::optional<std::filesystem::path> DefaultFontFile();

}  // namespace Engine::Internal
