#pragma once
// Core reports failure as values: an error code and the text a window shows.
#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace brindale {

struct Error {
  int code = 0;
  QString message;  // the text a window shows, exactly
  QString title;    // the message box title, where the window has one
};

// Both are [[nodiscard]]: a failure is handled or passed on, never dropped.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : data_(std::move(value)) {}
  Result(Error error) : data_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(data_); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return std::get<T>(data_); }
  T& value() & { return std::get<T>(data_); }
  T&& value() && { return std::get<T>(std::move(data_)); }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }
  const Error& error() const { return std::get<Error>(data_); }

 private:
  std::variant<T, Error> data_;
};

// Result of an operation that gives nothing back but may fail.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error)) {}
  static Status Ok() { return {}; }
  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  const Error& error() const { return *error_; }

 private:
  std::optional<Error> error_;
};

inline Error MakeError(int code, QString message, QString title = {}) {
  return Error{code, std::move(message), std::move(title)};
}

}  // namespace brindale
