/*
 * Makes the first copy persistent and destroys later ones, whose end leaves the first one
 * registered.
 */
#include "frame/bg_sound_controller.hpp"

namespace bf {

void BgSoundController::on_create() {
  if (instance != nullptr && instance != this) {
    object().destroy();
    return;
  }
  instance = this;
  object().make_persistent();
}

void BgSoundController::on_destroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace bf
