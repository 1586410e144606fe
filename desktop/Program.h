#pragma once

namespace desktop {

/// The whole desktop program; returns its exit status.
int run(int argc, const char* const* argv);

}  // namespace desktop
