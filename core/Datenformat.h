// The data file as a list of lines: what the store writes, and the reader that takes a file
// only as a whole. Text encoding and line ends are the business of the file layer above.
#pragma once

#include "Zustand.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The first line of every data file.
inline constexpr const char* DatenKopf = "Dies ist ein Kalostern Datenfeld";

// Whether a first line is the header: its first value, the text up to the first comma with
// blanks around it dropped (or the text between quotes when it starts with one), is DatenKopf.
bool IstDatenKopf(std::string_view zeile);

// A number line as the file holds it: " 3 " for 3, "-4 " for -4.
std::string ZahlZeile(std::int32_t n);

// The lines of the data file for the store m (slot 0 is never written); einheitText is the
// drawing unit as the user's locale writes it ("2", "2,5").
std::vector<std::string> DatenZeilen(const Modul& m, const std::string& einheitText);

enum class Ladeergebnis {
    Geladen,      // the store, counts, lists, flags and unit now hold the file's contents
    FalscherKopf, // the first line is not the header
    Fehlerhaft,   // cut short, or a value that does not fit its place
};

// The lines of a file one at a time; nothing at its end.
using Zeilenquelle = std::function<std::optional<std::string>()>;

// Reads the lines of a data file into m, taking each line only when it is needed: the header
// first, and nothing after the last line the counts call for. Only a complete, valid file changes
// m: counts, records, draw lists, draw flags and the drawing unit are replaced together; otherwise
// m stays as it was.
Ladeergebnis DatenEinlesen(const Zeilenquelle& naechsteZeile, Modul& m);
Ladeergebnis DatenEinlesen(const std::vector<std::string>& zeilen, Modul& m);
