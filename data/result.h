#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace panuvo {

// Why a data file could not be read, in words for the start-up failure box.
struct ReadError {
    QString description;
};

// A value read from a data file, or the reason it could not be read: the one
// way every reader and check of the data files reports a failure. `Error`
// is a ReadError or a kind that adds to one (it has a `description`).
template <class T, class Error = ReadError> class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    const T& value() const& { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    const Error& failure() const { return std::get<Error>(state_); }
    const QString& error() const { return failure().description; }

private:
    std::variant<T, Error> state_;
};

// A check of a data file that gives no value: passed, or the reason it
// failed.
template <class Error> class Result<void, Error> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    const Error& failure() const { return *error_; }
    const QString& error() const { return error_->description; }

private:
    std::optional<Error> error_;
};

} // namespace panuvo
