#pragma once

#include "engine/behaviour.hpp"

namespace bf {

/// The title scene: the logo and the play button slide in; a star leads to the store.
class main_menu final : public Behaviour {
 public:
  main_menu();

 private:
  void on_start() override;
  Sequence strt();
  void play();
  void ratebtnaction();

  std::string store_host = "store.example";
};

}  // namespace bf
