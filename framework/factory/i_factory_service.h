#pragma once

// Creates copies of object templates. The copy's Awake has run when the call returns;
// callers configure it (Construct and the like) afterwards.
//
//   Bomb* bomb = _factory->Instantiate(_bombTemplate, preview.GetPosition(), Engine::IdentityRotation());

#include <string>

#include "engine/core/type_name.h"
#include "engine/math/math_types.h"
#include "engine/scene/instantiate.h"
#include "framework/services/error_line.h"
#include "framework/services/i_service.h"

namespace Kivo::Services::Factory {

class IFactoryService : public virtual IKivoService {
 public:
  virtual Engine::GameObject* Instantiate(const Engine::ObjectTemplate& original) = 0;
  // Placed under `parent`; the template's own placement is relative to it.
  virtual Engine::GameObject* Instantiate(const Engine::ObjectTemplate& original, Engine::Transform& parent) = 0;
  virtual Engine::GameObject* Instantiate(const Engine::ObjectTemplate& original, const Engine::Vector3& position,
                                          const Engine::Quaternion& rotation) = 0;

  // An empty template gives nullptr and an error line.
  template <class TObject>
  TObject* Instantiate(const Engine::Prefab<TObject>& original) {
    if (!original) return ReportEmptyTemplate<TObject>();
    return Engine::Internal::RootAs<TObject>(Instantiate(*original.Get()));
  }
  template <class TObject>
  TObject* Instantiate(const Engine::Prefab<TObject>& original, Engine::Transform& parent) {
    if (!original) return ReportEmptyTemplate<TObject>();
    return Engine::Internal::RootAs<TObject>(Instantiate(*original.Get(), parent));
  }
  template <class TObject>
  TObject* Instantiate(const Engine::Prefab<TObject>& original, const Engine::Vector3& position,
                       const Engine::Quaternion& rotation) {
    if (!original) return ReportEmptyTemplate<TObject>();
    return Engine::Internal::RootAs<TObject>(Instantiate(*original.Get(), position, rotation));
  }

 private:
  template <class TObject>
  static TObject* ReportEmptyTemplate() {
    Logger::WriteErrorLine("Cannot instantiate '" + std::string(Engine::TypeName<TObject>()) +
                           "': its template is empty");
    return nullptr;
  }
};

}  // namespace Kivo::Services::Factory
