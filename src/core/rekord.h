// A record held apart from its owner, so that the owner's layout does not
// depend on the record's: a unit that passes the owner along needs only
// the record's name, and only a unit that reaches the record's fields
// needs its header. The holder always holds a record; copying copies the
// record, moving moves its contents (the source keeps a record, moved from).
#pragma once

#include <memory>
#include <utility>

namespace core {

template <typename T>
class Rekord {
public:
    Rekord() : p_(std::make_unique<T>()) {}
    Rekord(const Rekord& o) : p_(std::make_unique<T>(*o.p_)) {}
    Rekord(Rekord&& o) : p_(std::make_unique<T>(std::move(*o.p_))) {}
    Rekord& operator=(const Rekord& o) {
        *p_ = *o.p_;
        return *this;
    }
    Rekord& operator=(Rekord&& o) {
        *p_ = std::move(*o.p_);
        return *this;
    }
    ~Rekord() = default;

    T& operator*() { return *p_; }
    const T& operator*() const { return *p_; }
    T* operator->() { return p_.get(); }
    const T* operator->() const { return p_.get(); }

private:
    std::unique_ptr<T> p_;
};

}  // namespace core
