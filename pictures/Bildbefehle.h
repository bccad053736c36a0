// Saving a picture as a Windows bitmap through the save dialog, and printing it.
#pragma once

#include <QString>

class Bildfeld;

// What the save dialog offers for a picture.
struct BildDialog {
    QString vorschlag;  // file name in the remembered folder: "kalobild.bmp"
    QString filter;     // "Grafik-Bitmap (*.bmp)"
    QString titel;      // "Grafik speichern unter..."
};

// The main picture's save dialog.
BildDialog HauptbildDialog();

// Saves the picture through the save dialog in the remembered folder. An existing file is replaced
// only after "Ja" to the overwrite question; "Nein" opens the dialog again. Afterwards "path.scr"
// holds the folder of the saved file and the data-file name. True when the file was written.
bool BildSpeichern(const Bildfeld& bild, const BildDialog& dialog);

// Prints the picture at its own size, 2000 twips from the left and 500 from the top of the page;
// a message box says when it could not be printed. True when printed.
bool BildDruckenMelden(const Bildfeld& bild);
