// Events of the first network's adverts: a list of handlers, each called with the advert that
// raised the event and the event's data. Handlers are attached and called on the main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Advert;

// Data of an event that carries none.
struct AdEventData {};

struct AdFailedToLoadData {
    std::string message;
};

template <typename Data>
class AdEvent {
  public:
    using Handler = std::function<void(Advert& sender, const Data& data)>;

    void attach(Handler handler) { handlers_.push_back(std::move(handler)); }
    // Every handler, in the order attached; a handler attached meanwhile waits for the next raise.
    void raise(Advert& sender, const Data& data) const {
        auto handlers = handlers_;
        for (auto& handler : handlers)
            handler(sender, data);
    }
    size_t handlerCount() const { return handlers_.size(); }

  private:
    std::vector<Handler> handlers_;
};

}  // namespace platform
