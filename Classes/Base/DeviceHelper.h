#pragma once

#include <string>

class DeviceHelper {
public:
    /// Empty when the Java layer has none to give. Any thread.
    static std::string getDeviceId();
};
