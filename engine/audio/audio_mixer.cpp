/*
 * Builds a checked tree of volume groups and turns it into linear gains. The constructor copies
 * the settings into _groups, links each parent by index and refuses circles, so later walks up the
 * tree are sure to end. SetFloat changes the stored decibels, and GetGroupGain computes from them
 * on every call, so a new volume counts at the next query.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/console/console.h"

namespace Engine {

namespace {

std::shared_ptr<AudioMixer>& CurrentMixer() {
  static std::shared_ptr<AudioMixer> mixer;
  return mixer;
}

void RequireUnique(std::set<std::string>& seen, const std::string& name, const char* what) {
  if (!seen.insert(name).second) throw std::runtime_error(std::string("two ") + what + " are named '" + name + "'");
}

}  // namespace

AudioMixer::AudioMixer(const Settings& settings) {
  if (settings.Groups.empty()) throw std::runtime_error("an audio mixer needs at least one group");
  std::set<std::string> names;
  std::set<std::string> parameters;
  for (const auto& group : settings.Groups) {
    if (group.Name.empty()) throw std::runtime_error("a mixer group has no name");
    RequireUnique(names, group.Name, "mixer groups");
    if (!group.ExposedVolume.empty()) RequireUnique(parameters, group.ExposedVolume, "exposed parameters");
    // Checked before the clamp, which would let a NaN through.
    if (!std::isfinite(group.VolumeDb)) throw std::runtime_error("group '" + group.Name + "' has no valid volume");
    _groups.push_back(
        {group.Name, std::nullopt, std::clamp(group.VolumeDb, kSilentDecibels, kMaxDecibels), group.ExposedVolume});
  }
  // Parents are linked in a second pass, so a group may be listed before its parent. Both lists
  // have the same order, so index i means the same group in each.
  for (std::size_t i = 0; i < _groups.size(); ++i) {
    const auto& parent = settings.Groups[i].Parent;
    if (parent.empty()) continue;
    _groups[i].Parent = IndexOf(parent);
    if (!_groups[i].Parent)
      throw std::runtime_error("group '" + _groups[i].Name + "' has an unknown parent '" + parent + "'");
  }
  // A chain longer than the number of groups goes round in a circle.
  for (const auto& group : _groups) {
    std::size_t steps = 0;
    for (auto at = group.Parent; at; at = _groups[*at].Parent) {
      // Without a circle a chain has fewer steps than there are groups. With two groups that name
      // each other, the third step exceeds 2 and throws.
      if (++steps > _groups.size()) throw std::runtime_error("group '" + group.Name + "' is its own ancestor");
    }
  }
}

std::optional<std::size_t> AudioMixer::IndexOf(std::string_view group) const {
  for (std::size_t i = 0; i < _groups.size(); ++i) {
    if (_groups[i].Name == group) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> AudioMixer::ExposedIndex(std::string_view parameter) const {
  // An empty name must find nothing: it would otherwise match the first group whose volume is not
  // exposed.
  for (std::size_t i = 0; i < _groups.size() && !parameter.empty(); ++i) {
    if (_groups[i].ExposedVolume == parameter) return i;
  }
  return std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  const auto index = ExposedIndex(parameter);
  if (!index || !std::isfinite(decibels)) {
    Console::LogWarning("AudioMixer '" + GetName() + "': cannot set '" + std::string(parameter) + "' to " +
                        std::to_string(decibels));
    return false;
  }
  _groups[*index].VolumeDb = std::clamp(decibels, kSilentDecibels, kMaxDecibels);
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  const auto index = ExposedIndex(parameter);
  // The caller's value is left as it was when the name is unknown.
  if (!index) return false;
  decibels = _groups[*index].VolumeDb;
  return true;
}

std::vector<std::string> AudioMixer::GetExposedParameters() const {
  std::vector<std::string> names;
  for (const auto& group : _groups) {
    if (!group.ExposedVolume.empty()) names.push_back(group.ExposedVolume);
  }
  return names;
}

std::optional<float> AudioMixer::GetGroupGain(std::string_view group) const {
  auto at = IndexOf(group);
  if (!at) return std::nullopt;
  float gain = 1.0f;
  // Music at -20 dB under Master at 0 dB gives 0.1 * 1 = 0.1. A group at -80 dB has gain 0 and so
  // silences everything below it.
  for (; at; at = _groups[*at].Parent) gain *= DecibelsToGain(_groups[*at].VolumeDb);
  return gain;
}

float AudioMixer::DecibelsToGain(float decibels) {
  // Written as a negation so that NaN also gives silence. Above that, 20 dB gives 10 and -20 dB
  // gives 0.1.
  if (!(decibels > kSilentDecibels)) return 0.0f;
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
  // Zero, negative and NaN gains stop here, before the logarithm. A gain of 0.1 gives -20 dB; one
  // of 100 would be 40 dB and is clamped to 20.
  if (!(gain > 0.0f)) return kSilentDecibels;
  return std::clamp(20.0f * std::log10(gain), kSilentDecibels, kMaxDecibels);
}

std::shared_ptr<AudioMixer> AudioMixer::GetCurrent() { return CurrentMixer(); }

void AudioMixer::SetCurrent(std::shared_ptr<AudioMixer> mixer) { CurrentMixer() = std::move(mixer); }

LoadedAsset AssetLoader<AudioMixer>::Load(const AssetFile& file) {
  AudioMixer::Settings settings;
  FromJsonValue(ParseJson(ReadWholeFile(file.Path)), settings);
  // The constructor does the checking, so a file with bad groups makes Load throw.
  return {std::make_shared<AudioMixer>(settings)};
}

}  // namespace Engine
