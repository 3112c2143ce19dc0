#pragma once

#include <QtGlobal>

namespace velmora {

/// Base of the managers that outlive scenes. The application owns each one, so a test gets fresh ones with a fresh
/// application; everybody else reaches it through `Instance()`. The first copy wins, a later one is never the instance.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& Instance() {
    if (!instance) qFatal("%s: the manager does not exist", Q_FUNC_INFO);
    return static_cast<T&>(*instance);
  }

  static bool Exists() { return instance != nullptr; }

 protected:
  Singleton() {
    if (!instance) instance = this;
  }
  ~Singleton() {
    if (instance == this) instance = nullptr;
  }

 private:
  static inline Singleton* instance = nullptr;
};

}  // namespace velmora
