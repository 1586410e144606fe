/*
 * Reads the port and folder from the command line, starts the service and sleeps until a signal
 * ends the process; a port that cannot be had gives exit code 1.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "tools/localservice/LocalService.h"

int main(int argc, char** argv) {
    int port = 7982;
    std::string filesFolder;
    CLI::App line("A stand-in for Corvatide's HTTP service, reachable from this machine only.",
                  "local_service");
    line.add_option("--port", port, "0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    line.add_option("--files", filesFolder, "A folder to serve under /files/")->check(CLI::ExistingDirectory);
    CLI11_PARSE(line, argc, argv);

    const LocalService service(port, filesFolder);
    if (service.port() == 0) {
        std::fprintf(stderr, "local_service: cannot listen on port %d\n", port);
        return 1;
    }
    std::printf("Serving %s until interrupted\n", service.url("/").c_str());
    // Into a pipe or file the line would otherwise stay in the buffer while the process sleeps.
    std::fflush(stdout);
    pause();
}
