/*
 * Turns a typed text into a reduced Bruch. The text is an optional sign, a digit run, and then
 * optionally ".", "," or "/" followed by a second digit run that must end the text. A text of any
 * other shape returns 0/0 without a report. A value outside 32 bits is reported through Melde as
 * an overflow and also returns 0/0.
 */
#include "Parser.h"

#include <cstdint>

namespace {

bool Ziffer(char c) { return IstKeineZiffer(std::string(1, c)) == 1; }

// Reads a run of digits from pos on; returns it (possibly empty).
std::string Ziffern(const std::string& s, std::size_t& pos) {
    const std::size_t anfang = pos;
    while (pos < s.size() && Ziffer(s[pos])) ++pos;
    return s.substr(anfang, pos - anfang);
}

// The signed value of a digit text; false when it leaves the 32-bit range.
bool Wert(const std::string& ziffern, bool negativ, std::int32_t& r) {
    // The loop stops once v passes 2^31, so the 64-bit sum cannot overflow. 2147483648 itself is
    // let through so that "-2147483648" can be read, and the later range test rejects it without a
    // minus.
    std::int64_t v = 0;
    for (char c : ziffern) {
        v = v * 10 + (c - '0');
        if (v > 2147483648LL) return false;
    }
    if (negativ) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    r = static_cast<std::int32_t>(v);
    return true;
}

Bruch Ueberlauf() {
    Melde(FehlerArt::Ueberlauf);
    return Bruch{0, 0};
}

// a/b reduced; a/0 gives the invalid 1/0.
Bruch Gekuerzt(std::int32_t a, std::int32_t b) {
    Bruch x{a, b};
    return Kuerzen(x);
}

}  // namespace

Bruch BruchAusText(const std::string& s) {
    const Bruch abgelehnt{0, 0};
    // The empty text counts as 0.
    if (s.empty()) return Bruch{0, 1};
    std::size_t pos = 0;
    bool negativ = false;
    if (s[0] == '+' || s[0] == '-') {
        negativ = s[0] == '-';
        pos = 1;
    }
    const std::string vorne = Ziffern(s, pos);
    // "+", "-" and ".5" have no leading digits and are rejected, as "1." is below for lack of
    // trailing digits.
    if (vorne.empty()) return abgelehnt;
    if (pos == s.size()) {
        std::int32_t n;
        if (!Wert(vorne, negativ, n)) return Ueberlauf();
        return Bruch{n, 1};
    }
    const char trenner = s[pos];
    if (trenner != '.' && trenner != ',' && trenner != '/') return abgelehnt;
    ++pos;
    const std::string hinten = Ziffern(s, pos);
    if (hinten.empty() || pos != s.size()) return abgelehnt;

    if (trenner == '/') {
        std::int32_t a, b;
        if (!Wert(hinten, false, b) || !Wert(vorne, negativ, a)) return Ueberlauf();
        // 0/0 is rejected; a/0 with a nonzero a goes on to Gekuerzt.
        if (a == 0 && b == 0) return abgelehnt;
        return Gekuerzt(a, b);
    }
    // A decimal: the digits joined into one integer over 10^k.
    if (hinten.size() > 9) return Ueberlauf();
    std::int32_t nenner = 1;
    for (std::size_t i = 0; i < hinten.size(); ++i) nenner *= 10;
    std::int32_t m;
    if (!Wert(vorne + hinten, negativ, m)) return Ueberlauf();
    return Gekuerzt(m, nenner);
}

int IstKeineZiffer(const std::string& z) { return (z < "0" || z > "9") ? -1 : 1; }

std::string& KommaZuPunkt(std::string& s) {
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}
