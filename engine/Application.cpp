/*
 * Owns the one installed application; installing another destroys it, which ends the life of
 * pointers from `current`.
 */
#include "engine/Application.h"

namespace engine {
namespace {

std::unique_ptr<Application> gApplication;

}  // namespace

void Application::install(std::unique_ptr<Application> application) {
    gApplication = std::move(application);
}

Application* Application::current() {
    return gApplication.get();
}

}  // namespace engine
