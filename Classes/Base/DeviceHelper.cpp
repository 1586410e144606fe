#include "Base/DeviceHelper.h"

#include "engine/java/Java.h"

std::string DeviceHelper::getDeviceId() {
    return engine::java().call<std::string>(
        {"com/games/activities/GameActivity", "getDeviceId", "()Ljava/lang/String;"});
}
