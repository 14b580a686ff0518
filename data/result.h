#pragma once

#include <QString>
#include <utility>
#include <variant>

namespace panuvo {

// Why a data file could not be read, in words for the start-up failure box.
struct ReadError {
    QString description;
};

// A value read from a data file, or the reason it could not be read.
template <class T> class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(ReadError error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    const T& value() const& { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    const QString& error() const { return std::get<ReadError>(state_).description; }

private:
    std::variant<T, ReadError> state_;
};

} // namespace panuvo
