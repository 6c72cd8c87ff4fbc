/*
 * Resumes a coroutine up to its next timed wait, running an awaited inner sequence to its end
 * before the outer one goes on.
 */
#include "engine/sequence.hpp"

namespace bf {

std::optional<Time> Sequence::step() {
  promise_type& promise = handle_.promise();
  for (;;) {
    if (promise.inner) {
      if (const auto wait = promise.inner->step()) return wait;
      promise.inner.reset();
    }
    handle_.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    if (handle_.done()) return std::nullopt;
    // With `inner` set, the coroutine stopped to await a sequence, so the loop starts that at
    // once.
    if (!promise.inner) return promise.wait;
  }
}

}  // namespace bf
