/*
 * Keeps a signal's subscribers in place while handlers run. Each raise holds a Walk; removals
 * meanwhile only mark subscribers, and the end of the outermost walk sweeps them out. A Connection
 * refers to the list weakly, by id.
 */
#include "base/signal.h"

namespace pelmora {

namespace detail {

SubscriberList::Walk::Walk(std::shared_ptr<SubscriberList> list)
    : _list(std::move(list)), _end(_list->_subscribers.size()) {
    ++_list->_walks;
}

SubscriberList::Walk::~Walk() {
    --_list->_walks;
    _list->Sweep();
}

SubscriberList::Subscriber* SubscriberList::Walk::Next() {
    while (_next < _end) {
        // A handler may subscribe and make the vector reallocate, but the subscriber has its own
        // allocation and does not move.
        Subscriber* subscriber = _list->_subscribers[_next++].get();
        if (subscriber->connected) return subscriber;
    }
    return nullptr;
}

std::uint64_t SubscriberList::Add(std::unique_ptr<Subscriber> subscriber) {
    // Ids are not reused, so an old Connection cannot remove a newer subscriber.
    subscriber->id = ++_lastId;
    _subscribers.push_back(std::move(subscriber));
    return _lastId;
}

void SubscriberList::Remove(std::uint64_t id) {
    for (auto& subscriber : _subscribers) {
        if (subscriber->id == id) subscriber->connected = false;
    }
    _needsSweep = true;
    Sweep();
}

void SubscriberList::RemoveAll() {
    for (auto& subscriber : _subscribers) subscriber->connected = false;
    _needsSweep = true;
    Sweep();
}

void SubscriberList::Sweep() {
    // The flag is cleared only when no walk is left, so a postponed sweep is not forgotten.
    if (_walks > 0 || !std::exchange(_needsSweep, false)) return;
    // Freed only once the list is whole again: a handler may own a connection to this very signal.
    std::vector<std::unique_ptr<Subscriber>> gone;
    for (auto& subscriber : _subscribers) {
        if (!subscriber->connected) gone.push_back(std::move(subscriber));
    }
    std::erase(_subscribers, nullptr);
}

}  // namespace detail

Connection::Connection(std::weak_ptr<detail::SubscriberList> list, std::uint64_t id)
    : _list(std::move(list)), _id(id) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        _list = std::move(other._list);
        _id = other._id;
    }
    return *this;
}

Connection::~Connection() {
    Disconnect();
}

void Connection::Disconnect() {
    // Emptying _list first makes a repeated call do nothing, even one that comes from a handler
    // being destroyed.
    if (auto list = std::exchange(_list, {}).lock()) list->Remove(_id);
}

}  // namespace pelmora
