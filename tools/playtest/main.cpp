/*
 * Turns the command line into one playtest run and gives the run's result back as the process exit
 * code. Each subcommand ties its options to a struct that lives in main, and its callback hands
 * that struct to a function that does the work. The callbacks fire inside app.parse, so the struct
 * is already filled by then and the whole run happens within that call.
 */
#include <CLI/CLI.hpp>

#include "Playtest.h"

int main(int argc, char** argv) {
    CLI::App app("Plays Corvatide without a window, by touch, to find what is wrong with it.");
    app.require_subcommand(1);
    int exitCode = 0;

    // Shared by the four batch commands. Exactly one subcommand is accepted per run, so their
    // options can't mix.
    BatchOptions batch;
    const auto addBatch = [&](const char* name, const char* about, int (*run)(const BatchOptions&)) {
        CLI::App* command = app.add_subcommand(name, about);
        command->add_option("--count", batch.count, "How many")->check(CLI::PositiveNumber);
        command->add_option("--seed", batch.seed, "The first one's seed; the others count up from it");
        // run is copied because it is a parameter that is gone once addBatch returns; batch and
        // exitCode belong to main and outlive the parse, so references do.
        command->callback([&, run] { exitCode = run(batch); });
    };
    addBatch("battles", "Level battles with pauses, items, wrong swaps and replays; none may hang",
             playBattles);
    addBatch("versus", "Matches against recorded opponents; none may hang or pay the wrong gold", playVersus);
    addBatch("kills", "Kills the game while it trades; each save must open with whole trades only",
             killDuringTrades);
    addBatch("win-kills", "Kills the game at every frame between a battle's last blow and its result popup",
             killAroundWins);

    CampaignOptions campaign;
    CLI::App* whole =
        app.add_subcommand("campaign", "From a fresh install through the tutorials and every level");
    whole->add_option("--seed", campaign.seed, "Decides every board");
    whole->add_option("--stars", campaign.stars, "Replays each level until it has so many")
        ->check(CLI::Range(1, 3));
    whole->callback([&] { exitCode = playCampaign(campaign); });

    TourOptions tour;
    // Holds the default until --size replaces it: 800x600 is split at the x into 800 and 600, and
    // each is range-checked by itself. Exactly two values are required, so the callback can index
    // 0 and 1.
    std::vector<int> size{720, 1200};
    CLI::App* touring = app.add_subcommand("tour", "Saves a picture of every screen, tab and popup");
    touring->add_option("folder", tour.folder, "Where the pictures go")->required();
    touring->add_option("--lang", tour.language, "The language: en or vi");
    touring->add_option("--size", size, "The screen's size, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(100, 4096));
    touring->callback([&] {
        tour.size = {size[0], size[1]};
        exitCode = photographTour(tour);
    });

    MonkeyOptions monkey;
    CLI::App* monkeying =
        app.add_subcommand("monkey", "Random input at the whole game; nothing may hang or go negative");
    monkeying->add_option("--frames", monkey.frames, "How many frames")->check(CLI::PositiveNumber);
    monkeying->add_option("--seed", monkey.seed, "Decides every action, and the game's own seeds");
    monkeying->callback([&] { exitCode = runMonkey(monkey); });

    BenchOptions bench;
    CLI::App* benching = app.add_subcommand("bench", "Measures frames, screens and memory");
    benching->add_option("--only", bench.only, "Measures only these parts, and the floor")
        ->check(CLI::IsMember({"tour", "start", "screens", "battle", "still", "battles"}));
    // An empty group keeps an option out of the help text, though it still parses.
    benching->add_option("--start-alone", bench.startAlone)
        ->check(CLI::IsMember({"bare", "game"}))
        ->group("");
    benching->add_option("--data-folder", bench.dataFolder)->group("");
    benching->callback([&] { exitCode = runBench(bench); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "corvatide-playtest: %s\n", error.what());
        return 1;
    }
    return exitCode;
}
