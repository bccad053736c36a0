// The main window's commands on its picture: what is drawn, the drawing range, clearing, saving
// and printing.
#pragma once

class Menue;

// Menu "Bild": "Einzeichnen" > "Punkte", "Geraden", "Strecke [PQ]", "Gerade (PQ)"; "Zeichenbereich
// ändern"; "Bild löschen". Each fills its window and shows it modal.
void ZPOeffnen();
void ZGOeffnen();
void sPQOeffnen();
void gPQOeffnen();
void EinheitenOeffnen();
void BildloeschenOeffnen();

// Connects these and "Bild speichern" and "Drucken" to the main window's menu items.
void BildbefehleVerbinden(Menue& m);
