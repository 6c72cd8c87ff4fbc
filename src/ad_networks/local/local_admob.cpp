/*
 * Serves test ads over the shared connection and screen. Each load passes through fetch, which
 * records it and has the connection answer the ad later. Each full-screen showing passes through
 * present, which uses up the ad and hands the screen the code to run at its end. The ads report to
 * the game only through the handlers that they were given. They hold the network by reference, so
 * it must outlive them and the answers still under way.
 */
#include "ad_networks/local/local_admob.hpp"

// A load or a showing keeps its ad alive until it ends, whoever else lets go of it.

namespace bf {
namespace {

using Ending = AdScreen::Ending;
using Error = Connection::Error;

// Takes a copy, since a handler may destroy the ad that holds it.
template <class Event, class... Arguments>
void notify(Event event, const Arguments&... arguments) {
  // A handler that the game left empty is passed over, since calling an empty std::function
  // throws.
  if (event) event(arguments...);
}

// A template, because AdEvents and RewardedAd::Events have no common base and share only the names
// loaded and failed_to_load.
template <class Events>
void notify_load(const Events& events, const Error& error) {
  if (error) {
    notify(events.failed_to_load, *error);
  } else {
    notify(events.loaded);
  }
}

}  // namespace

// Has no show of its own: a good answer to its load puts it on the screen. It must be held by a
// shared_ptr, since load calls shared_from_this, which throws otherwise.
class LocalAdMob::Banner final : public admob::Banner, public std::enable_shared_from_this<Banner> {
 public:
  Banner(LocalAdMob& network, std::string unit, admob::AdEvents events)
      : network_(network), unit_(std::move(unit)), events_(std::move(events)) {}

  void load(const admob::Request& request) override {
    network_.fetch(unit_, request, std::bind_front(&Banner::on_answer, shared_from_this()));
  }

  void destroy() override {
    // The flag is for an answer still on its way, which would otherwise put up a view after this
    // call.
    destroyed_ = true;
    if (Object* view = view_.get()) view->destroy();
  }

 private:
  void on_answer(const Error& error) {
    if (destroyed_) return;
    // Loading again while the banner is up keeps the present view and still raises loaded. A
    // failed reload leaves the view up too.
    if (!error && view_.get() == nullptr)
      view_ = ObjectRef(network_.screen_.show_banner(*network_.stock.banner));
    notify_load(events_, error);
  }

  LocalAdMob& network_;
  std::string unit_;
  admob::AdEvents events_;
  ObjectRef view_;
  bool destroyed_ = false;
};

// It can be shown between a good answer and the next present or destroy, and loaded_ tracks just
// that. A showing goes on without the game's pointer, because the end handler holds its own.
class LocalAdMob::Interstitial final : public admob::Interstitial,
                                       public std::enable_shared_from_this<Interstitial> {
 public:
  Interstitial(LocalAdMob& network, std::string unit, admob::AdEvents events)
      : network_(network), unit_(std::move(unit)), events_(std::move(events)) {}

  void load(const admob::Request& request) override {
    network_.fetch(unit_, request, std::bind_front(&Interstitial::on_answer, shared_from_this()));
  }

  bool is_loaded() const override { return loaded_; }

  void show() override {
    // On success present has already cleared loaded_, so a handler of opening finds is_loaded
    // false. If the ad is not loaded or the screen is taken, nothing happens and no event tells of
    // it.
    if (network_.present(loaded_, std::bind_front(&Interstitial::on_end, shared_from_this()))) {
      notify(events_.opening);
    }
  }

  // If it is showing, it stays for the player to close.
  void destroy() override {
    // Emptying the events silences both an answer under way and the end of a showing. The flag is
    // still needed, or a late answer would set loaded_ again.
    destroyed_ = true;
    loaded_ = false;
    events_ = {};
  }

 private:
  void on_answer(const Error& error) {
    // The latest answer decides, so a failed reload also takes away an ad that was loaded before.
    loaded_ = !error && !destroyed_;
    notify_load(events_, error);
  }

  void on_end(Ending ending) const {
    // Closed follows whatever the ending was; an ad that the player followed raises
    // leaving_application first.
    if (ending == Ending::followed) notify(events_.leaving_application);
    notify(events_.closed);
  }

  LocalAdMob& network_;
  std::string unit_;
  admob::AdEvents events_;
  bool loaded_ = false;
  bool destroyed_ = false;
};

class LocalAdMob::RewardedAd final : public admob::RewardedAd, public std::enable_shared_from_this<RewardedAd> {
 public:
  RewardedAd(LocalAdMob& network, std::string unit, Events events)
      : network_(network), unit_(std::move(unit)), events_(std::move(events)) {}

  void load(const admob::Request& request) override {
    network_.fetch(unit_, request, std::bind_front(&RewardedAd::on_answer, shared_from_this()));
  }

  void show() override {
    if (network_.present(loaded_, std::bind_front(&RewardedAd::on_end, shared_from_this()))) {
      notify(events_.opening);
    } else {
      // A refused present leaves loaded_ as it was, so the flag still tells the two reasons apart.
      // An ad that is not loaded says so even while another is showing.
      notify(events_.failed_to_show, loaded_ ? "Another ad is showing" : "The ad is not loaded");
    }
  }

 private:
  void on_answer(const Error& error) {
    loaded_ = !error;
    notify_load(events_, error);
  }

