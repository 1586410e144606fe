#include "FBHelper/ServiceSettings.h"

#include "engine/core/PerRun.h"

std::string ServiceSettings::httpUrl(std::string_view pathAndQuery) const {
    return "http://" + httpHost + ':' + std::to_string(httpPort) + std::string(pathAndQuery);
}

ServiceSettings& serviceSettings() {
    return engine::perRun<ServiceSettings>();
}
