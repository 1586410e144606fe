#pragma once

/// Fetches the newer heroes, bosses and levels whose addresses remote configuration has stored.
class ApiManager {
public:
    static void getDataPlay();
};
