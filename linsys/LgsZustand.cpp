/*
 * Holds the single shared LgsDaten behind a pointer that NeuerLgsZustand replaces with a freshly
 * zeroed one.
 */
#include "LgsZustand.h"

#include <memory>

namespace {
std::unique_ptr<LgsDaten>& Instanz() {
    static std::unique_ptr<LgsDaten> d = std::make_unique<LgsDaten>();
    return d;
}
}  // namespace

LgsDaten& Lgs() { return *Instanz(); }

void NeuerLgsZustand() { Instanz() = std::make_unique<LgsDaten>(); }
