#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/time.hpp"

namespace bf {

/// A timed sequence: a coroutine that can `co_await 0.5s`, or `co_await` another sequence to its end.
/// Write it as a member function with parameters by value; a lambda's captures would not outlive a wait.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Seconds seconds) {
      wait = to_time(seconds);
      return {};
    }
    std::suspend_always await_transform(Sequence sequence) {
      inner = std::make_unique<Sequence>(std::move(sequence));
      return {};
    }

    Time wait{};
    std::unique_ptr<Sequence> inner;
    std::exception_ptr error;
  };

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  /// Runs up to the next wait and returns its length, or nothing at the end. Passes on what the step throws.
  std::optional<Time> step();

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Sequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace bf
