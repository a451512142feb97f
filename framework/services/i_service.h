#pragma once

namespace Engine {
template <class T>
class Task;
}  // namespace Engine

namespace Kivo::Services {

// The lifecycle every service goes through, in this order: registered, Inject,
// InitAsync, (saved list), SetReady, ... Pause ..., Destroy. Interfaces derive from it
// virtually, so an object has one IService however many service interfaces it has.
class IService {
 public:
  virtual ~IService() = default;
  virtual bool IsReady() const = 0;
  virtual void Inject() = 0;
  virtual Engine::Task<void> InitAsync() = 0;
  virtual void SetReady() = 0;
  virtual void Pause(bool isPause) = 0;
  virtual void Destroy() = 0;
};

// The scope of a service is the marker its interface derives from.
class IProjectService : public virtual IService {};
class ISceneService : public virtual IService {};

// Every interface of the framework's own services; all of them are project services.
class IKivoService : public virtual IProjectService {};

}  // namespace Kivo::Services
