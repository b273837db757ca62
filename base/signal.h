#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pelmora {

namespace detail {

/// The subscribers of one signal, whatever its arguments. Shared, so that a raise outlives its signal.
class SubscriberList {
public:
    struct Subscriber {
        virtual ~Subscriber() = default;
        std::uint64_t id = 0;
        bool connected = true;
    };

    /// While one exists, disconnected subscribers are only marked, so positions and handlers stay put.
    class Walk {
    public:
        explicit Walk(std::shared_ptr<SubscriberList> list);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        /// The next subscriber that was there when the walk began and still is; null at the end.
        Subscriber* Next();

    private:
        std::shared_ptr<SubscriberList> _list;
        std::size_t _next = 0;
        std::size_t _end;
    };

    std::uint64_t Add(std::unique_ptr<Subscriber> subscriber);
    void Remove(std::uint64_t id);
    void RemoveAll();

private:
    void Sweep();

    std::vector<std::unique_ptr<Subscriber>> _subscribers;
    std::uint64_t _lastId = 0;
    int _walks = 0;
    bool _needsSweep = false;
};

}  // namespace detail

/// One subscription, which ends when this is destroyed or assigned. It may outlive its signal.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SubscriberList> list, std::uint64_t id);
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection();

    void Disconnect();
    bool IsConnected() const { return !_list.expired(); }

private:
    std::weak_ptr<detail::SubscriberList> _list;
    std::uint64_t _id = 0;
};

/// A synchronous notification, raised in subscription order. A handler may raise it again, subscribe
/// (heard from the next raise), unsubscribe anyone, or destroy the signal, which ends the raise.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) = delete;
    ~Signal() { DisconnectAll(); }

    /// Const, so that whoever may only read the publisher can still listen to it.
    Connection Connect(Handler handler) const {
        if (!_list) _list = std::make_shared<detail::SubscriberList>();
        return {_list, _list->Add(std::make_unique<Subscriber>(std::move(handler)))};
    }

    void Raise(Args... args) {
        if (!_list) return;
        detail::SubscriberList::Walk walk(_list);
        while (auto* subscriber = walk.Next()) static_cast<Subscriber*>(subscriber)->handler(args...);
    }

    void DisconnectAll() {
        if (auto list = std::exchange(_list, nullptr)) list->RemoveAll();
    }

private:
    struct Subscriber final : detail::SubscriberList::Subscriber {
        explicit Subscriber(Handler toCall) : handler(std::move(toCall)) {}
        Handler handler;
    };

    mutable std::shared_ptr<detail::SubscriberList> _list;
};

}  // namespace pelmora
