/*
 * Asks the Java layer for the id each time, caching nothing.
 */
#include "Base/DeviceHelper.h"

#include "FBHelper/JavaCalls.h"

std::string DeviceHelper::getDeviceId() {
    return engine::java().call<std::string>(calls::activity::kGetDeviceId);
}
