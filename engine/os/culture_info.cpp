#include "engine/os/culture_info.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace Engine {

namespace {

struct KnownCulture {
  const char* Name;
  const char* Language;
  const char* Decimal;
  const char* Group;
  const char* ShortDate;
  const char* LongTime;
};

// The usual .NET patterns of the cultures the game is likely to meet.
constexpr std::array kCultures = {
    KnownCulture{"en-US", "English", ".", ",", "M/d/yyyy", "h:mm:ss tt"},
    KnownCulture{"en-GB", "English", ".", ",", "dd/MM/yyyy", "HH:mm:ss"},
    KnownCulture{"de-DE", "German", ",", ".", "dd.MM.yyyy", "HH:mm:ss"},
    KnownCulture{"fr-FR", "French", ",", "\u202F", "dd/MM/yyyy", "HH:mm:ss"},
    KnownCulture{"es-ES", "Spanish", ",", ".", "dd/MM/yyyy", "H:mm:ss"},
    KnownCulture{"it-IT", "Italian", ",", ".", "dd/MM/yyyy", "HH:mm:ss"},
    KnownCulture{"pt-BR", "Portuguese", ",", ".", "dd/MM/yyyy", "HH:mm:ss"},
    KnownCulture{"pt-PT", "Portuguese", ",", "\u00A0", "dd/MM/yyyy", "HH:mm:ss"},
    KnownCulture{"ru-RU", "Russian", ",", "\u00A0", "dd.MM.yyyy", "H:mm:ss"},
    KnownCulture{"uk-UA", "Ukrainian", ",", "\u00A0", "dd.MM.yyyy", "H:mm:ss"},
    KnownCulture{"pl-PL", "Polish", ",", "\u00A0", "dd.MM.yyyy", "HH:mm:ss"},
    KnownCulture{"tr-TR", "Turkish", ",", ".", "d.MM.yyyy", "HH:mm:ss"},
    KnownCulture{"nl-NL", "Dutch", ",", ".", "d-M-yyyy", "HH:mm:ss"},
    KnownCulture{"ja-JP", "Japanese", ".", ",", "yyyy/MM/dd", "H:mm:ss"},
    KnownCulture{"zh-CN", "Chinese", ".", ",", "yyyy/M/d", "H:mm:ss"},
    KnownCulture{"ko-KR", "Korean", ".", ",", "yyyy-MM-dd", "tt h:mm:ss"},
};

CultureInfo Make(const KnownCulture& known) {
  const std::string name = known.Name;
  return {name, known.Language, name.substr(0, 2), known.Decimal, known.Group, known.ShortDate, known.LongTime,
          "AM", "PM"};
}

// "de_DE.UTF-8@euro" -> "de-DE"
std::string Normalise(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  std::string normal(name);
  std::replace(normal.begin(), normal.end(), '_', '-');
  return normal;
}

std::optional<CultureInfo> Find(std::string_view name) {
  const std::string normal = Normalise(name);
  const auto lower = [](std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  for (const auto& known : kCultures) {
    if (lower(known.Name) == lower(normal)) return Make(known);
  }
  const std::string language = lower(normal.substr(0, normal.find('-')));
  for (const auto& known : kCultures) {
    if (lower(std::string(known.Name).substr(0, 2)) == language) return Make(known);
  }
  return std::nullopt;
}

CultureInfo& Current() {
  static CultureInfo current = CultureInfo::FromEnvironment();
  return current;
}

}  // namespace

const CultureInfo& CultureInfo::InvariantCulture() {
  static const CultureInfo invariant{"", "English", "iv", ".", ",", "MM/dd/yyyy", "HH:mm:ss", "AM", "PM"};
  return invariant;
}

const CultureInfo& CultureInfo::CurrentCulture() { return Current(); }

CultureInfo CultureInfo::FromName(std::string_view name) { return Find(name).value_or(InvariantCulture()); }

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) { Current() = culture; }

CultureInfo CultureInfo::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return FromName(value);
  }
  return InvariantCulture();
}

}  // namespace Engine
