/*
 * Keeps the single Modul behind a function-local unique_ptr, so that NeuerZustand can replace it
 * as a whole.
 */
#include "Zustand.h"
#include "Hooks.h"

#include <memory>

namespace {
std::unique_ptr<Modul>& instanz() {
    static std::unique_ptr<Modul> m = std::make_unique<Modul>();
    return m;
}
}  // namespace

Modul& M() { return *instanz(); }

// Destroys the old Modul, so any reference obtained earlier from M() no longer refers to a live
// object.
void NeuerZustand() { instanz() = std::make_unique<Modul>(); }

KernHooks& Hooks() {
    static KernHooks h;
    return h;
}
