// Ways for the core to reach the user's side without knowing the window system.
// The platform layer sets them at start-up; core tests set recorders.
#pragma once

#include <functional>
#include <string>

struct KernHooks {
    // Message box of Fehlermeldung: text and title (buttons Abbrechen, Wiederholen, Weiter).
    std::function<void(const std::string& text, const std::string& titel)> rechenfehlerMelden;
    // The small window "Fehler", shown without waiting (failure of ggT).
    std::function<void()> fehlerFensterZeigen;
    // The window "zuviel", shown modal when a store is full.
    std::function<void()> zuvielZeigen;
    // Redraw of the main picture (axes, then everything flagged).
    std::function<void()> neuZeichnen;
};

KernHooks& Hooks();