  void on_end(Ending ending) const {
    // Only a finished ad earns the reward, and it comes before closed. Skipped, followed and
    // failed ones just close.
    if (ending == Ending::finished) notify(events_.reward_earned, network_.stock.reward);
    notify(events_.closed);
  }

  LocalAdMob& network_;
  std::string unit_;
  Events events_;
  bool loaded_ = false;
};

// Made only after its load has succeeded, so it starts out loaded. It cannot be loaded again, and
// once shown each further show raises failed_to_present.
class LocalAdMob::RewardedInterstitial final : public admob::RewardedInterstitial,
                                               public std::enable_shared_from_this<RewardedInterstitial> {
 public:
  explicit RewardedInterstitial(LocalAdMob& network) : network_(network) {}

  void listen(Events events) override { events_ = std::move(events); }

  void show(admob::Earned earned) override {
    const auto self = shared_from_this();
    if (network_.present(loaded_, std::bind_front(&RewardedInterstitial::on_end, self, std::move(earned)))) {
      notify(events_.presented);
      // Paid follows the presentation at once and does not depend on how the ad ends, unlike the
      // reward in on_end.
      if (network_.stock.pays) notify(events_.paid);
    } else {
      notify(events_.failed_to_present);
    }
  }

 private:
  void on_end(const admob::Earned& earned, Ending ending) const {
    if (ending == Ending::finished) notify(earned, network_.stock.reward);
    notify(events_.dismissed);
  }

  LocalAdMob& network_;
  Events events_;
  bool loaded_ = true;
};

// Copies the content when it is made, so a later change of the stock does not reach it.
class LocalAdMob::NativeAd final : public admob::NativeAd {
 public:
  explicit NativeAd(LocalAdMob& network)
      : content_(network.stock.native), registered_(network.record_.native_objects) {}

  const Content& content() const override { return content_; }

  void register_images(const std::vector<ObjectRef>& objects) override {
    // The record gets the ad's whole list each time, so the last ad to register replaces the
    // objects of an earlier one. One image and five parts, for example, leave six objects in the
    // order of the calls.
    objects_.insert(objects_.end(), objects.begin(), objects.end());
    registered_ = objects_;
  }

  void register_part(Part /*part*/, const ObjectRef& object) override { register_images({object}); }

 private:
  Content content_;
  std::vector<ObjectRef> objects_;
  std::vector<ObjectRef>& registered_;
};

void LocalAdMob::read_ads(Library& library) {
  // The stock keeps pointers to what the library returns, so these must stay in place for as long
  // as ads are served.
  stock.banner = &library.scene("overlays/banner");
  stock.full_screen = &library.scene("overlays/admob");
  stock.native = {.images = {&library.image("ads/train")},
                  .icon = &library.image("ads/train_icon"),
                  .choices_logo = &library.image("ads/choices"),
                  .headline = "Test ad: Toot Toot!",
                  .call_to_action = "All aboard",
                  .advertiser = "Make-Believe Toys"};
}

std::shared_ptr<admob::Banner> LocalAdMob::create_banner(const std::string& unit, admob::AdEvents events) {
  return std::make_shared<Banner>(*this, unit, std::move(events));
}

std::shared_ptr<admob::Interstitial> LocalAdMob::create_interstitial(const std::string& unit,
                                                                     admob::AdEvents events) {
  return std::make_shared<Interstitial>(*this, unit, std::move(events));
}

std::shared_ptr<admob::RewardedAd> LocalAdMob::create_rewarded(const std::string& unit,
                                                               admob::RewardedAd::Events events) {
  return std::make_shared<RewardedAd>(*this, unit, std::move(events));
}

void LocalAdMob::load_rewarded_interstitial(const std::string& unit, const admob::Request& request,
                                            admob::RewardedInterstitial::Completion completion) {
  // The ad is made only when the answer is good. The completion gets either an ad and no error, or
  // a null ad and the message.
  fetch(unit, request, [this, completion = std::move(completion)](const Error& error) {
    completion(error ? nullptr : std::make_shared<RewardedInterstitial>(*this), error);
  });
}

void LocalAdMob::load_native(const std::string& unit, const admob::Request& request,
                             admob::NativeAd::Events events) {
  // The ad is made now rather than with the answer, so its content is that of the stock at the
  // time of the request.
  fetch(unit, request,
        [ad = std::make_shared<NativeAd>(*this), events = std::move(events)](const Error& error) {
          if (error) {
            notify(events.failed_to_load, *error);
          } else {
            notify(events.loaded, ad);
          }
        });
}

void LocalAdMob::fetch(const std::string& unit, const admob::Request& request, Connection::Answer answer) {
  constexpr std::size_t remembered = 8;
  // Makes room before adding, so there are never more than eight: the ninth load pushes out the
  // first. A load is recorded whether or not it succeeds.
  if (record_.loads.size() == remembered) record_.loads.erase(record_.loads.begin());
  record_.loads.push_back({unit, request});
  connection_.request(std::move(answer));
}

bool LocalAdMob::present(bool& loaded, AdScreen::Ended ended) {
  // The ad is tested first, so that one that is not loaded does not take the screen. If the screen
  // is taken, loaded stays true and the ad can be shown later.
  if (!loaded || !screen_.show_full_screen(*stock.full_screen, std::move(ended))) return false;
  loaded = false;
  return true;
}

}  // namespace bf
