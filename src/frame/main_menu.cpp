/*
 * Brings in the title scene and answers its buttons: one loads a scene, the other adds a store
 * link to the world's output. Its start also sets the count of loading scenes back to zero, so
 * that the next arrival there counts as the first.
 */
#include "frame/main_menu.hpp"

#include <algorithm>
#include <cctype>

#include "engine/world.hpp"
#include "frame/game_manager.hpp"

namespace bf {
namespace {

// Anything more (a slash, an @, a colon) could send the link somewhere other than the store page.
bool is_host_name(std::string_view host) {
  // Taken as unsigned because std::isalnum is undefined for negative values, which a plain char
  // may hold.
  const auto alphanumeric = [](unsigned char letter) { return std::isalnum(letter) != 0; };
  const auto allowed = [&](char letter) { return alphanumeric(letter) || letter == '-' || letter == '.'; };
  // "a-b.c" passes; an empty name, "-a", "a." and "a..b" do not.
  return !host.empty() && alphanumeric(host.front()) && alphanumeric(host.back()) &&
         std::all_of(host.begin(), host.end(), allowed) && host.find("..") == std::string_view::npos;
}

}  // namespace

main_menu::main_menu() : Behaviour("main_menu") {
  declare("strt", &main_menu::strt);
  declare("play", &main_menu::play);
  declare("ratebtnaction", &main_menu::ratebtnaction);
  declare_field("store_host", {&store_host, is_host_name, "a plain host name"});
}

void main_menu::on_start() {
  GameManager::Instance().adCount = 0;
  start("strt");
}

Sequence main_menu::strt() {
  constexpr Manner bounce{.ease = Ease::easeOutBounce, .space = Space::world};
  co_await 0.5s;
  find("logo").move_to({0.06F, -1.81F}, 1s, bounce);
  co_await 1s;
  find("play").move_to({1.81F, 0.123F}, 1s, bounce);
  co_await 1s;
  // Switched on 2.5 s after the start, when the button's own slide is over.
  find("play").button().enabled = true;
}

void main_menu::play() { load_scene(2); }

void main_menu::ratebtnaction() {
  world().output().links.push_back("https://" + store_host +
                                   "/store/apps/details?id=com.brasken.velmora.divo.ravuzid");
}

}  // namespace bf
