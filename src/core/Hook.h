#pragma once
// src/core/Hook.h — a call a lower folder makes up into a folder above it.
//
//     // in src/data/DataHooks.h, the folder that asks:
//     inline core::Hook<bool()> InternetReachable{"data::hooks::InternetReachable"};
//     // in the folder that does the work, once at start-up:
//     data::hooks::InternetReachable.Install([] { return app::GameHelper::InternetReachability(); });
//     // the call:
//     if (!data::hooks::InternetReachable()) ...
//
// core, data and assets include nothing of the folders above them (see src/CMakeLists.txt). Where
// one of their classes must open a window, dress the character or report an event, it calls a
// hook named for what it asks; app installs every hook in app::InstallHooks, which the game's
// start and every test's setup reach through game::RegisterComponentTypes. A hook called before it
// is installed logs one warning naming itself and returns a value-initialised result (false, 0,
// empty, null). Main thread only, like the code that calls it.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "src/core/GameLog.h"

namespace core {

template <typename Signature>
class Hook;

template <typename R, typename... Args>
class Hook<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    // `name` is a string literal kept as given: the warning of a missing hook names it.
    explicit Hook(const char* name) : name_(name) {}
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    // Replaces whatever was installed; an empty function uninstalls.
    void Install(Function function) { function_ = std::move(function); }
    bool Installed() const { return static_cast<bool>(function_); }
    const char* Name() const { return name_; }

    // Calls the installed function; without one, warns once and returns R{}.
    R operator()(Args... args) const {
        if (!function_) {
            if (!warned_) {
                warned_ = true;
                GameLog::Warn(kLogMissing, name_);
            }
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        return function_(std::forward<Args>(args)...);
    }

private:
    static constexpr std::string_view kLogMissing = "[hooks] not installed: {0} (call ignored)";
    const char* name_;
    Function function_;
    mutable bool warned_ = false;
};

}  // namespace core
