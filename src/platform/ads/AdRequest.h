// An ad request of the first network, built fresh for every load. It lists the devices that
// must be served test adverts; the simulator constant stands for any simulated device.
#pragma once

#include <string>
#include <vector>

namespace platform {

class AdRequest {
  public:
    static constexpr const char* kTestDeviceSimulator = "SIMULATOR";

    class Builder {
      public:
        Builder& addTestDevice(std::string deviceId) {
            testDevices_.push_back(std::move(deviceId));
            return *this;
        }
        AdRequest build() const { return AdRequest(testDevices_); }

      private:
        std::vector<std::string> testDevices_;
    };

    AdRequest() = default;
    // In the order they were added.
    const std::vector<std::string>& testDevices() const { return testDevices_; }

  private:
    explicit AdRequest(std::vector<std::string> testDevices)
        : testDevices_(std::move(testDevices)) {}
    std::vector<std::string> testDevices_;
};

}  // namespace platform
