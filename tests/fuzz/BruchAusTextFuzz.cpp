// Any text through the number parser: no crash, no undefined behaviour, and every accepted
// number is a reduced fraction with a positive denominator; a plain integer keeps its value.
#include "Bruch.h"
#include "Hooks.h"
#include "Parser.h"
#include "Zustand.h"

#include <cstdlib>
#include <numeric>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static const bool eingerichtet = [] {
        Hooks().rechenfehlerMelden = [](const std::string&, const std::string&) {};
        Hooks().fehlerFensterZeigen = [] {};
        return true;
    }();
    (void)eingerichtet;
    M().Rechenfehler = 0;
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    const Bruch b = BruchAusText(text);
    if (b.Nenner != 0) {
        if (b.Nenner < 0) std::abort();
        if (std::gcd(static_cast<std::int64_t>(b.Zaehler), static_cast<std::int64_t>(b.Nenner)) != 1) std::abort();
        if (M().Rechenfehler != 0) std::abort();  // an accepted number reports nothing
    }
    // An optional sign and up to nine digits: exactly that integer.
    const std::size_t anfang = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (text.size() > anfang && text.size() - anfang <= 9 &&
        text.find_first_not_of("0123456789", anfang) == std::string::npos) {
        const long long soll = std::stoll(text);
        if (b.Nenner != 1 || b.Zaehler != soll) std::abort();
    }
    return 0;
}
