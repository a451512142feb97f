#pragma once

// Creates copies of object templates. The copy's Awake has run when the call returns;
// callers configure it (Construct and the like) afterwards.
//
//   Bomb* bomb = _factory->Instantiate(_bombTemplate, preview.GetPosition(), Engine::IdentityRotation());

#include "engine/math/math_types.h"
#include "engine/scene/instantiate.h"
#include "framework/services/i_service.h"

namespace Kivo::Services::Factory {

class IFactoryService : public virtual IKivoService {
 public:
  virtual Engine::GameObject* Instantiate(const Engine::ObjectTemplate& original) = 0;
  // Placed under `parent`; the template's own placement is relative to it.
  virtual Engine::GameObject* Instantiate(const Engine::ObjectTemplate& original, Engine::Transform& parent) = 0;
  virtual Engine::GameObject* Instantiate(const Engine::ObjectTemplate& original, const Engine::Vector3& position,
                                          const Engine::Quaternion& rotation) = 0;

  template <class TObject>
  TObject* Instantiate(const Engine::Prefab<TObject>& original) {
    return original ? Engine::Internal::RootAs<TObject>(Instantiate(*original.Get())) : nullptr;
  }
  template <class TObject>
  TObject* Instantiate(const Engine::Prefab<TObject>& original, Engine::Transform& parent) {
    return original ? Engine::Internal::RootAs<TObject>(Instantiate(*original.Get(), parent)) : nullptr;
  }
  template <class TObject>
  TObject* Instantiate(const Engine::Prefab<TObject>& original, const Engine::Vector3& position,
                       const Engine::Quaternion& rotation) {
    return original ? Engine::Internal::RootAs<TObject>(Instantiate(*original.Get(), position, rotation)) : nullptr;
  }
};

}  // namespace Kivo::Services::Factory
