#pragma once

// Products that a caller creates by name without knowing their types: each type enters
// its own row, from a static initialiser in its own file, and the caller finds the row
// under the name its settings give. One table per product and constructor arguments; a
// name entered twice keeps its first row, as in Registry.
//
//   using NetworkRows = Engine::FactoryRows<IMediationNetwork, std::shared_ptr<const MediationSettings>>;
//   ENGINE_FACTORY_ROW(NetworkRows, "CAS", CASNetwork)     // in cas_network.cpp
//   if (auto create = NetworkRows::Find("CAS")) network = create(settings);

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/for_each.h"
#include "engine/core/registry.h"
#include "engine/core/type_name.h"

namespace Engine {

template <class TProduct, class... Args>
class FactoryRows {
 public:
  using Create = std::unique_ptr<TProduct> (*)(Args...);

  // False, after an error line, when the name is taken.
  template <class T>
  static bool Add(std::string_view name) {
    const Create create = [](Args... args) -> std::unique_ptr<TProduct> {
      return std::make_unique<T>(std::forward<Args>(args)...);
    };
    return Table().Add(name, Internal::QualifiedTypeName<T>(), create) != nullptr;
  }

  // nullptr when no type entered `name`.
  static Create Find(std::string_view name) {
    const Create* row = Table().Find(name);
    return row != nullptr ? *row : nullptr;
  }

 private:
  static Registry<Create>& Table() {
    static Registry<Create> table(std::string(TypeName<TProduct>()) + " row");
    return table;
  }
};

#define ENGINE_FACTORY_ROW(Rows, name, Type)                                                        \
  namespace {                                                                                       \
  [[maybe_unused]] const bool ENGINE_CONCAT_(kEngineFactoryRow_, __LINE__) = Rows::Add<Type>(name); \
  }

}  // namespace Engine
