#pragma once

#include <string>
#include <utility>
#include <variant>

namespace ventola {

// A start-up failure, described in Spanish for the one line on stderr.
struct Failure {
  std::string description;
};

// Either a value or the failure that stopped start-up; errors travel as
// values up to main instead of as exceptions through GTK callbacks.
template <class T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Failure failure) : state_(std::move(failure)) {}

  explicit operator bool() const { return std::holds_alternative<T>(state_); }
  T& value() { return std::get<T>(state_); }
  const Failure& failure() const { return std::get<Failure>(state_); }

 private:
  std::variant<T, Failure> state_;
};

struct Done {};

}  // namespace ventola
