/*
 * Answers requests through one timer object, which bears the waiting; the answer is bound to its
 * outcome before the wait, so going offline in the meantime changes nothing.
 */
#include "ad_networks/local/connection.hpp"

#include "engine/world.hpp"

namespace bf {
namespace {

class AdTimer final : public Behaviour {
 public:
  AdTimer() : Behaviour("AdTimer") {}

  void after(Seconds delay, std::function<void()> code) { start(run(delay, std::move(code))); }

 private:
  // Takes the code by value, so that the coroutine owns it while it waits; a reference could
  // dangle by then.
  static Sequence run(Seconds delay, std::function<void()> code) {
    co_await delay;
    code();
  }
};

Object& spawn_timer(World& world) {
  Blueprint blueprint;
  blueprint.objects.emplace_back().name = "ad_timer";
  Object& timer = world.spawn(blueprint);
  timer.make_persistent();
  timer.attach<AdTimer>();
  return timer;
}

}  // namespace

void Connection::request(Answer answer) {
  // Spawned at the first request, and again if the object is gone.
  if (timer_.get() == nullptr) timer_ = ObjectRef(spawn_timer(*world_));
  const Error error = online ? Error() : Error("No network connection");
  static_cast<AdTimer&>(timer_->behaviour("AdTimer")).after(delay, std::bind_front(std::move(answer), error));
}

}  // namespace bf
