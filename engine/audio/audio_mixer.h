#pragma once

// Mixer groups in a tree (Music, SoundFx and UI under Master), each with a volume in
// decibels, and volumes exposed under parameter names for settings screens. A group's
// gain is the product of the linear gains along its chain to the root; -80 dB is
// silence, 0 dB leaves a sound as it is. Read from a JSON file of its groups:
//
//   {"Groups": [{"Name": "Master", "ExposedVolume": "MasterVolume"},
//               {"Name": "Music", "Parent": "Master", "VolumeDb": -4, "ExposedVolume": "MusicVolume"}]}
//
//   auto mixer = Engine::Resources::Load<Engine::AudioMixer>("Audio/MainMixer");
//   mixer->SetFloat("MusicVolume", -10.0f);
//   mixer->GetGroupGain("Music");   // Master's gain times Music's

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/resources/asset_loader.h"

namespace Engine {

class AudioMixer final : public Asset {
 public:
  static constexpr float kSilentDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;

  // One group as the file lists it.
  struct GroupSettings {
    std::string Name;
    std::string Parent;  // empty for the root
    float VolumeDb = 0.0f;
    std::string ExposedVolume;  // parameter name of the volume; empty: not exposed
    ENGINE_FIELDS(Name, Parent, VolumeDb, ExposedVolume)
  };
  struct Settings {
    std::vector<GroupSettings> Groups;
    ENGINE_FIELDS(Groups)
  };

  // Throws std::runtime_error for groups that do not form a tree with unique names and
  // parameter names.
  explicit AudioMixer(const Settings& settings);

  // Sets an exposed parameter, clamped to -80..20 dB; false, with a warning line, for a
  // name that is not exposed or a value that is not a number.
  bool SetFloat(std::string_view parameter, float decibels);
  bool GetFloat(std::string_view parameter, float& decibels) const;
  std::vector<std::string> GetExposedParameters() const;

  bool HasGroup(std::string_view group) const { return IndexOf(group).has_value(); }
  // The linear gain of the group and every group above it; nullopt for no such group.
  std::optional<float> GetGroupGain(std::string_view group) const;

  // 10^(dB/20), with -80 dB and below as 0.
  static float DecibelsToGain(float decibels);
  // The inverse, with 0 (and anything down to -80 dB) as -80.
  static float GainToDecibels(float gain);

  // The mixer sources play through; may be null.
  static std::shared_ptr<AudioMixer> GetCurrent();
  static void SetCurrent(std::shared_ptr<AudioMixer> mixer);

 private:
  struct Group {
    std::string Name;
    std::optional<std::size_t> Parent;
    float VolumeDb = 0.0f;
    std::string ExposedVolume;
  };

  std::optional<std::size_t> IndexOf(std::string_view group) const;
  std::optional<std::size_t> ExposedIndex(std::string_view parameter) const;

  std::vector<Group> _groups;
};

template <>
struct AssetLoader<AudioMixer> {
  static constexpr std::array<std::string_view, 1> Extensions{".json"};
  static LoadedAsset Load(const AssetFile& file);
};

}  // namespace Engine
