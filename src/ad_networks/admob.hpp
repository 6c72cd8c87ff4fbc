#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.hpp"

// What the game needs of the AdMob network. Events come on the main thread, and the outcome of a load never
// within the call that asks for it. An ad that is let go of, but not destroyed, still ends what it has begun.

namespace bf::admob {

/// Stands for the simulator in a list of test devices.
inline constexpr const char* simulator = "SIMULATOR";

struct Request {
  std::vector<std::string> test_devices{};
};

/// Holds for every request.
struct RequestConfiguration {
  std::vector<std::string> test_devices{};
};

struct Reward {
  double amount = 0;
  std::string type;
};

using Event = std::function<void()>;
using Failure = std::function<void(const std::string& message)>;
using Earned = std::function<void(const Reward&)>;

/// Those of a banner or an interstitial.
struct AdEvents {
  Event loaded;
  Failure failed_to_load;
  Event opening;
  Event closed;
  Event leaving_application;
};

/// As wide as the screen, at its top. It shows from when it has loaded until it is destroyed.
class Banner {
 public:
  virtual ~Banner() = default;
  virtual void load(const Request& request) = 0;
  virtual void destroy() = 0;  ///< From then on it raises no events. Destroying it again does nothing.
};

/// Shows once.
class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual void load(const Request& request) = 0;
  virtual bool is_loaded() const = 0;  ///< Not once it has been shown or destroyed.
  virtual void show() = 0;
  virtual void destroy() = 0;  ///< From then on it raises no events. Destroying it again does nothing.
};

/// Shows once.
class RewardedAd {
 public:
  struct Events {
    Event loaded;
    Failure failed_to_load;
    Event opening;
    Failure failed_to_show;
    Earned reward_earned;
    Event closed;
  };

  virtual ~RewardedAd() = default;
  virtual void load(const Request& request) = 0;
  virtual void show() = 0;
};

/// Comes loaded, and shows once.
class RewardedInterstitial {
 public:
  struct Events {
    Event failed_to_present;
    Event presented;
    Event dismissed;
    Event paid;
  };
  /// Gets either an ad or an error.
  using Completion = std::function<void(const std::shared_ptr<RewardedInterstitial>& ad,
                                        const std::optional<std::string>& error)>;

  virtual ~RewardedInterstitial() = default;
  virtual void listen(Events events) = 0;
  virtual void show(Earned earned) = 0;
};

/// An ad in parts, which the game lays out itself.
class NativeAd {
 public:
  struct Events {
    std::function<void(const std::shared_ptr<NativeAd>&)> loaded;
    Failure failed_to_load;
  };
  /// The pictures belong to the network, and stay valid after the ad is gone. An ad may lack any of them.
  /// They are drawn from files, so a real network's adapter must put them on disk first.
  struct Content {
    std::vector<const Image*> images{};
    const Image* icon = nullptr;
    const Image* choices_logo = nullptr;
    std::string headline{};
    std::string call_to_action{};
    std::string advertiser{};
  };
  enum class Part { icon, choices_logo, headline, call_to_action, advertiser };

  virtual ~NativeAd() = default;
  virtual const Content& content() const = 0;

  // The network wants to know which objects show the ad.
  virtual void register_images(const std::vector<ObjectRef>& objects) = 0;
  virtual void register_part(Part part, const ObjectRef& object) = 0;
};

class Network {
 public:
  virtual ~Network() = default;

  virtual void initialise(const std::string& app_id) = 0;  ///< Ads load without it, too.
  virtual void configure(const RequestConfiguration& configuration) = 0;
  virtual void set_ios_pause_during_ads(bool pause) = 0;

  virtual std::shared_ptr<Banner> create_banner(const std::string& unit, AdEvents events) = 0;
  virtual std::shared_ptr<Interstitial> create_interstitial(const std::string& unit, AdEvents events) = 0;
  virtual std::shared_ptr<RewardedAd> create_rewarded(const std::string& unit, RewardedAd::Events events) = 0;
  virtual void load_rewarded_interstitial(const std::string& unit, const Request& request,
                                          RewardedInterstitial::Completion completion) = 0;
  virtual void load_native(const std::string& unit, const Request& request, NativeAd::Events events) = 0;
};

}  // namespace bf::admob
