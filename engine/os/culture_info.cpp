/*
 * Resolves a locale name, then loads its data, with the invariant culture as the fallback. One
 * current culture is shared by the whole process.
 */
#include "engine/os/culture_info.h"

#include "engine/os/icu_locale.h"

namespace Engine {

namespace {

CultureInfo& Current() {
  // Runs once, on the first read or set; later changes to the environment have no effect on it.
  static CultureInfo current = CultureInfo::FromEnvironment();
  return current;
}

}  // namespace

const CultureInfo& CultureInfo::InvariantCulture() {
  // Values follow the member order of CultureInfo, so reordering its fields means reordering
  // these.
  static const CultureInfo invariant{"", "English", "iv", ".", ",", "MM/dd/yyyy", "HH:mm:ss", "AM", "PM", "-"};
  return invariant;
}

const CultureInfo& CultureInfo::CurrentCulture() { return Current(); }

CultureInfo CultureInfo::FromName(std::string_view name) {
  const auto resolved = Internal::ResolveLocale(name);
  return resolved ? Internal::LoadCulture(*resolved) : InvariantCulture();
}

// Assigns in place, so references from CurrentCulture see the new values.
void CultureInfo::SetCurrentCulture(const CultureInfo& culture) { Current() = culture; }

CultureInfo CultureInfo::FromEnvironment() {
  return FromName(Internal::FirstSetVariable({"LC_ALL", "LC_TIME", "LANG"}));
}

}  // namespace Engine
