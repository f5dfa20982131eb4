#pragma once
// src/core/InvalidOperation.h — the error of an operation asked of an object that cannot do it in
// its present state or for the value it was given (a list entry of a kind no holder presents).

#include <stdexcept>
#include <string>

namespace core {

class InvalidOperation : public std::logic_error {
public:
    explicit InvalidOperation(const std::string& message) : std::logic_error(message) {}
};

}  // namespace core
