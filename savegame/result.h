#pragma once

// Result<T>: a value or the ReadError that says why a file could not be read.

#include <string>
#include <utility>
#include <variant>

namespace tarnholt {

// Why a file could not be read: the path as the user would recognise it and a
// short reason. The core reports failures only through this, never by throwing.
struct ReadError {
    std::string path;
    std::string reason;
    // The thing itself is wrong (no regular file, no folder), so reading it
    // again will not mend it, as it would for a save the game is writing.
    bool lasting = false;
};

template <class T>
class Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(ReadError error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }

    const ReadError& error() const { return std::get<1>(v_); }

private:
    std::variant<T, ReadError> v_;
};

}  // namespace tarnholt
