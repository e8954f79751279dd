// The outcome of an operation at the file edge: a value, or the Japanese message that tells
// the analyst what went wrong. Nothing at the file edge throws.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace lumbatec {

template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: a value converts to success

  static Result Failure(std::string message) {
    Result result;
    result.message_ = std::move(message);
    return result;
  }

  bool IsOk() const { return value_.has_value(); }
  const T& Value() const& { return *value_; }
  T& Value() & { return *value_; }
  T&& Value() && { return std::move(*value_); }
  // The message of a failure; empty on success.
  const std::string& Message() const { return message_; }

 private:
  Result() = default;
  std::optional<T> value_;
  std::string message_;
};

// Success, or the message of a failure.
class Status {
 public:
  static Status Ok() { return Status(); }
  static Status Failure(std::string message) {
    Status status;
    status.message_ = std::move(message);
    return status;
  }

  bool IsOk() const { return message_.empty(); }
  const std::string& Message() const { return message_; }

 private:
  Status() = default;
  std::string message_;
};

}  // namespace lumbatec
