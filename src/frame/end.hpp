#pragma once

#include "engine/behaviour.hpp"

namespace bf {

/// The closing scene: the truck pulls up at the toy shop; then the player may play again or go home.
class end final : public Behaviour {
 public:
  end();

 private:
  void on_start() override;
  Sequence strt();
  void replay();
  void home();
};

}  // namespace bf
