// Records what the core reports, in place of the user's side (core tests run without Qt).
#pragma once

#include "Hooks.h"
#include "Zustand.h"

#include <string>
#include <vector>

struct KernRecorder {
    std::vector<std::string> meldungen;  // texts of the arithmetic-error box
    std::vector<std::string> titel;
    int fehlerFenster = 0;
    int zuviel = 0;
    int neuZeichnen = 0;

    KernRecorder() {
        NeuerZustand();
        Hooks().rechenfehlerMelden = [this](const std::string& t, const std::string& ti) {
            meldungen.push_back(t);
            titel.push_back(ti);
        };
        Hooks().fehlerFensterZeigen = [this] { ++fehlerFenster; };
        Hooks().zuvielZeigen = [this] { ++zuviel; };
        Hooks().neuZeichnen = [this] { ++neuZeichnen; };
    }
    ~KernRecorder() { Hooks() = KernHooks{}; }
};
