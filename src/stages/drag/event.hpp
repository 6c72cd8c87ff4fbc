#pragma once

#include <functional>
#include <map>

namespace bf {

/// Tells its subscribers that something has happened, in the order in which they subscribed.
class Event {
 public:
  using Subscription = int;

  Subscription subscribe(std::function<void()> handler) {
    handlers_[++last_] = std::move(handler);
    return last_;
  }

  void unsubscribe(Subscription subscription) { handlers_.erase(subscription); }

  void raise() const {
    // From a copy, so that a handler may unsubscribe.
    for (const auto& [subscription, handler] : std::map(handlers_)) handler();
  }

 private:
  std::map<Subscription, std::function<void()>> handlers_;
  Subscription last_ = 0;
};

}  // namespace bf
