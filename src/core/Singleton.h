#pragma once
// src/core/Singleton.h — the base of plain managers reached through a static Instance().
//
//     class ScoreManager : public core::Singleton<ScoreManager> { ... };
//     ScoreManager::Instance().AddScore(10);
//
// The instance is made on first use with the class's parameterless constructor and lives until
// the end of the run. Instance() takes no lock and never calls Init: a manager that needs set-up
// overrides Init and calls it from its own code (calling the base first). Main thread only,
// unless a manager says otherwise.

#include <memory>

namespace core {

template <typename T>
class Singleton {
public:
    // The one instance, made on first use; never null.
    static T& Instance() {
        if (!instance_) instance_.reset(new T());
        return *instance_;
    }

    virtual ~Singleton() = default;

    // Set-up hook; empty here, and never called by Instance().
    virtual void Init() {}

protected:
    Singleton() = default;

private:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static inline std::unique_ptr<T> instance_;
};

}  // namespace core
