#pragma once
#include <QString>
// Saves the store through the save dialog with this title; true when the file was written.
bool DatenSpeichern(const QString& dialogTitel);
// Loads a data file through the open dialog and redraws.
void DatenLaden();
